#include "taxcalc/mZeiSyotoku.h"

#include <exception>

#include "income/CSK_BunriSyotokuT.h"
#include "income/mSK_SyotokuT.h"
#include "taxcalc/IncomeInputs.h"
#include "taxcalc/IncomeTables2021.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxcalc/mZeiTusan.h"
#include "frame/ResumeNext.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::mZeiSyotoku {

namespace t = income2021;
using mSK_SyotokuT::Head;
using mSK_SyotokuT::RowA;
using mSK_SyotokuT::RowB;

namespace {

const Currency kZero;

Currency PositivePart(Currency v) { return Max(v, kZero); }

}  // namespace

// ---- Salary ----

Currency SalaryTableIncome(Currency s) {
  for (const t::SalaryLine& line : t::kSalaryTable) {
    if (line.below != 0 && !(s < Currency(line.below))) continue;
    const Currency base = line.onQuarter ? DivideToYen(s, t::kSalaryQuarterUnit, Rounding::TowardZero) * t::kSalaryQuarterOfUnit : s;
    return ApplyRate(base, line.num, line.den, Rounding::TowardZero) + Currency(line.add);
  }
  return kZero;  // not reached: the last line has no bound
}

Currency FirstAdjustmentFor(Currency s) {
  if (!(s > Currency(t::kAdjust1Threshold))) return kZero;
  const Currency a = DivideToYen(s - Currency(t::kAdjust1Threshold), t::kAdjust1RateDen, Rounding::Up);
  return Min(a, Currency(t::kAdjust1Cap));
}

bool FirstAdjustmentApplies(const SalaryAdjustmentFacts& f) {
  if (f.taxpayerSyogaiKbn == t::kSpecialDisabilityClass) return true;
  if (f.spouseSyogaiKbn > t::kSpouseDisabilityAbove && f.spouseIncome <= Currency(t::kSpouseIncomeLimit)) return true;
  return f.youngOrDisabledDependant;
}

Currency KyuyoSyotokuFor(mSyotokuTBL& row, bool kyuyoTokutei, bool adjustmentApplies, Long& ioCode) {
  const Currency s = row.Syunyu;
  Currency a;
  if (adjustmentApplies && s > Currency(t::kAdjust1Threshold)) {
    a = FirstAdjustmentFor(s);
    ioCode |= t::kAdjustCode1;
  }
  if (kyuyoTokutei) {
    const Currency income = s - row.Keihi - a;
    return s > row.Keihi && income >= kZero ? income : kZero;
  }
  const Currency income = SalaryTableIncome(s) - a;
  row.Keihi = s - income;
  return income;
}

namespace {

// The family of the return as the spouse and dependant schedules hold it; none
// when they cannot tell.
links::FamilyFacts CurrentFamily() {
  links::FamilyFacts family;
  ResumeNext("mZeiSyotoku.Family", [&] { family = links::Family().Ask(); });
  return family;
}

}  // namespace

Currency KyuyoSyotokuFor(mSyotokuTBL& row, Long& ioCode) {
  SalaryAdjustmentFacts facts;
  facts.taxpayerSyogaiKbn = income_inputs::TaxpayerSyogaiKbn();
  const links::FamilyFacts family = CurrentFamily();
  facts.spouseSyogaiKbn = family.spouseSyogaiKbn;
  facts.spouseIncome = family.spouseIncome;
  facts.youngOrDisabledDependant = HasYoungOrDisabledDependant(family.dependants, income_inputs::ReportYear());
  return KyuyoSyotokuFor(row, mSK_SyotokuT::OptionSet(mSK_SyotokuT::kOptKyuyoTokutei),
                         FirstAdjustmentApplies(facts), ioCode);
}

void ApplySecondAdjustment(Currency& ioSalaryIncome, Currency pensionIncome, Long& ioCode) {
  const Currency w = ioSalaryIncome;
  const Currency p = pensionIncome;
  const Currency cap(t::kAdjust2Cap);
  if (!(p > kZero && w > kZero && w + p > cap)) return;
  ioSalaryIncome = w - (Min(w, cap) + Min(p, cap) - cap);
  ioCode += t::kAdjustCode2;
}

// ---- Public pensions ----

int PensionBandFor(Currency otherIncome) {
  int band = 1;
  for (std::int64_t below : t::kPensionBandBelow) {
    if (otherIncome < Currency(below)) return band;
    ++band;
  }
  return band;
}

Currency NenkinSyotokuFor(Currency r, Currency otherIncome, bool aged65) {
  const t::PensionBand& band = t::kPensionBands[static_cast<std::size_t>(PensionBandFor(otherIncome) - 1)];
  const Currency z(aged65 ? band.min65 : band.minUnder65);
  const Currency c(aged65 ? t::kPensionFlatBelow65 : t::kPensionFlatBelowUnder65);
  const auto rateLine = [&](std::int64_t rate, std::int64_t subtraction) {
    return ApplyRate(r, rate, t::kPensionRateDen, Rounding::TowardZero) - Currency(subtraction);
  };
  if (r < z + 1) return kZero;
  if (r < c) return r - z;
  if (r < Currency(t::kPension075Below)) return rateLine(t::kPensionRate075, band.sub075);
  if (r < Currency(t::kPension085Below)) return rateLine(t::kPensionRate085, band.sub085);
  if (r < Currency(t::kPension095Below)) return rateLine(t::kPensionRate095, band.sub095);
  return r - Currency(band.subTop);
}

Currency NenkinSyotokuFor(Currency receipts, Currency otherIncome) {
  return NenkinSyotokuFor(receipts, otherIncome, IsAged65());
}

// ---- Age and dependants ----

bool IsAged65(Date birthDay, Long reportYear) {
  Date limit = Date::FromYmd(t::kAged65BaseYear, 1, 1);
  if (reportYear > t::kAgeBaseReportYear) limit = limit.AddYears(reportYear - t::kAgeBaseReportYear);
  return birthDay.DateOnly() <= limit;
}

bool IsAged65() { return IsAged65(income_inputs::TaxpayerBirthDay(), income_inputs::ReportYear()); }

bool HasYoungOrDisabledDependant(const std::array<DependantFacts, 8>& slots, Long reportYear) {
  const int youngYear = reportYear - t::kYoungDependantYears;
  const bool ageTestPossible = youngYear >= 100 && youngYear <= 9999;
  const Date youngFrom = ageTestPossible ? Date::FromYmd(youngYear, 1, 2) : Date();
  for (const DependantFacts& slot : slots) {
    if (slot.SyogaiKbn > t::kDependantDisabilityAbove) return true;
    if (ageTestPossible && !slot.BirthDay.IsZero() && slot.BirthDay.DateOnly() >= youngFrom) return true;
  }
  return false;
}

bool HasYoungOrDisabledDependant() {
  return HasYoungOrDisabledDependant(CurrentFamily().dependants, income_inputs::ReportYear());
}

// ---- Real estate, capital gains, temporary income ----

Currency LandDebtAddition(Currency realEstateIncome, Currency fusaiRisi) {
  if (!(realEstateIncome < kZero && fusaiRisi > kZero)) return kZero;
  return Min(fusaiRisi, Abs(realEstateIncome));
}

Currency FudosanSyotokuFor(Currency k, Currency fusaiRisi) {
  if (!(k < kZero && fusaiRisi > kZero)) return k;
  return Abs(k) > fusaiRisi ? k + fusaiRisi : kZero;
}

Currency FudosanSyotokuFor() { return FudosanSyotokuFor(RowB(IncomeKind::kRealEstate).KakuSyotoku, Head().FusaiRisi); }

CapitalGainsDeductions CapitalGainsSpecialDeductions(Currency s, Currency l) {
  const Currency total(t::kCapitalGainsSpecialDeduction);
  CapitalGainsDeductions d;
  d.shortTerm = s < kZero ? kZero : Min(s, total);
  d.longTerm = l < kZero ? kZero : Min(l, total - d.shortTerm);
  return d;
}

Currency TemporarySpecialDeduction(Currency amount) { return Min(amount, Currency(t::kTemporarySpecialDeduction)); }

void ComputeTemporaryIncome(mSyotokuTBL& row) {
  row.Sasihiki = PositivePart(row.Syunyu - row.Keihi);
  row.JyotoKojyo = TemporarySpecialDeduction(row.Sasihiki);
  row.KakuSyotoku = row.Sasihiki - row.JyotoKojyo;
}

Currency HalveIfPositive(Currency amount) {
  return amount > kZero ? DivideToYen(amount, t::kHalvingDivisor, Rounding::TowardZero) : amount;
}

// ---- Form A ----

namespace {

// Other miscellaneous income; its KakuSyotoku becomes the total of
// miscellaneous income (pensions and business-type included), floored at 0.
template <typename RowOf>
void ComputeMiscellaneousTotal(RowOf row) {
  mSyotokuTBL& misc = row(IncomeKind::kOtherMiscellaneous);
  misc.Sasihiki = misc.Syunyu - misc.Keihi;
  misc.KakuSyotoku = PositivePart(misc.Sasihiki + row(IncomeKind::kPublicPensions).KakuSyotoku +
                                  row(IncomeKind::kBusinessMiscellaneous).KakuSyotoku);
}

void FormATotals() {
  ComputeMiscellaneousTotal(RowA);
  mSyotokuTBL& dividends = RowA(IncomeKind::kDividends);
  dividends.KakuSyotoku = PositivePart(dividends.Syunyu - dividends.Keihi);
  mSyotokuTBL& temporary = RowA(IncomeKind::kTemporary);
  ComputeTemporaryIncome(temporary);
  mSyotokuTBL& ordinary = RowA(mSK_SyotokuT::kFormAOrdinaryGroupRow);
  ordinary.TusanMae = RowA(IncomeKind::kSalary).KakuSyotoku + RowA(IncomeKind::kOtherMiscellaneous).KakuSyotoku +
                      dividends.KakuSyotoku;
  ordinary.TusanGo = ordinary.TusanMae;
  temporary.TusanMae = temporary.KakuSyotoku;
  temporary.TusanGo = HalveIfPositive(temporary.TusanMae);
  RowA(mSK_SyotokuT::kFormATotalRow).Syotoku = ordinary.TusanGo + temporary.TusanGo;
  RefreshIncomeTotalsA();
}

void ComputeBusinessTypeMiscellaneous(mSyotokuTBL& row) {
  row.Sasihiki = row.Syunyu - row.Keihi;
  row.KakuSyotoku = row.Sasihiki;
}

}  // namespace

void CalculateA() {
  Long code = 0;
  mSyotokuTBL& salary = RowA(IncomeKind::kSalary);
  salary.KakuSyotoku = KyuyoSyotokuFor(salary, code);
  mSyotokuTBL& pensions = RowA(IncomeKind::kPublicPensions);
  pensions.KakuSyotoku = kZero;
  ComputeBusinessTypeMiscellaneous(RowA(IncomeKind::kBusinessMiscellaneous));
  FormATotals();
  Head().Rsv5 = Head().GoukeiSyotoku;
  const Currency pension = NenkinSyotokuFor(pensions.Syunyu, Head().Rsv5);
  pensions.KakuSyotoku = pension;
  if (pension > kZero) {
    ApplySecondAdjustment(salary.KakuSyotoku, pension, code);
    FormATotals();
  }
  income_inputs::WriteAdjustmentCode(false, code);
  mSK_SyotokuT::SetOptionBit(mSK_SyotokuT::kOptPrtLineOver, false);
}

void RefreshIncomeTotalsA() {
  const Currency total = Head().Taisyoku + RowA(mSK_SyotokuT::kFormATotalRow).Syotoku;
  Head().GoukeiSyotoku = total;
  Head().SouSyotokuTou = total;
}

// ---- Form B ----

namespace {

// Capital gains: receipts less expenses, the internal offset (unless the
// third table or the loss schedule holds it) and the special deduction.
void ComputeCapitalGains() {
  mSyotokuTBL& shortRow = RowB(IncomeKind::kShortTermCapitalGains);
  mSyotokuTBL& longRow = RowB(IncomeKind::kLongTermCapitalGains);
  shortRow.Sasihiki = shortRow.Syunyu - shortRow.Keihi;
  longRow.Sasihiki = longRow.Syunyu - longRow.Keihi;
  Currency s = shortRow.Sasihiki;
  Currency l = longRow.Sasihiki;
  if (income_inputs::HasThirdTable() || income_inputs::HasLossSchedule()) {
    s = shortRow.JyotoTusan;
    l = longRow.JyotoTusan;
  } else {
    OffsetPair(s, l);
    shortRow.JyotoTusan = s;
    longRow.JyotoTusan = l;
  }
  if (!mSK_SyotokuT::OptionSet(mSK_SyotokuT::kOptSogoTokuKojyoTokurei)) {
    const CapitalGainsDeductions d = CapitalGainsSpecialDeductions(s, l);
    shortRow.JyotoKojyo = d.shortTerm;
    longRow.JyotoKojyo = d.longTerm;
  }
  shortRow.KakuSyotoku = s - shortRow.JyotoKojyo;
  longRow.KakuSyotoku = l - longRow.JyotoKojyo;
}

Currency OrdinaryIncomeBeforeOffset() {
  Currency total;
  for (Long kind : {IncomeKind::kBusiness, IncomeKind::kAgriculture, IncomeKind::kRealEstate, IncomeKind::kInterest,
                    IncomeKind::kDividends, IncomeKind::kSalary, IncomeKind::kOtherMiscellaneous}) {
    total += RowB(kind).KakuSyotoku;
  }
  return total + LandDebtAddition(RowB(IncomeKind::kRealEstate).KakuSyotoku, Head().FusaiRisi);
}

void FormBTotals() {
  ComputeMiscellaneousTotal(RowB);
  ComputeCapitalGains();
  mSyotokuTBL& ordinary = RowB(mSK_SyotokuT::kOrdinaryGroupRow);
  mSyotokuTBL& shortTerm = RowB(IncomeKind::kShortTermCapitalGains);
  mSyotokuTBL& longTerm = RowB(IncomeKind::kLongTermCapitalGains);
  mSyotokuTBL& temporary = RowB(IncomeKind::kTemporary);
  ComputeTemporaryIncome(temporary);
  ordinary.TusanMae = OrdinaryIncomeBeforeOffset();
  for (mSyotokuTBL* row : {&shortTerm, &longTerm, &temporary}) row->TusanMae = row->KakuSyotoku;
  mSonekiTsusanT::OffsetIncomeSummary();
  ordinary.KojyoMae = ordinary.TusanGo;
  shortTerm.KojyoMae = shortTerm.TusanGo;
  temporary.KojyoMae = HalveIfPositive(longTerm.TusanGo + temporary.TusanGo);
  mSyotokuTBL& comprehensive = RowB(mSK_SyotokuT::kComprehensiveRow);
  comprehensive.KojyoMae = ordinary.KojyoMae + shortTerm.KojyoMae + temporary.KojyoMae;
  comprehensive.Syotoku = comprehensive.KojyoMae - comprehensive.KurikosiKojyo;
  RefreshIncomeTotalsB();
}

}  // namespace

void CalculateB() {
  Long code = 0;
  mSyotokuTBL& interest = RowB(IncomeKind::kInterest);
  interest.KakuSyotoku = interest.Syunyu;
  mSyotokuTBL& dividends = RowB(IncomeKind::kDividends);
  dividends.Sasihiki = PositivePart(dividends.Syunyu - dividends.Keihi);
  dividends.KakuSyotoku = dividends.Sasihiki;
  mSyotokuTBL& salary = RowB(IncomeKind::kSalary);
  salary.KakuSyotoku = KyuyoSyotokuFor(salary, code);
  mSyotokuTBL& pensions = RowB(IncomeKind::kPublicPensions);
  pensions.KakuSyotoku = kZero;
  ComputeBusinessTypeMiscellaneous(RowB(IncomeKind::kBusinessMiscellaneous));
  Head().Rsv5 = Currency(-1);
  FormBTotals();
  Head().Rsv5 = Head().GoukeiSyotoku;
  const Currency pension = NenkinSyotokuFor(pensions.Syunyu, Head().Rsv5);
  pensions.KakuSyotoku = pension;
  if (pension > kZero) ApplySecondAdjustment(salary.KakuSyotoku, pension, code);
  income_inputs::WriteAdjustmentCode(true, code);
  FormBTotals();
  mSK_SyotokuT::SetOptionBit(mSK_SyotokuT::kOptPrtLineOver, false);
}

namespace {

Currency PositiveThirdRow(Long n) { return PositivePart(income_inputs::ThirdTableRow(n)); }

void RefreshWithThirdTable() {
  mSyotokuHeadTBL& head = Head();
  Currency special;
  ResumeNext("mZeiSyotoku.RefreshWithThirdTable", [&] {
    CSK_BunriSyotokuT lines;
    special = PositivePart(lines.Tokubetsu(1)) + PositivePart(lines.Tokubetsu(2));
  });
  if (!mSK_SyotokuT::OptionSet(mSK_SyotokuT::kOptBunriKojyoInput)) {
    ResumeNext("mZeiSyotoku.RefreshWithThirdTable", [&] {
      const layout::ThirdTableRowMap& third = layout::kThirdTableMap;
      Currency incomes;
      for (Long n = third.firstIncome; n <= third.lastIncome; ++n) incomes += PositiveThirdRow(n);
      const Currency carried = income_inputs::FormBRow(layout::FormB::kLossCarriedForward);
      const Currency deducted = RowB(mSK_SyotokuT::kComprehensiveRow).KurikosiKojyo;
      const Currency k = carried > deducted ? carried - deducted : kZero;
      head.BunriGokeiKojyoMae = incomes + special + k;
    });
  }
  if (!mSK_SyotokuT::OptionSet(mSK_SyotokuT::kOptBunriInput)) {
    ResumeNext("mZeiSyotoku.RefreshWithThirdTable", [&] {
      namespace T = layout::ThirdTable;
      Currency x;
      for (Long n : {T::kShortGeneralIncome, T::kShortReducedIncome, T::kLongGeneralIncome, T::kLongSpecifiedIncome,
                     T::kLongLightIncome, T::kForestIncome, T::kRetirementIncome}) {
        x += PositiveThirdRow(n);
      }
      Currency stocks = PositiveThirdRow(T::kUnlistedStockIncome);
      const Currency listed = income_inputs::ThirdTableRow(T::kListedStockIncome);
      const Currency listedLoss = income_inputs::ThirdTableRow(T::kStockLossDeducted);
      if (listed > kZero && listed >= listedLoss) stocks += listed - listedLoss;
      const Currency dividends =
          PositivePart(PositiveThirdRow(T::kListedDividendIncome) - income_inputs::ThirdTableRow(T::kDividendLossDeducted));
      const Currency futures =
          PositivePart(PositiveThirdRow(T::kFuturesIncome) - income_inputs::ThirdTableRow(T::kFuturesLossDeducted));
      // After the special deductions: the base of the medical floor, the
      // donation limit and the casualty loss (総所得金額等) takes them off,
      // while the total income (合計所得金額) above counts them.
      head.BunriGokeiSyotoku = x + stocks + dividends + futures;
    });
  }
  const mSyotokuTBL& comprehensive = RowB(mSK_SyotokuT::kComprehensiveRow);
  ResumeNext("mZeiSyotoku.RefreshWithThirdTable", [&] { head.GoukeiSyotoku = head.BunriGokeiKojyoMae + PositivePart(comprehensive.KojyoMae); });
  ResumeNext("mZeiSyotoku.RefreshWithThirdTable", [&] { head.SouSyotokuTou = head.BunriGokeiSyotoku + PositivePart(comprehensive.Syotoku); });
}

void RefreshWithLossSchedule() {
  mSyotokuHeadTBL& head = Head();
  head.BunriGokeiKojyoMae = kZero;
  head.BunriGokeiSyotoku = kZero;
  ResumeNext("mZeiSyotoku.RefreshWithLossSchedule", [&] {
    const links::LossScheduleFigures figures = links::LossSchedule().Ask();
    head.GoukeiSyotoku = figures.totalIncome;
    head.SouSyotokuTou = figures.totalAfterCarried;
  });
}

void RefreshComprehensiveOnly() {
  mSyotokuHeadTBL& head = Head();
  ResumeNext("mZeiSyotoku.RefreshComprehensiveOnly", [&] {
    head.BunriGokeiKojyoMae = kZero;
    head.BunriGokeiSyotoku = kZero;
  });
  const mSyotokuTBL& comprehensive = RowB(mSK_SyotokuT::kComprehensiveRow);
  ResumeNext("mZeiSyotoku.RefreshComprehensiveOnly", [&] { head.GoukeiSyotoku = PositivePart(head.Taisyoku + comprehensive.KojyoMae); });
  ResumeNext("mZeiSyotoku.RefreshComprehensiveOnly", [&] { head.SouSyotokuTou = PositivePart(head.Taisyoku + comprehensive.Syotoku); });
}

}  // namespace

void RefreshIncomeTotalsB() {
  if (income_inputs::HasThirdTable()) {
    RefreshWithThirdTable();
  } else if (income_inputs::HasLossSchedule() && Head().Rsv5 != Currency(-1)) {
    RefreshWithLossSchedule();
  } else {
    RefreshComprehensiveOnly();
  }
}

void RefreshIncomeTotals(bool isFormB) {
  if (isFormB) {
    RefreshIncomeTotalsB();
  } else {
    RefreshIncomeTotalsA();
  }
}

}  // namespace rudoru21::mZeiSyotoku
