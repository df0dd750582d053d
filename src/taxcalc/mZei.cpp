// The first-table computation of the return (form A and form B) and the
// third-table path, over the form rows held in memory.
#include "taxcalc/mZei.h"

#include <exception>
#include <initializer_list>
#include <span>
#include <utility>

#include "core/RuntimeError.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "income/mSK_SyotokuT.h"
#include "taxcalc/TaxTables2021.h"
#include "taxcalc/mZeiSyotoku.h"
#include "taxpayers/CKumiaiT.h"
#include "frame/ResumeNext.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::mZei {
namespace {

constexpr std::int64_t kRateScale = 10000;  // rates of the tables are in 1/10,000

Currency Yen(std::int64_t v) { return Currency(v); }

// a × rate (1/10,000) to whole yen, fractions dropped toward zero.
Currency RateOf(Currency a, std::int64_t rate) { return ApplyRate(a, rate, kRateScale, Rounding::TowardZero); }

// Σ amount × rate (rates in 1/10,000) rounded up to a whole yen, formed exactly.
Currency RatedSumRoundedUp(std::initializer_list<std::pair<Currency, std::int64_t>> terms) {
  __int128 sum = 0;  // in 1/10,000 yen × 1/10,000
  for (const auto& [amount, rate] : terms) sum += static_cast<__int128>(amount.Raw()) * rate;
  const __int128 perYen = static_cast<__int128>(Currency::kScale) * kRateScale;
  __int128 yen = sum / perYen;
  if (sum % perYen != 0 && sum > 0) ++yen;
  return Currency(static_cast<std::int64_t>(yen));
}

// "R is taken from x": what remains of part x once the unabsorbed deductions r
// have been taken from it; r keeps what x could not absorb. A part below 0
// absorbs nothing.
Currency TakeFrom(Currency x, Currency& r) {
  const Currency rest = Max(x, 0) - r;
  if (rest >= 0) {
    r = 0;
    return rest;
  }
  r = -rest;
  return 0;
}

// A part of the long-term gains taxed at the reduced rate up to `limit` and at
// the excess rate above it.
Currency ReducedRateTax(Currency part, std::int64_t limit) {
  if (part <= Yen(limit)) return RateOf(part, tax2021::kLongTermReducedRate);
  return RateOf(Yen(limit), tax2021::kLongTermReducedRate) + RateOf(part - Yen(limit), tax2021::kLongTermExcessRate);
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules

// Fix(T x rate) - subtraction, the product T x rate formed as a money value
// (half to even at 1/10,000 yen) before its fraction of a yen is dropped.
Currency TaxOnTaxable(Currency taxable) {
  static_assert(kRateScale == Currency::kScale, "rates are money values");
  if (taxable < 0) return 0;
  for (const tax2021::RateLine& line : tax2021::kIncomeTaxRates) {
    if (line.below == 0 || taxable < Yen(line.below)) {
      return Fix(taxable * Currency::FromRaw(line.rate)) - Yen(line.subtraction);
    }
  }
  return 0;  // unreachable: the last line has no bound
}

Currency BasicDeductionFor(Currency totalIncome) {
  for (const tax2021::BasicDeductionBand& band : tax2021::kBasicDeductionBands) {
    if (totalIncome <= Yen(band.incomeAtMost)) return Yen(band.deduction);
  }
  return Yen(tax2021::kBasicDeductionAboveBands);
}

Currency TruncateToThousand(Currency amount) { return FixToUnit(amount, tax2021::kTaxableIncomeUnit); }

Currency TaxableIncomeFor(Currency totalIncome, Currency deductions) {
  return TruncateToThousand(Max(totalIncome - deductions, 0));
}

Currency ReconstructionTaxFor(Currency baseTax) {
  return ApplyRate(baseTax, tax2021::kReconstructionRateNum, tax2021::kReconstructionRateDen, Rounding::TowardZero);
}

Currency DividendCreditFor(Currency dividends, Currency taxable, bool flatRate) {
  if (flatRate) return Max(RatedSumRoundedUp({{dividends, tax2021::kDividendCreditFullRate}}), 0);
  const Currency excess = Max(taxable - Yen(tax2021::kDividendCreditReducedAbove), 0);
  const Currency fullRatePart = Max(dividends - excess, 0);
  const Currency reducedRatePart = Max(dividends - fullRatePart, 0);
  return RatedSumRoundedUp({{fullRatePart, tax2021::kDividendCreditFullRate},
                            {reducedRatePart, tax2021::kDividendCreditReducedRate}});
}

Settlement SettleTax(Currency tax, Currency foreignTaxCredit, Currency withholding,
                     std::optional<Currency> prepaidTax, Currency deferred) {
  Settlement s;
  Currency d = tax - foreignTaxCredit - withholding;
  if (prepaidTax) {
    if (d > 0) d = FixToUnit(d, tax2021::kTaxPayableUnit);
    s.declaredTax = d;
    d -= *prepaidTax;
  }
  if (d > 0) {
    s.amountToPay = FixToUnit(d, tax2021::kTaxPayableUnit);
  } else if (d < 0) {
    s.refund = -d;
  }
  // A deferral is at most half the tax to pay; a negative one means nothing.
  const bool deferralAllowed = deferred >= 0 && deferred <= DivideToYen(s.amountToPay, 2, Rounding::TowardZero);
  s.deferred = deferralAllowed ? deferred : Currency();
  if (s.amountToPay <= 0) {
    s.deferred = 0;
    s.paidByDueDate = 0;
  } else {
    s.paidByDueDate = s.deferred != 0 ? s.amountToPay - s.deferred : Currency();
  }
  return s;
}

ThirdTableTaxableParts ThirdTableTaxablePartsOf(Currency comprehensiveIncome, Currency deductions,
                                                const ThirdTableIncomes& in) {
  const auto& t = in.income;  // t[n - 12] is T-n
  Currency r = Max(deductions, 0);
  ThirdTableTaxableParts p;

  p.comprehensive = TruncateToThousand(TakeFrom(Max(comprehensiveIncome, 0), r));

  Currency general = t[0], reduced = t[1];  // short-term land
  if (general < 0 || reduced < 0) {
    general = Max(general + reduced, 0);
    reduced = 0;
  }
  p.shortGeneral = TruncateToThousand(TakeFrom(general, r));
  p.shortReduced = TruncateToThousand(TakeFrom(reduced, r));

  Currency longGeneral = t[2], longSpecified = t[3], longLight = t[4];
  if (longGeneral < 0 || longSpecified < 0 || longLight < 0) {
    longGeneral = Max(longGeneral + longSpecified + longLight, 0);
    longSpecified = 0;
    longLight = 0;
  }
  p.longGeneral = TruncateToThousand(TakeFrom(longGeneral, r));
  p.longSpecified = TruncateToThousand(TakeFrom(longSpecified, r));
  p.longLight = TruncateToThousand(TakeFrom(longLight, r));

  const Currency unlisted = Max(t[5], 0);
  const Currency listed = Max(Max(t[6], 0) - in.stockLossDeducted, 0);
  p.unlistedStock = TruncateToThousand(TakeFrom(unlisted, r));
  p.listedStock = TruncateToThousand(TakeFrom(listed, r));

  p.listedDividends = TruncateToThousand(TakeFrom(Max(t[7] - in.dividendLossDeducted, 0), r));
  p.futures = TruncateToThousand(TakeFrom(Max(t[8] - in.futuresLossDeducted, 0), r));
  p.forest = TruncateToThousand(TakeFrom(t[9], r));
  p.retirement = TruncateToThousand(TakeFrom(t[10], r));
  return p;
}

std::array<Currency, 8> ThirdTableTaxableIncomes(Currency comprehensiveIncome, Currency deductions,
                                                 const ThirdTableIncomes& in) {
  const ThirdTableTaxableParts p = ThirdTableTaxablePartsOf(comprehensiveIncome, deductions, in);
  return {p.comprehensive,
          p.shortGeneral + p.shortReduced,
          p.longGeneral + p.longSpecified + p.longLight,
          p.unlistedStock + p.listedStock,
          p.listedDividends,
          p.futures,
          p.forest,
          p.retirement};
}

ScreenThirdTableTaxes ScreenThirdTableTaxesOf(const ThirdTableTaxableParts& p) {
  ScreenThirdTableTaxes t;
  t.shortTerm = RateOf(p.shortGeneral, tax2021::kShortTermGeneralRate) + RateOf(p.shortReduced, tax2021::kShortTermReducedRate);
  t.stocks = RateOf(p.unlistedStock + p.listedStock, tax2021::kStockRate);
  t.futures = RateOf(p.futures, tax2021::kFuturesRate);
  const Currency fifth = DivideToYen(p.forest, tax2021::kForestDivisor, Rounding::TowardZero);
  t.forest = TaxOnTaxable(fifth) * Currency(tax2021::kForestDivisor);
  t.retirement = TaxOnTaxable(p.retirement);
  return t;
}

Currency LongTermCapitalGainsTax(Currency comprehensiveIncome, Currency deductions, const ThirdTableIncomes& in) {
  const auto& t = in.income;
  // What the comprehensive income leaves of the deductions; negative while
  // deductions remain to be absorbed by the short-term and long-term gains.
  Currency w = Max(comprehensiveIncome, 0) - deductions;
  if (w < 0) w = w + t[0] + t[1];
  std::array<Currency, 3> parts = {t[2], t[3], t[4]};  // general, specified, light
  for (Currency& p : parts) {
    if (p > 0 && w < 0) {
      w += p;
      p = Max(w, 0);
    }
    p = TruncateToThousand(p);
  }
  Currency tax;
  if (parts[0] > 0) tax += RateOf(parts[0], tax2021::kLongTermGeneralRate);
  if (parts[1] > 0) tax += ReducedRateTax(parts[1], tax2021::kLongTermSpecifiedLimit);
  if (parts[2] > 0) tax += ReducedRateTax(parts[2], tax2021::kLongTermLightLimit);
  return tax;
}

Currency ListedDividendTax(Currency taxable) { return RateOf(taxable, tax2021::kListedDividendRate); }

AmendedIncreases AmendedIncreasesFor(Currency declaredTax, Currency amountToPay, Currency refund,
                                     Currency prevDeclaredTax, Currency prevAmountToPay, Currency prevRefund) {
  AmendedIncreases inc;
  inc.declaredTax = declaredTax - prevDeclaredTax;
  const Currency prevThirdPeriod = prevAmountToPay != 0 ? prevAmountToPay : -prevRefund;
  const Currency thirdPeriod = amountToPay != 0 ? amountToPay : -refund;
  inc.thirdPeriod = FixToUnit(thirdPeriod - prevThirdPeriod, tax2021::kTaxPayableUnit);
  return inc;
}

// ---------------------------------------------------------------------------
// The computation over the rows

namespace {

// One table of form rows addressed by 1-based row number. A row outside the
// table raises "subscript out of range", which stops the computation.
class FormRows {
 public:
  template <std::size_t N>
  explicit FormRows(std::array<mSinkokuTBL, N>& rows) : rows_(rows) {}

  Currency Get(Long row) const { return At(row).Kingaku; }
  bool Fixed(Long row) const { return At(row).AutoCount != 0; }
  void Put(Long row, Currency value) { At(row).Kingaku = value; }
  // Steps marked "kept if hand-fixed" leave a row entered by hand alone.
  void PutUnlessFixed(Long row, Currency value) {
    if (!Fixed(row)) Put(row, value);
  }
  Currency Sum(Long first, Long last) const {
    Currency sum;
    for (Long row = first; row <= last; ++row) sum += Get(row);
    return sum;
  }

 private:
  mSinkokuTBL& At(Long row) const {
    if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) {
      throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
    }
    return rows_[static_cast<std::size_t>(row) - 1];
  }

  std::span<mSinkokuTBL> rows_;
};

FormRows FormARows() { return FormRows(mSK_SinkokusyoT::Data().formA); }
FormRows FormBRows() { return FormRows(mSK_SinkokusyoT::Data().formB); }
FormRows ThirdRows() { return FormRows(mSK_SinkokusyoT::Data().third); }

// Nesting of the computation. A row written by a schedule inside a run
// starts a nested run; the nesting ends because only changed amounts trigger
// a run. The bound only guards the stack against a schedule that would keep
// changing its row.
constexpr int kMaxNesting = 64;
int& Nesting() {
  static int depth = 0;
  return depth;
}

class NestingScope {
 public:
  NestingScope() { ++Nesting(); }
  ~NestingScope() { --Nesting(); }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
};

ComputationRuns& Runs() {
  static ComputationRuns runs;
  return runs;
}

template <typename F>
void RunComputation(bool withIncomes, F&& compute) {
  if (Nesting() >= kMaxNesting) return;
  NestingScope scope;
  ++Runs().total;
  if (withIncomes) ++Runs().withIncomes;
  // The computation stops at its first error; the rows keep what it wrote.
  ResumeNext(withIncomes ? "mZei.ComputeWithIncomes" : "mZei.Compute", compute);
}

void RefreshIncomes(bool formB) {
  mZeiSyotoku::RefreshIncomeTotals(formB);
  mSK_SyotokuT::ReflectIncomeDependents();
}

void ComputeDeductionTotals(FormRows& rows, const FormRowMap& m) {
  rows.Put(m.basicDeduction(), BasicDeductionFor(mSK_SyotokuT::Head().GoukeiSyotoku));
  rows.PutUnlessFixed(m.deductionSubtotal(), Max(rows.Sum(m.firstDeduction, m.basicDeduction()), 0));
  rows.PutUnlessFixed(m.totalDeductions, Max(rows.Sum(m.deductionSubtotal(), m.totalDeductions - 1), 0));
}

void ComputeTaxOnTaxable(FormRows& rows, const FormRowMap& m) {
  rows.PutUnlessFixed(m.taxableIncome, TaxableIncomeFor(rows.Get(m.totalIncome), rows.Get(m.totalDeductions)));
  rows.PutUnlessFixed(m.taxOnTaxable, TaxOnTaxable(rows.Get(m.taxableIncome)));
}

// The donation credits are capped by the tax; their schedule writes the
// credit row (RowId::kPoliticalDonationCredit) itself, which may start a nested run.
void ComputePoliticalDonationCredit(Currency incomeTax) { links::IncomeTaxForCredits().CallEach(incomeTax); }

void ComputeDividendCredit(FormRows& rows, const FormRowMap& m, Currency taxable) {
  ResumeNext("mZei.ComputeDividendCredit", [&] {
    const Currency credit = DividendCreditFor(rows.Get(m.dividendIncome), taxable, mDeclarationT::IsSonsituType());
    rows.PutUnlessFixed(m.dividendCredit, credit);
  });
}

// Certified housing, seismic retrofit and specified renovation credits share
// one row, which their sum overwrites; a credit that cannot be read adds
// nothing. While none of them is connected the row keeps what it holds.
void ComposeHousingCredits(FormRows& rows, const FormRowMap& m) {
  const auto& credits = links::HousingCredits();
  if (credits.HasHandlers()) rows.Put(m.housingRetrofitCredit, credits.Sum());
}

void RecordRefundOrPayment(const Settlement& s) {
  CKumiaiT taxpayer;
  if (s.refund != 0) {
    taxpayer.SetIsKanpuType(true);
  } else {
    taxpayer.SetIsNozeiType(true);
  }
}

// From the housing credits to the amount to pay or the refund, the deferral
// and, on form B in amended-return mode, the amended-return increases.
void ComputeFromHousingCredits(FormRows& rows, const FormRowMap& m, bool formB) {
  ComposeHousingCredits(rows, m);
  const Currency credits = rows.Sum(m.dividendCredit, m.housingRetrofitCredit);
  rows.PutUnlessFixed(m.netTax, Max(rows.Get(m.taxOnTaxable) - credits, 0));
  rows.PutUnlessFixed(m.baseTax, Max(rows.Get(m.netTax) - rows.Get(m.disasterReduction), 0));
  rows.PutUnlessFixed(m.reconstructionTax(), ReconstructionTaxFor(rows.Get(m.baseTax)));
  rows.PutUnlessFixed(m.incomeAndReconstructionTax(), rows.Get(m.baseTax) + rows.Get(m.reconstructionTax()));

  const std::optional<Currency> prepaid = formB ? std::optional<Currency>(rows.Get(m.prepaidTax())) : std::nullopt;
  const Settlement s = SettleTax(rows.Get(m.incomeAndReconstructionTax()), rows.Get(m.foreignTaxCredit),
                                 rows.Get(m.withholding()), prepaid, rows.Get(m.deferred));
  if (formB) rows.Put(m.declaredTax(), s.declaredTax);
  rows.Put(m.amountToPay(), s.amountToPay);
  rows.Put(m.refund, s.refund);
  RecordRefundOrPayment(s);
  rows.Put(m.deferred, s.deferred);
  rows.Put(m.paidByDueDate, s.paidByDueDate);

  if (formB && CKumiaiT().IsSyuseiMode()) {
    links::AmendedReturnFollows().CallEach(rows.Get(m.declaredTax()), rows.Get(m.amountToPay()), rows.Get(m.refund));
  }
}

ThirdTableIncomes ThirdTableIncomesOf(const FormRows& third, const ThirdTableRowMap& tm) {
  ThirdTableIncomes in;
  for (std::size_t i = 0; i < in.income.size(); ++i) in.income[i] = third.Get(tm.firstIncome + static_cast<Long>(i));
  in.stockLossDeducted = third.Get(tm.stockLossDeducted);
  in.dividendLossDeducted = third.Get(layout::ThirdTable::kDividendLossDeducted);
  in.futuresLossDeducted = third.Get(layout::ThirdTable::kFuturesLossDeducted);
  return in;
}

}  // namespace

ThirdTableIncomes CurrentThirdTableIncomes() { return ThirdTableIncomesOf(ThirdRows(), ThirdRowMap()); }

void ComputeFormA(bool withIncomes) {
  if (withIncomes) RefreshIncomes(false);
  const FormRowMap& m = FormARowMap();
  FormRows rows = FormARows();
  ComputeDeductionTotals(rows, m);
  ComputeTaxOnTaxable(rows, m);
  ComputePoliticalDonationCredit(rows.Get(m.taxOnTaxable));
  ComputeDividendCredit(rows, m, rows.Get(m.taxableIncome));
  ComputeFromHousingCredits(rows, m, false);
}

void ComputeFormB(bool withIncomes) {
  if (withIncomes) RefreshIncomes(true);
  const FormRowMap& m = FormBRowMap();
  FormRows rows = FormBRows();
  ComputeDeductionTotals(rows, m);
  if (mDeclarationT::IsBunri()) {
    rows.PutUnlessFixed(m.taxableIncome, 0);
    ComputeThirdTable();
    return;
  }
  ComputeTaxOnTaxable(rows, m);
  ComputePoliticalDonationCredit(rows.Get(m.taxOnTaxable));
  ComputeDividendCredit(rows, m, rows.Get(m.taxableIncome));
  ComputeFromHousingCredits(rows, m, true);
}

void ComputeThirdTable() {
  const FormRowMap& m = FormBRowMap();
  const ThirdTableRowMap& tm = ThirdRowMap();
  FormRows b = FormBRows();
  FormRows third = ThirdRows();

  const Currency comprehensive = b.Get(m.totalIncome);
  const Currency deductions = b.Get(m.totalDeductions);
  const ThirdTableIncomes incomes = ThirdTableIncomesOf(third, tm);
  const std::array<Currency, 8> taxable = ThirdTableTaxableIncomes(comprehensive, deductions, incomes);
  for (std::size_t i = 0; i < taxable.size(); ++i) third.Put(tm.firstTaxable + static_cast<Long>(i), taxable[i]);

  third.Put(layout::ThirdTable::kLongTermTax, LongTermCapitalGainsTax(comprehensive, deductions, incomes));
  third.Put(layout::ThirdTable::kListedDividendTax, ListedDividendTax(third.Get(layout::ThirdTable::kListedDividendTaxable)));
  third.PutUnlessFixed(tm.firstTax, TaxOnTaxable(third.Get(tm.firstTaxable)));
  third.Put(tm.taxTotal, Max(third.Sum(tm.firstTax, tm.lastTax), 0));

  b.PutUnlessFixed(m.taxOnTaxable, third.Get(tm.taxTotal));
  ComputePoliticalDonationCredit(b.Get(m.taxOnTaxable));
  // The line between the credit's two rates is drawn on the taxable incomes
  // from the comprehensive income to futures: forest and retirement income
  // stand outside it.
  const Currency dividendTaxable =
      b.Fixed(m.taxableIncome) ? b.Get(m.taxableIncome) : third.Sum(tm.firstTaxable, layout::ThirdTable::kFuturesTaxable);
  ComputeDividendCredit(b, m, dividendTaxable);
  ComputeFromHousingCredits(b, m, true);
}

const ComputationRuns& RunCounts() { return Runs(); }

void RecalcA(std::optional<Long> iNo) {
  const Long firstDeductionPosition = FormARowMap().firstDeduction - 1;
  const bool withIncomes = !iNo || *iNo < firstDeductionPosition;
  RunComputation(withIncomes, [&] { ComputeFormA(withIncomes); });
}

void RecalcB(std::optional<Long> iNo) {
  const FormRowMap& m = FormBRowMap();
  const bool withIncomes = !iNo || *iNo < m.firstDeduction - 1 || *iNo == m.lossCarriedForward - 1;
  RunComputation(withIncomes, [&] { ComputeFormB(withIncomes); });
}

}  // namespace rudoru21::mZei
