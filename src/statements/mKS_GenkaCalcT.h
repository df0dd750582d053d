#pragma once
// The depreciation calculation of one asset row of the depreciation schedule
// ("減価償却費の計算（明細）") of the agriculture statement (CyohyoID 501) and
// the real-estate statement (502). One record per process: the front end
// sets an asset's inputs, runs the calculation, reads the amounts back and
// stores the row in GenkaTBL itself; the year transition carries every
// GenkaTBL row through the same record.
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "platform/MessageBox.h"
#include "store/RecordMapping.h"

namespace rudoru21 {

// The depreciation record. Money is Currency; percentages are on a scale of
// 100 and rates are fractions of one. Fields without a GenkaTBL column are
// marked; ForEachColumn lists the others in table order.
struct mKS_GenkaCalcTBL {
  Long CyohyoID = 0;          // statement: 501 agriculture, 502 real estate
  Long GSisanCombo = 0;       // asset kind (9 cattle and horses, 11 no residual value)
  Date GSyutokuDate;          // acquisition date
  Currency NSyutokuG;         // acquisition cost
  Currency NKisyuZan;         // book value at the start of the year
  Long NTaiyoYear = 0;        // useful life in years
  Long GHouhouComb = 0;       // method, see mKS_GenkaCalcT::Method
  Currency NSyokyakuR;        // depreciation rate
  std::string GTekiyou1;      // upper note line
  std::string GTekiyou2;      // lower note line
  Currency NGendoP;           // residual-value percentage
  Currency NZanGendoG;        // residual value
  Currency NZanzonP;          // limit percentage
  Currency NGendoG;           // limit amount ("残存限度額")
  Long GKikanNum = 0;         // months of use in the year
  Date imdGenka1;             // disposal date
  Long GJyokyakuComb = 0;     // 0 in use, 1 retired, 2 sold
  Currency NKisoG;            // depreciation base
  Currency NTouki;            // ordinary depreciation of the year
  Currency NWarimasi;         // additional depreciation (input)
  Currency NSyoTotal;         // total depreciation
  Currency NKasituke;         // percentage taken into the statement
  Currency NKeihi;            // amount taken into the statement's expenses
  Currency NMisyoukyaku;      // book value at the end of the year
  Currency wSyokyakuZan;      // no column: remaining book value of a disposed asset
  Boolean KaiteiFlag = false; // the revised rate is in force
  Currency KaiteiSyutokuG;    // revised acquisition cost
  Currency KaiteiRate;        // revised rate
  Currency Cyoseimae;         // amount before adjustment
  double HosyoRate = 0;       // guarantee rate (kept with the row, not used)
  Currency HosyoGaku;         // guarantee amount
  Currency UseSyokyakuR;      // no column: the rate the last calculation used

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("CyohyoID", CyohyoID);
    visit("資産ID", GSisanCombo);
    visit("取得日", GSyutokuDate);
    visit("取得価額", NSyutokuG);
    visit("期首残高", NKisyuZan);
    visit("耐用年数", NTaiyoYear);
    visit("償却方法", GHouhouComb);
    visit("償却率", NSyokyakuR);
    visit("摘要１", GTekiyou1);
    visit("摘要２", GTekiyou2);
    visit("残存割合", NGendoP);
    visit("残存価額", NZanGendoG);
    visit("残存限度割合", NZanzonP);
    visit("償却限度額", NGendoG);
    visit("経過月数", GKikanNum);
    visit("除却日", imdGenka1);
    visit("除却売却区分", GJyokyakuComb);
    visit("償却基礎額", NKisoG);
    visit("当期償却費", NTouki);
    visit("割増償却費", NWarimasi);
    visit("償却費合計", NSyoTotal);
    visit("貸付割合", NKasituke);
    visit("経費算入額", NKeihi);
    visit("期末残高", NMisyoukyaku);
    visit("改定償却処理中", KaiteiFlag);
    visit("改定取得価額", KaiteiSyutokuG);
    visit("改定償却率", KaiteiRate);
    visit("調整前償却額", Cyoseimae);
    visit("保証率", HosyoRate);
    visit("償却保証額", HosyoGaku);
  }
};

// The calculation steps, in the order GenkaCalc runs them.
enum mGenkaCalcID : Integer {
  mGenkaCALC_ALL = 0,           // opening book value of an asset acquired in the year
  mGenkaCALC_ZANSONKAGAKU = 1,  // residual value
  mGenkaCALC_ZANSONGENDO = 2,   // limit amount
  mGenkaCALC_KIKANNUM = 3,      // months of use
  mGenkaCALC_KISO = 4,          // depreciation base
  mGenkaCALC_TOKI = 5,          // ordinary depreciation
  mGenkaCALC_TOTAL = 6,         // total depreciation
  mGenkaCALC_KEIHI = 7,         // amount taken into expenses
  mGenkaCALC_MISYOKYAKU = 8,    // year-end book value
};

namespace mKS_GenkaCalcT {

// Statements (CyohyoID).
inline constexpr Long kAgricultureStatement = 501;
inline constexpr Long kRealEstateStatement = 502;

// Methods (GHouhouComb); any other value gives no depreciation.
namespace Method {
inline constexpr Long kStraightLine = 1;   // on the cost less the residual value
inline constexpr Long kDeclining = 2;      // on the opening book value
inline constexpr Long kEqualShares = 3;    // equal yearly shares over the useful life
inline constexpr Long kOneThird = 4;       // a third a year over three years
}  // namespace Method

// Disposal (GJyokyakuComb).
inline constexpr Long kAssetInUse = 0;
inline constexpr Long kRetired = 1;
inline constexpr Long kSold = 2;

// Asset kinds with a rule of their own (GSisanCombo); the list of kinds and
// their names belong to the front end.
inline constexpr Long kKindOutsideLimitCheck = 8;  // left out of the 5 % test of the data check
inline constexpr Long kKindCattleAndHorses = 9;    // on statement 501: a cattle row
inline constexpr Long kKindWithoutResidual = 11;   // no residual value, limit or floor

// The settings a calculation reads, taken when a calculator is created: the
// report year's first and last day and the calendar of the notes.
struct Settings {
  Date first;
  Date last;
  bool eraDates = false;
};
// Takes the report year (CSYS.ReportYear) and the era-date flag now.
void TakeSettings();
const Settings& CurrentSettings();
// Title of the calculator's message boxes.
inline constexpr const char* kTitle = "減価償却費の計算（明細）";

// The process-wide record every calculator and the year transition share.
mKS_GenkaCalcTBL& Record();

// The first day of the month of a date; the zero date for a value that is not
// a date or is zero.
Date MonthStart(const Variant& value);
// Months from one date to another, both months counted; days do not count.
Long Months(Date from, Date to);
// Whether the value is a date whose month start lies in the report year.
bool InPeriod(const Variant& value, const Settings& settings);

// Acquired under the rules from April 2007: acquired on or after 2007-04-01
// (所得税法施行令第120条の2); an asset without a date is not.
bool LaterRules(const mKS_GenkaCalcTBL& r);
// Agriculture statement and kind 9.
bool CattleRow(const mKS_GenkaCalcTBL& r);

// The calculation steps from `level` on (0 when missing), each a step of its
// own that an error abandons; then, with `notes`, the notes step (asking the
// user when `notes` equals True, quiet for any other value); then the
// revision bookkeeping.
void GenkaCalc(mKS_GenkaCalcTBL& r, const Settings& settings, const std::optional<Variant>& notes = std::nullopt,
               const std::optional<Variant>& level = std::nullopt);
// One step (mGenkaCalcID); raises what the step meets.
void RunStep(mKS_GenkaCalcTBL& r, const Settings& settings, Integer step);
// Carries the record into the next year and recalculates it (notes quiet).
void KurikosiCalc(mKS_GenkaCalcTBL& r, const Settings& settings);

// Shows a message box of the calculator or of its data check through the
// front end's handler, and returns the answer.
platform::MsgAnswer ShowBox(const std::string& text, const char* caption, platform::MsgButtons buttons,
                            platform::MsgIcon icon, platform::MsgDefault defaultButton = platform::MsgDefault::First);

// The data check of last year's data file (CKS_GenkaCalcT.ResidualValueCheck):
// 0 nothing flagged, -1 report written, 1 not written.
Long ResidualValueCheck(const std::string& prevDB, const std::string& outPath);

}  // namespace mKS_GenkaCalcT
}  // namespace rudoru21
