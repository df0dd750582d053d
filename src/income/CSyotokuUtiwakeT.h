#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// Part of the interface; no operation takes it.
enum mSyotokuUtiwakeTotalID : Long {
  forGensen = 1,
  forNotGensen = 2,
  forall = 3,
};

// The properties of the current entry: type, property name after "r", field.
#define RUDORU21_UTIWAKE_PROPERTIES(X)                                                                              \
  X(Long, SyuruiID, Syurui)                                                                                        \
  X(std::string, Syumoku, Syumoku) X(std::string, Jyusyo1, Jyusyo1) X(std::string, Jyusyo2, Jyusyo2)               \
  X(std::string, Tel, Tel) X(Currency, Suryo, Suryo) X(Currency, Syunyu, Syunyu) X(Currency, Tax, Tax)             \
  X(Currency, TaxUti, TaxUti) X(Date, Nengetu, Nengetu) X(Currency, Keihi, Keihi) X(Long, Syubetu, Syubetu)        \
  X(Currency, SyotokuGokei, SyotokuGokei) X(Currency, Nenkin, Nenkin) X(Currency, JyutakuKojyo, JyutakuKojyo)      \
  X(Currency, JyutakuKanou, JyutakuKanou) X(Date, SDate1, SDate1) X(Date, SDate2, SDate2)                          \
  X(Currency, TaisyokuKingaku1, TaisyokuKingaku1) X(Currency, TaisyokuTax1, TaisyokuTax1)                          \
  X(Currency, TaisyokuShicyoson1, TaisyokuShicyoson1) X(Currency, TaisyokuDofuken1, TaisyokuDofuken1)              \
  X(Currency, TaisyokuKingaku2, TaisyokuKingaku2) X(Currency, TaisyokuTax2, TaisyokuTax2)                          \
  X(Currency, TaisyokuShicyoson2, TaisyokuShicyoson2) X(Currency, TaisyokuDofuken2, TaisyokuDofuken2)              \
  X(Currency, TaisyokuKingaku3, TaisyokuKingaku3) X(Currency, TaisyokuTax3, TaisyokuTax3)                          \
  X(Currency, TaisyokuShicyoson3, TaisyokuShicyoson3) X(Currency, TaisyokuDofuken3, TaisyokuDofuken3)              \
  X(Currency, TaisyokuKojyo, TaisyokuKojyo) X(Date, SyusyokuDate, SyusyokuDate) X(Date, TaisyokuDate, TaisyokuDate) \
  X(Long, Kinzoku, Kinzoku) X(Currency, ZatuKingaku1, ZatuKingaku1) X(Currency, ZatuKingaku2, ZatuKingaku2)        \
  X(Currency, ZatuKingaku3, ZatuKingaku3) X(Currency, ZatuKingaku4, ZatuKingaku4) X(Currency, ZatuTax1, ZatuTax1)  \
  X(Currency, ZatuTax2, ZatuTax2) X(Currency, ZatuTax3, ZatuTax3) X(Currency, ZatuTax4, ZatuTax4)                  \
  X(Currency, SyunyuUti, SyuNyuUti) X(Currency, ZatuKingakuUti1, ZatuKingakuUti1)                                  \
  X(Currency, ZatuKingakuUti2, ZatuKingakuUti2) X(Currency, ZatuKingakuUti3, ZatuKingakuUti3)                      \
  X(Currency, ZatuKingakuUti4, ZatuKingakuUti4) X(Currency, ZatuTaxUti1, ZatuTaxUti1)                              \
  X(Currency, ZatuTaxUti2, ZatuTaxUti2) X(Currency, ZatuTaxUti3, ZatuTaxUti3) X(Currency, ZatuTaxUti4, ZatuTaxUti4) \
  X(std::string, KyuTekiyoKbn1, KyuTekiyoKbn1) X(std::string, KyuTekiyoKbn2, KyuTekiyoKbn2)                        \
  X(Currency, KyuKariireZan1, KyuKariireZan1) X(Currency, KyuKariireZan2, KyuKariireZan2)                          \
  X(Currency, TaisyokuTeateYakuin, TaisyokuTeateYakuin) X(Long, KinzokuYakuin, KinzokuYakuin)                      \
  X(Long, KyuTokutei1, KyuTokutei1) X(Long, KyuTokutei2, KyuTokutei2)

// The income breakdown of the current return: one entry per salary statement,
// pension payment, dividend, miscellaneous or temporary item, capital gain or
// retirement payment, with payer, receipts, expenses (for business,
// agriculture and real estate the income) and withholding tax.
//
// The front end edits one entry at a time through the current entry (the r...
// properties, shared by every instance) and writes it at once (WriteRec,
// AddRec). The entries live in the work data file in the LAN layouts (the
// data file otherwise); MasterCreate and ReMove act on the data file. Beside
// the entries the breakdown keeps totals per income kind, the return's
// withholding totals and the second table's report; only a refresh (Create,
// ReFresh, MasterCreate, ReFreshALL, Reflect) rebuilds them. Failures are
// logged and give -1.
class CSyotokuUtiwakeT {
 public:
  // ---- The current entry ----
#define RUDORU21_UTIWAKE_DECLARE(Type, Name, Field) \
  Type r##Name() const;                           \
  void Setr##Name(Type value);
  RUDORU21_UTIWAKE_PROPERTIES(RUDORU21_UTIWAKE_DECLARE)
#undef RUDORU21_UTIWAKE_DECLARE
  // The entry's number: 0 for a new entry, which WriteRec numbers; an entry of
  // the return with this number is rewritten by WriteRec.
  Long rGyoNumber() const;
  void SetrGyoNumber(Long value);

  // ---- Totals of the last refresh ----
  // Receipts and withholding of total iSyurui (1..15: kinds 1 to 11, kind 7
  // for sub-kind 1; 12 kind 21, 13 kind 5 sub-kind 1, 14 kind 18, 15 kind
  // 22); 0 outside that range.
  Currency Syunyu(Long iSyurui) const;
  Currency Gensen(Long iSyurui) const;
  // All withholding tax, its unpaid part, and the withholding on
  // miscellaneous and temporary income, for form A and form B.
  Currency GensenA() const;
  Currency GensenB() const;
  Currency GensenMinoA() const;
  Currency GensenMinoB() const;
  Currency GensenItijiA() const;
  Currency GensenItijiB() const;
  // The second table's report: the number of entries counted, and for report
  // rows 1 to 4 (filled when there are at most 4) the entries' figures.
  Long RptUtiwakeCount() const;
  Long RptSyurui(Long iNo) const;
  std::string RptSyumoku(Long iNo) const;
  std::string RptJyusyo1(Long iNo) const;
  std::string RptJyusyo2(Long iNo) const;
  Currency RptSyunyu(Long iNo) const;
  Currency RptTax(Long iNo) const;
  Long RptSyubetu(Long iNo) const;
  // True when the separately taxed dividends (kind 5, sub-kind 1) carry
  // withholding tax.
  Boolean IsExistsSinkokuBunriHaito() const;

  // ---- Operations ----
  // Rebuild the totals and reports from the work file (Create, ReFresh) or
  // the data file (MasterCreate). 0, or -1.
  Long Create();
  Long ReFresh();
  Long MasterCreate();
  // ReFresh, and each total with positive receipts takes the texts of the
  // first entry of its kind and sub-kind. 0, or -1.
  Long ReFreshALL();
  // The entries are written as they are edited: nothing to save. 0.
  Long Save();
  // Deletes the return's entries from the data file. 0, or -1.
  Long ReMove();
  // Deletes the return's entries of kind iSyuruiID from the work file. 0, or -1.
  Long DeleteRec(Long iSyuruiID);
  // Clears the current entry for the current return (CyohyoID 1, number and
  // kind 0, texts empty, amounts 0, dates the zero date). 0.
  Long ClearRec();
  // Writes the current entry to the work file: nothing when its DecID is 0;
  // number 0 becomes the highest of the return plus 100 (100 for the first).
  // 0, or -1.
  Long WriteRec();
  // The current entry as a new entry (number 0), then WriteRec.
  Long AddRec();
  // Clears the current entry to kind 18 and reads the return's first entry of
  // that kind into it; the number of such entries, or -1.
  Long SyotokuUtiwakeReadJyoto();
  // Query texts for the front end: the return's entries by number (form A:
  // only its kinds), ordered by kind and sub-kind, or of one kind (0: all).
  std::string DBSource() const;
  std::string DBSourceKey() const;
  std::string DBSourceSpec(Long iSyuruiID) const;
  // Totals with receipts: of the kinds on the return's form (form B: all
  // but 21), of kinds 5, 8, 11, 22 (form B also 9, 10, 18), and of the kinds
  // with withholding (1, 4, 5, 6, 7, 8, 11, 21, 22; 18 by its withholding).
  Long SyotokuCnt() const;
  Long SyotokuCnt2() const;
  Long GensenSyotokuCnt() const;
  // Writes the withholding totals to rows 401, 503 and 504 of the return's
  // form (form B with the third table adds the separately taxed dividends'
  // withholding to 401); a row entered by hand keeps its amount. Holds 0, or
  // 1 when a total was out of the row's range (written as 0); -1 on failure.
  Variant ExecuteProc();
  // ReFreshALL (its status if it fails), ExecuteProc (its value if not 0),
  // then the income summary imports the totals and, when that returns 0,
  // reflects them onto the form. Returns the import's status.
  Long Reflect();
};

}  // namespace rudoru21
