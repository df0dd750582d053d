#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "declaration/IncomeKind.h"
#include "store/Database.h"

namespace rudoru21 {

// One entry of the income breakdown: a row of SyotokuUtiwakeTBL, members in
// column order. Jyusyo1 and Jyusyo2 are stored in the columns Jusyo1 and
// Jusyo2. Keihi holds the expenses, for business, agriculture and real estate
// the income. The fields the engine does not read are the front end's and are
// stored and loaded unchanged.
struct mSyotokuUtiwakeTBL {
  Long DecID = 0;
  Long CyohyoID = 1;
  Long GyoNumber = 0;  // entry number within the return
  Long Syurui = 0;     // income kind
  std::string Syumoku;
  std::string Jyusyo1;  // payer's address
  std::string Jyusyo2;  // payer's name
  std::string Tel;
  Currency Suryo;
  Currency Syunyu;  // receipts
  Currency Tax;     // withholding tax
  Currency TaxUti;  // of it not yet paid
  Date Nengetu;
  Currency Keihi;
  Currency Sasihiki;
  Long Syubetu = 0;  // sub-kind within the kind
  Currency SyotokuGokei;
  Currency Nenkin;
  Currency JyutakuKojyo;
  Currency JyutakuKanou;
  Date SDate1;
  Date SDate2;
  Currency TaisyokuKingaku1, TaisyokuTax1, TaisyokuShicyoson1, TaisyokuDofuken1;
  Currency TaisyokuKingaku2, TaisyokuTax2, TaisyokuShicyoson2, TaisyokuDofuken2;
  Currency TaisyokuKingaku3, TaisyokuTax3, TaisyokuShicyoson3, TaisyokuDofuken3;
  Currency TaisyokuKojyo;
  Date SyusyokuDate;
  Date TaisyokuDate;
  Long Kinzoku = 0;
  Currency ZatuKingaku1, ZatuKingaku2, ZatuKingaku3, ZatuKingaku4;
  Currency ZatuTax1, ZatuTax2, ZatuTax3, ZatuTax4;
  Currency SyuNyuUti;
  Currency ZatuKingakuUti1, ZatuKingakuUti2, ZatuKingakuUti3, ZatuKingakuUti4;
  Currency ZatuTaxUti1, ZatuTaxUti2, ZatuTaxUti3, ZatuTaxUti4;
  std::string KyuTekiyoKbn1;
  std::string KyuTekiyoKbn2;
  Currency KyuKariireZan1;
  Currency KyuKariireZan2;
  Currency TaisyokuTeateYakuin;
  Long KinzokuYakuin = 0;
  Long KyuTokutei1 = 0;
  Long KyuTokutei2 = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Syurui", Syurui);
    visit("Syumoku", Syumoku);
    visit("Jusyo1", Jyusyo1);
    visit("Jusyo2", Jyusyo2);
    visit("Tel", Tel);
    visit("Suryo", Suryo);
    visit("Syunyu", Syunyu);
    visit("Tax", Tax);
    visit("TaxUti", TaxUti);
    visit("Nengetu", Nengetu);
    visit("Keihi", Keihi);
    visit("Sasihiki", Sasihiki);
    visit("Syubetu", Syubetu);
    visit("SyotokuGokei", SyotokuGokei);
    visit("Nenkin", Nenkin);
    visit("JyutakuKojyo", JyutakuKojyo);
    visit("JyutakuKanou", JyutakuKanou);
    visit("SDate1", SDate1);
    visit("SDate2", SDate2);
    visit("TaisyokuKingaku1", TaisyokuKingaku1);
    visit("TaisyokuTax1", TaisyokuTax1);
    visit("TaisyokuShicyoson1", TaisyokuShicyoson1);
    visit("TaisyokuDofuken1", TaisyokuDofuken1);
    visit("TaisyokuKingaku2", TaisyokuKingaku2);
    visit("TaisyokuTax2", TaisyokuTax2);
    visit("TaisyokuShicyoson2", TaisyokuShicyoson2);
    visit("TaisyokuDofuken2", TaisyokuDofuken2);
    visit("TaisyokuKingaku3", TaisyokuKingaku3);
    visit("TaisyokuTax3", TaisyokuTax3);
    visit("TaisyokuShicyoson3", TaisyokuShicyoson3);
    visit("TaisyokuDofuken3", TaisyokuDofuken3);
    visit("TaisyokuKojyo", TaisyokuKojyo);
    visit("SyusyokuDate", SyusyokuDate);
    visit("TaisyokuDate", TaisyokuDate);
    visit("Kinzoku", Kinzoku);
    visit("ZatuKingaku1", ZatuKingaku1);
    visit("ZatuKingaku2", ZatuKingaku2);
    visit("ZatuKingaku3", ZatuKingaku3);
    visit("ZatuKingaku4", ZatuKingaku4);
    visit("ZatuTax1", ZatuTax1);
    visit("ZatuTax2", ZatuTax2);
    visit("ZatuTax3", ZatuTax3);
    visit("ZatuTax4", ZatuTax4);
    visit("SyuNyuUti", SyuNyuUti);
    visit("ZatuKingakuUti1", ZatuKingakuUti1);
    visit("ZatuKingakuUti2", ZatuKingakuUti2);
    visit("ZatuKingakuUti3", ZatuKingakuUti3);
    visit("ZatuKingakuUti4", ZatuKingakuUti4);
    visit("ZatuTaxUti1", ZatuTaxUti1);
    visit("ZatuTaxUti2", ZatuTaxUti2);
    visit("ZatuTaxUti3", ZatuTaxUti3);
    visit("ZatuTaxUti4", ZatuTaxUti4);
    visit("KyuTekiyoKbn1", KyuTekiyoKbn1);
    visit("KyuTekiyoKbn2", KyuTekiyoKbn2);
    visit("KyuKariireZan1", KyuKariireZan1);
    visit("KyuKariireZan2", KyuKariireZan2);
    visit("TaisyokuTeateYakuin", TaisyokuTeateYakuin);
    visit("KinzokuYakuin", KinzokuYakuin);
    visit("KyuTokutei1", KyuTokutei1);
    visit("KyuTokutei2", KyuTokutei2);
  }
};

// The withholding totals of the breakdown: all withholding tax, its unpaid
// part, and withholding on miscellaneous and temporary income, for a form A
// and a form B return.
struct mSyotokuUtiwakeGensenTBL {
  Currency AllA;
  Currency AllB;
  Currency MinoA;
  Currency MinoB;
  Currency ItijiA;
  Currency ItijiB;
};

namespace mSyotokuUtiwakeT {

inline constexpr int kTotals = 15;
inline constexpr int kReportRows = 4;        // the second table's breakdown of income
inline constexpr int kJyotoReportRows = 3;   // short-term, long-term, temporary
// Position of the total of separately taxed dividends (kind 5, sub-kind 1).
inline constexpr int kSeparateDividendsTotal = 13;

// Process-wide figures of the breakdown, rebuilt by its refresh only.
struct State {
  // Per (kind, sub-kind): positions 1 to 11 kinds 1 to 11 (kind 7 with
  // sub-kind 1), 12 kind 21, 13 kind 5 sub-kind 1, 14 kind 18, 15 kind 22.
  std::array<mSyotokuUtiwakeTBL, kTotals> totals{};
  mSyotokuUtiwakeGensenTBL gensen;
  // The entries of the second table's report (filled when there are at most 4).
  Long reportCount = 0;
  std::array<mSyotokuUtiwakeTBL, kReportRows> report{};
  // Capital-gains and temporary entries for the income summary's report.
  Long jyotoReportCount = 0;
  std::array<mSyotokuUtiwakeTBL, kJyotoReportRows> jyotoReport{};
};
State& Data();

// The entry being edited, shared by every CSyotokuUtiwakeT.
mSyotokuUtiwakeTBL& Current();
// The current entry cleared for return decID: CyohyoID 1, number and kind 0,
// texts empty, amounts 0, dates the zero date.
void ClearCurrent(Long decID);

// Resets the totals to their kinds and sub-kinds with amounts 0, the
// withholding totals to 0 and both reports to no entries.
void ResetTotals(Long decId);
// The first total of a kind in the list, or nullptr when the list has none.
const mSyotokuUtiwakeTBL* FirstTotalOfKind(Long kind);
// Total iSyurui (1..15), or nullptr.
const mSyotokuUtiwakeTBL* Total(Long position);

// The kinds a form A return takes: dividends, salary, public pensions, other
// miscellaneous, temporary, business-type miscellaneous.
inline constexpr std::array<Long, 6> kFormAKinds = {
    IncomeKind::kDividends,          IncomeKind::kSalary,    IncomeKind::kPublicPensions,
    IncomeKind::kOtherMiscellaneous, IncomeKind::kTemporary, IncomeKind::kBusinessMiscellaneous};
bool IsFormAKind(Long kind);

// Rebuilds every total and both reports from the return's entries (on a form
// A return only the form A kinds), given in entry-number order; with
// `withDescriptions` each total with positive receipts also takes the texts
// of the first entry of its kind and sub-kind.
void Summarise(const std::vector<mSyotokuUtiwakeTBL>& entries, bool withDescriptions);

// The counts of totals with receipts: of the kinds on the return's form
// (SyotokuCnt), of those reported on the second table's miscellaneous lines
// (SyotokuCnt2), and of the incomes with withholding (GensenSyotokuCnt).
Long IncomeCount();
Long IncomeCount2();
Long WithholdingIncomeCount();

// The withholding rows of the first table as the breakdown fills them (rows
// 401, 503 and 504 by form; form B with the third table adds the separately
// taxed dividends' withholding to 401). A row entered by hand is left as it
// is. A total outside the range of the row is written as 0; returns 1 then,
// else 0.
Long WriteWithholdingRows();

// ---- The entries in their table (mSyotokuUtiwakeTStore.cpp) ----

// The return's entries in entry-number order; with `formAOnly` only the
// kinds a form A return takes.
std::vector<mSyotokuUtiwakeTBL> LoadEntries(store::Database& db, Long decID, bool formAOnly);
// Writes the current entry: nothing when its DecID is 0; an entry number of 0
// becomes the highest of the return plus 100 (100 for the first); the row of
// that number is rewritten or added.
void WriteCurrent(store::Database& db);
// Deletes the return's entries (of one kind when `kind` is given).
void DeleteEntries(store::Database& db, Long decID, std::optional<Long> kind = std::nullopt);
// Clears the current entry to kind `kind` and reads the return's first entry
// of that kind into it. The number of such entries.
Long ReadFirstOfKind(store::Database& db, Long decID, Long kind);

// Query texts for the front end, in the desktop database's dialect: the
// return's entries by entry number (on a form A return only its kinds),
// ordered by kind and sub-kind instead, or of one kind (0: all kinds).
std::string SourceQuery(Long decID, bool formA);
std::string SourceQueryByKind(Long decID, bool formA);
std::string SourceQueryOfKind(Long decID, Long kind);

}  // namespace mSyotokuUtiwakeT
}  // namespace rudoru21
