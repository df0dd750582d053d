#pragma once
#include <array>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {
struct mSyotokuTBL;
}

// The income amount rules: receipts and expenses of the income summary become
// income amounts, and the summary head gets the return-wide totals. The rule
// functions are pure; CalculateA, CalculateB and RefreshIncomeTotals work on
// the income summary's process-wide records.
namespace rudoru21::mZeiSyotoku {

// ---- Salary ----

// Salary income before the income-adjustment deductions, from the salary
// table of the year (U of receipts S).
Currency SalaryTableIncome(Currency receipts);
// The first income-adjustment deduction for receipts S when it applies:
// (S - 8,500,000) / 10 rounded up, at most 150,000; 0 up to 8,500,000.
Currency FirstAdjustmentFor(Currency receipts);

// What decides whether the first income-adjustment deduction applies.
struct SalaryAdjustmentFacts {
  Long taxpayerSyogaiKbn = 0;
  Long spouseSyogaiKbn = 0;
  Currency spouseIncome;
  bool youngOrDisabledDependant = false;
};
bool FirstAdjustmentApplies(const SalaryAdjustmentFacts& facts);

// Salary income of the salary row (Syunyu S, Keihi E). With the
// specific-expenditure rule the income is S - E - A (0 when negative) and E
// is kept; otherwise the row's Keihi becomes the whole deduction S - income.
// Adds 1 to ioCode when the first adjustment is taken.
Currency KyuyoSyotokuFor(mSyotokuTBL& row, bool kyuyoTokutei, bool adjustmentApplies, Long& ioCode);
// The same with the option and the facts read from the current return.
Currency KyuyoSyotokuFor(mSyotokuTBL& row, Long& ioCode);

// The second income-adjustment deduction (salary and pension both present):
// reduces ioSalaryIncome and adds 2 to ioCode when it applies.
void ApplySecondAdjustment(Currency& ioSalaryIncome, Currency pensionIncome, Long& ioCode);

// ---- Public pensions ----

// Band 1..3 of the pension table by the total income other than pensions.
int PensionBandFor(Currency otherIncome);
// Public pension income from receipts R, other income O and the age test.
Currency NenkinSyotokuFor(Currency receipts, Currency otherIncome, bool aged65);
// The same with the taxpayer's age read from the current taxpayer.
Currency NenkinSyotokuFor(Currency receipts, Currency otherIncome);

// ---- Age and dependants ----

// True when birthDay is not later than 1 January of (reportYear - 64); a zero
// birth date counts as 65 or over.
bool IsAged65(Date birthDay, Long reportYear);
// The same for the current taxpayer and report year.
bool IsAged65();

struct DependantFacts {
  Date BirthDay;
  Long SyogaiKbn = 0;
};
// True when a slot has SyogaiKbn above 1 or was born on or after 2 January of
// (reportYear - 22). A report year too small to form that date tests
// disability only.
bool HasYoungOrDisabledDependant(const std::array<DependantFacts, 8>& slots, Long reportYear);
// The same over the current return's dependant slots.
bool HasYoungOrDisabledDependant();

// ---- Real estate, capital gains, temporary income ----

// Real-estate income shown on form B from its KakuSyotoku K and the land-debt
// interest: a loss is reduced by the interest, down to 0.
Currency FudosanSyotokuFor(Currency realEstateIncome, Currency fusaiRisi);
// The same from the income summary's records.
Currency FudosanSyotokuFor();
// The part of a real-estate loss that the land-debt interest adds back to the
// ordinary income (0 unless the income is negative and the interest positive).
Currency LandDebtAddition(Currency realEstateIncome, Currency fusaiRisi);

// Special deductions of comprehensive capital gains: 500,000 shared,
// short-term first; a loss gets none. The income summary and the loss-offset
// engine both take them from here.
struct CapitalGainsDeductions {
  Currency shortTerm;
  Currency longTerm;
};
CapitalGainsDeductions CapitalGainsSpecialDeductions(Currency shortTerm, Currency longTerm);
// Special deduction of temporary income: the lesser of the amount and 500,000.
Currency TemporarySpecialDeduction(Currency amount);
// Temporary income row: Sasihiki := max(Syunyu - Keihi, 0), JyotoKojyo :=
// TemporarySpecialDeduction(Sasihiki), KakuSyotoku := Sasihiki - JyotoKojyo.
void ComputeTemporaryIncome(mSyotokuTBL& row);
// The halving of long-term capital gains and temporary income: Fix(amount / 2)
// when positive, else the amount unchanged.
Currency HalveIfPositive(Currency amount);

// ---- Income from the taxpayer's own work ----

// The incomes that come from the taxpayer's own work (給与所得等 of 所得税法
// 第2条第1項第32号): salary, business and agriculture, business-type
// miscellaneous income, and retirement income.
struct OwnWorkIncome {
  bool entered = false;  // one of those kinds has a receipt or an income
  Currency amount;       // their incomes as the total income counts them, a loss included
};
// Of the current return, from the income summary's rows as last computed
// (form A has no business lines; retirement income is the third table's when
// it is attached).
OwnWorkIncome OwnWorkIncomeOfReturn();

// ---- The income summary's computations ----

// Form A and form B income computations over the income summary's records
// (Calc of the summary chooses by form). Errors pass to the caller.
void CalculateA();
void CalculateB();

// Recomputes the income summary head's GoukeiSyotoku and SouSyotokuTou (and
// for form B with the third table the separately taxed totals) from the
// summary's rows. The tax computation calls it before every full computation.
void RefreshIncomeTotals(bool isFormB);
void RefreshIncomeTotalsA();
void RefreshIncomeTotalsB();

}  // namespace rudoru21::mZeiSyotoku
