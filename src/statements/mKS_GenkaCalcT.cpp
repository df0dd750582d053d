#include "statements/mKS_GenkaCalcT.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/ResumeNext.h"
#include "platform/MessageBox.h"
#include "statements/DepreciationTables2021.h"

namespace rudoru21::mKS_GenkaCalcT {
namespace {

using namespace depreciation2021;

constexpr int kMonthsInYear = 12;
constexpr const char* kFullyDepreciated = "償却済み";
constexpr const char* kRetiredWord = "除却";
constexpr const char* kSoldWord = "売却";
constexpr const char* kBookValuePrefix = "簿価 ";
constexpr const char* kAskClearNotes = "摘要上段および下段をクリアしますか？";
constexpr const char* kAskOverwriteUpper = "摘要上段に「償却済み」の記述を上書きしますか？";
constexpr const char* kAskOverwriteDisposal = "摘要に除却／売却の記述を上書きしますか？";

Settings ReadSettings() {
  CSYS sys;
  // Before start-up there is no report year: the engine's tax year stands in.
  const int year = sys.ReportYear() > 0 ? sys.ReportYear() : kTaxYear;
  Settings s;
  s.first = Date::FromYmd(year, 1, 1);
  s.last = Date::FromYmd(year, 12, 31);
  s.eraDates = sys.WarekiDate();
  return s;
}

Settings& MutableSettings() {
  static Settings s = ReadSettings();
  return s;
}

bool IsMethod(const mKS_GenkaCalcTBL& r, Long method) { return r.GHouhouComb == method; }
bool StraightOrDeclining(const mKS_GenkaCalcTBL& r) {
  return IsMethod(r, Method::kStraightLine) || IsMethod(r, Method::kDeclining);
}
bool Disposed(const mKS_GenkaCalcTBL& r) { return r.GJyokyakuComb == kRetired || r.GJyokyakuComb == kSold; }

Currency Yen(std::int64_t v) { return Currency(v); }

// The cost times a percentage, truncated, at most the cattle cap on a cattle
// row; 0 for an asset that carries no residual value under its rules.
Currency PercentOfCost(const mKS_GenkaCalcTBL& r, Currency& percent) {
  const bool noResidual = r.GSisanCombo == kKindWithoutResidual || IsMethod(r, Method::kEqualShares) ||
                          IsMethod(r, Method::kOneThird) || (StraightOrDeclining(r) && LaterRules(r));
  if (noResidual) percent = Currency(0);
  if (percent <= Currency(0)) return Currency(0);
  Currency amount = MulDivToYen(r.NSyutokuG, percent, Yen(100), Rounding::TowardZero);
  if (CattleRow(r)) amount = Min(amount, Yen(kCattleResidualCap));
  return amount;
}

// The revision test of a later-rules declining-balance asset; sets Cyoseimae.
bool RevisionHolds(mKS_GenkaCalcTBL& r) {
  if (!(LaterRules(r) && IsMethod(r, Method::kDeclining))) return false;
  if (r.NSyokyakuR == Currency(0)) return false;
  r.Cyoseimae = Fix(r.NKisyuZan * r.NSyokyakuR);
  return r.Cyoseimae < r.HosyoGaku;
}

// The year of the report less the year of the acquisition's month.
Long YearsSinceAcquisition(const mKS_GenkaCalcTBL& r, const Settings& s) {
  return s.last.Year() - MonthStart(Variant(r.GSyutokuDate)).Year();
}

// The book value the depreciation must not go below (0: down to nothing).
Currency BookValueFloor(const mKS_GenkaCalcTBL& r) {
  if (LaterRules(r) || !StraightOrDeclining(r)) return Currency(0);
  if (CattleRow(r)) return r.NGendoG;
  if (r.GSisanCombo == kKindWithoutResidual) return Currency(0);
  return MulDivToYen(r.NSyutokuG, Yen(kEarlierLimitPercent), Yen(100), Rounding::TowardZero);
}

Currency RawAmount(mKS_GenkaCalcTBL& r, const Settings& s, Currency base, Currency rate, Long months) {
  if (StraightOrDeclining(r)) {
    const Currency yearly = DivideToYen(base * (rate * Yen(kRateDenominator)), kRateDenominator, Rounding::TowardZero);
    return DivideToYen(Abs(yearly * Yen(months)), kMonthsInYear, Rounding::TowardZero);
  }
  const Long elapsed = YearsSinceAcquisition(r, s);
  if (IsMethod(r, Method::kEqualShares)) {
    if (r.NTaiyoYear <= 0) return Currency(0);
    if (elapsed <= r.NTaiyoYear) {
      r.NSyokyakuR = Currency::FromRaw((Currency::kScale / kRateDenominator) * (kRateDenominator / r.NTaiyoYear));
      const Currency share = MulDiv(base, Yen(1), Yen(r.NTaiyoYear));
      return DivideToYen(Abs(share * Yen(months)), kMonthsInYear, Rounding::TowardZero);
    }
    return elapsed == r.NTaiyoYear + 1 ? r.NKisyuZan : Currency(0);
  }
  if (IsMethod(r, Method::kOneThird)) {
    if (elapsed < kLumpSumYears - 1) return Fix(Abs(MulDiv(base, Yen(1), Yen(kLumpSumYears))));
    return elapsed == kLumpSumYears - 1 ? r.NKisyuZan : Currency(0);
  }
  return Currency(0);
}

// What is left above `floor` when the depreciation would go below it.
Currency KeepAbove(Currency opening, Currency amount, Currency floor) {
  if (opening - amount >= floor) return amount;
  return Max(opening - floor, Currency(0));
}

void StepOpeningBookValue(mKS_GenkaCalcTBL& r, const Settings& s) {
  if (InPeriod(Variant(r.GSyutokuDate), s)) r.NKisyuZan = r.NSyutokuG;
}

void StepResidualValue(mKS_GenkaCalcTBL& r) { r.NZanGendoG = PercentOfCost(r, r.NGendoP); }

void StepLimit(mKS_GenkaCalcTBL& r) { r.NGendoG = PercentOfCost(r, r.NZanzonP); }

void StepMonths(mKS_GenkaCalcTBL& r, const Settings& s) {
  Long m = kMonthsInYear;
  if (!IsMethod(r, Method::kOneThird)) {
    if (InPeriod(Variant(r.GSyutokuDate), s)) {
      m = Months(r.GSyutokuDate, Disposed(r) ? r.imdGenka1 : s.last);
    } else if (Disposed(r)) {
      m = Months(s.first, r.imdGenka1);
    }
  }
  r.GKikanNum = std::min<Long>(m, kMonthsInYear);
}

void StepBase(mKS_GenkaCalcTBL& r) {
  if (IsMethod(r, Method::kStraightLine) || IsMethod(r, Method::kEqualShares) || IsMethod(r, Method::kOneThird)) {
    r.NKisoG = r.NSyutokuG - r.NZanGendoG;
  } else if (IsMethod(r, Method::kDeclining)) {
    if (RevisionHolds(r) && r.KaiteiSyutokuG == Currency(0)) r.KaiteiSyutokuG = r.NKisyuZan;
    r.NKisoG = r.NKisyuZan;
  }
}

void StepOrdinary(mKS_GenkaCalcTBL& r, const Settings& s) {
  const bool revised = RevisionHolds(r);
  const Currency base = revised ? r.KaiteiSyutokuG : r.NKisoG;
  const Currency rate = revised ? r.KaiteiRate : r.NSyokyakuR;
  r.UseSyokyakuR = rate;
  const Long months = r.GKikanNum;
  const Currency floor = BookValueFloor(r);
  Currency t = RawAmount(r, s, base, rate, months);
  const Currency one = Yen(kMemorandumValue);
  if (LaterRules(r) && StraightOrDeclining(r)) {
    if (r.NKisyuZan - t < one) {
      t = Max(r.NKisyuZan - one, Currency(0));
    } else if (t == Currency(0) && r.NKisyuZan > one && rate != Currency(0)) {
      t = r.NKisyuZan - one;
    }
  } else if (!LaterRules(r) && StraightOrDeclining(r) && r.NKisyuZan > one && r.NKisyuZan <= floor) {
    // Five-year rule: what is left above 1 yen, spread over 60 months.
    t = RoundToUnit(MulDiv((floor - one) * Yen(kMonthsInYear), Yen(1), Yen(kFiveYearRuleMonths)), 1, Rounding::Up);
    if (months != kMonthsInYear) t = DivideToYen(t * Yen(months), kMonthsInYear, Rounding::TowardZero);
    t = KeepAbove(r.NKisyuZan, t, one);
  } else {
    t = KeepAbove(r.NKisyuZan, t, floor);
  }
  r.NTouki = t;
}

void StepTotal(mKS_GenkaCalcTBL& r) { r.NSyoTotal = r.NTouki + r.NWarimasi; }

void StepExpenses(mKS_GenkaCalcTBL& r) {
  r.NKeihi = RoundToUnit(MulDiv(r.NSyoTotal, r.NKasituke, Yen(100)), 1, Rounding::Up);
}

void StepYearEnd(mKS_GenkaCalcTBL& r, const Settings& s) {
  const bool boughtThisYear = InPeriod(Variant(r.GSyutokuDate), s) && IsMethod(r, Method::kStraightLine);
  const Currency opening = boughtThisYear ? r.NSyutokuG : r.NKisyuZan;
  const Currency rest = Max(opening - r.NSyoTotal, Currency(0));
  if (Disposed(r)) {
    r.wSyokyakuZan = rest;
    r.NMisyoukyaku = Currency(0);
  } else {
    r.NMisyoukyaku = rest;
  }
}

// ---- Notes ----

// Quiet mode answers every question with Yes.
bool Ask(const char* question, bool asking, platform::MsgDefault defaultButton) {
  if (!asking) return true;
  return ShowBox(question, kTitle, platform::MsgButtons::YesNo, platform::MsgIcon::Question, defaultButton) !=
         platform::MsgAnswer::No;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The era names of the calendar from their first day (Western years before
// Meiji).
struct Era {
  int year, month, day;
  const char* name;
};
constexpr std::array<Era, 5> kEras{{
    {2019, 5, 1, "令和"}, {1989, 1, 8, "平成"}, {1926, 12, 25, "昭和"}, {1912, 7, 30, "大正"}, {1868, 9, 8, "明治"},
}};

// "GEE/MM": the era name, the two-digit era year and the month.
std::string EraYearMonth(Date d) {
  for (const Era& era : kEras) {
    if (d.DateOnly() >= Date::FromYmd(era.year, era.month, era.day)) {
      char text[16];
      std::snprintf(text, sizeof text, "%02d/%02d", d.Year() - era.year + 1, d.Month());
      return std::string(era.name) + text;
    }
  }
  return d.Format("yyyy/mm");
}

void NotesInUse(mKS_GenkaCalcTBL& r, bool asking) {
  if (Contains(r.GTekiyou1, kRetiredWord) || Contains(r.GTekiyou1, kSoldWord) || Contains(r.GTekiyou2, kFullyDepreciated)) {
    if (Ask(kAskClearNotes, asking, platform::MsgDefault::Second)) {
      r.GTekiyou1.clear();
      r.GTekiyou2.clear();
    }
  }
  const bool hasCost = r.NSyutokuG != Currency(0);
  if (StraightOrDeclining(r)) {
    if (hasCost && r.NMisyoukyaku <= Yen(kMemorandumValue)) r.GTekiyou1 = kFullyDepreciated;
    return;
  }
  const bool fully = hasCost && (r.NMisyoukyaku == Currency(0) || r.NMisyoukyaku <= r.NGendoG);
  if (!fully) {
    if (r.GTekiyou1 == kFullyDepreciated) r.GTekiyou1.clear();
  } else if (r.GTekiyou1.empty()) {
    r.GTekiyou1 = kFullyDepreciated;
  } else if (r.GTekiyou1 != kFullyDepreciated && Ask(kAskOverwriteUpper, asking, platform::MsgDefault::First)) {
    r.GTekiyou1 = kFullyDepreciated;
  }
}

void NotesDisposed(mKS_GenkaCalcTBL& r, bool asking, const Settings& s) {
  if (asking && (!r.GTekiyou1.empty() || !r.GTekiyou2.empty()) &&
      !Ask(kAskOverwriteDisposal, asking, platform::MsgDefault::First)) {
    return;
  }
  const char* word = r.GJyokyakuComb == kRetired ? kRetiredWord : kSoldWord;
  if (r.imdGenka1.Serial() > 0) {
    const Date next = r.imdGenka1.DateOnly().AddDays(1);
    r.GTekiyou2 = (s.eraDates ? EraYearMonth(next) : next.Format("yyyy/mm")) + word;
  } else {
    r.GTekiyou2 = word;
  }
  r.GTekiyou1 = std::string(kBookValuePrefix) + FormatThousands(Round(r.wSyokyakuZan));
}

void Notes(mKS_GenkaCalcTBL& r, bool asking, const Settings& s) {
  if (r.GJyokyakuComb == kAssetInUse) {
    NotesInUse(r, asking);
  } else if (Disposed(r)) {
    NotesDisposed(r, asking, s);
  }
}

void RevisionBookkeeping(mKS_GenkaCalcTBL& r) {
  r.KaiteiFlag = RevisionHolds(r);
  if (!(LaterRules(r) && IsMethod(r, Method::kDeclining))) {
    r.KaiteiRate = Currency(0);
    r.Cyoseimae = Currency(0);
    r.HosyoGaku = Currency(0);
    r.HosyoRate = 0;
  }
}

Integer StartLevel(const std::optional<Variant>& level) {
  if (!level) return mGenkaCALC_ALL;
  try {
    return level->ToInteger();
  } catch (const RuntimeError&) {
    return mGenkaCALC_ALL;  // a level that is no number starts from the first step
  }
}

// True when the argument equals True (-1), as the platform compares them.
bool EqualsTrue(const Variant& v) {
  try {
    return v.IsNumeric() && v.ToDouble() == -1.0;
  } catch (const RuntimeError&) {
    return false;  // a value that is no number is not True
  }
}

}  // namespace

platform::MsgAnswer ShowBox(const std::string& text, const char* caption, platform::MsgButtons buttons,
                            platform::MsgIcon icon, platform::MsgDefault defaultButton) {
  platform::MessageBoxRequest request;
  request.text = text;
  request.caption = caption;
  request.buttons = buttons;
  request.icon = icon;
  request.defaultButton = defaultButton;
  return platform::ShowMessageBox(request);
}

void TakeSettings() { MutableSettings() = ReadSettings(); }

const Settings& CurrentSettings() { return MutableSettings(); }

mKS_GenkaCalcTBL& Record() {
  static mKS_GenkaCalcTBL record;
  return record;
}

Date MonthStart(const Variant& value) {
  Date d;
  if (value.Type() == VarType::Date) {
    d = value.ToDate();
  } else if (const std::string* text = value.IfString()) {
    d = Date::Parse(*text).value_or(Date());
  }
  if (d.IsZero()) return Date();
  return Date::FromYmd(d.Year(), d.Month(), 1);
}

Long Months(Date from, Date to) { return (to.Year() - from.Year()) * kMonthsInYear + (to.Month() - from.Month()) + 1; }

bool InPeriod(const Variant& value, const Settings& settings) {
  const Date start = MonthStart(value);
  return !start.IsZero() && start >= settings.first && start <= settings.last;
}

bool LaterRules(const mKS_GenkaCalcTBL& r) {
  return MonthStart(Variant(r.GSyutokuDate)) >= Date::FromYmd(kLaterRulesYear, kLaterRulesMonth, 1);
}

bool CattleRow(const mKS_GenkaCalcTBL& r) {
  return r.CyohyoID == kAgricultureStatement && r.GSisanCombo == kKindCattleAndHorses;
}

void RunStep(mKS_GenkaCalcTBL& r, const Settings& s, Integer step) {
  switch (step) {
    case mGenkaCALC_ALL: StepOpeningBookValue(r, s); break;
    case mGenkaCALC_ZANSONKAGAKU: StepResidualValue(r); break;
    case mGenkaCALC_ZANSONGENDO: StepLimit(r); break;
    case mGenkaCALC_KIKANNUM: StepMonths(r, s); break;
    case mGenkaCALC_KISO: StepBase(r); break;
    case mGenkaCALC_TOKI: StepOrdinary(r, s); break;
    case mGenkaCALC_TOTAL: StepTotal(r); break;
    case mGenkaCALC_KEIHI: StepExpenses(r); break;
    case mGenkaCALC_MISYOKYAKU: StepYearEnd(r, s); break;
    default: break;
  }
}

void GenkaCalc(mKS_GenkaCalcTBL& r, const Settings& s, const std::optional<Variant>& notes,
               const std::optional<Variant>& level) {
  const Integer start = StartLevel(level);
  for (Integer step = std::max<Integer>(start, mGenkaCALC_ALL); step <= mGenkaCALC_MISYOKYAKU; ++step) {
    ResumeNext("CKS_GenkaCalcT.GenkaCalc", [&] { RunStep(r, s, step); });
  }
  if (notes) ResumeNext("CKS_GenkaCalcT.GenkaCalc", [&] { Notes(r, EqualsTrue(*notes), s); });
  ResumeNext("CKS_GenkaCalcT.GenkaCalc", [&] { RevisionBookkeeping(r); });
}

void KurikosiCalc(mKS_GenkaCalcTBL& r, const Settings& s) {
  if (IsMethod(r, Method::kDeclining)) r.NKisoG = r.NMisyoukyaku;
  if (CattleRow(r) && StraightOrDeclining(r) && !LaterRules(r)) {
    r.NGendoG = r.NZanGendoG;
    r.NZanzonP = r.NGendoP;
  }
  r.NKisyuZan = r.NMisyoukyaku;
  GenkaCalc(r, s, Variant(false), Variant(Integer{mGenkaCALC_ALL}));
}

}  // namespace rudoru21::mKS_GenkaCalcT
