#pragma once
// What the return record, its form rows and the income calculation ask of the
// schedules above them (frame/Link.h). The schedules connect their handlers
// when the engine is wired; a schedule that is not built has none.
#include "core/Currency.h"
#include "core/Types.h"
#include "frame/Link.h"

namespace rudoru21::links {

// A first-table amount or hand-entry flag changed: the tax computation of
// that form (SType 1 form A, 2 form B) reruns from the row's 0-based position;
// a third-table amount (SType 3) recomputes form B from its incomes.
Link<void(Long sType, Long position)>& FormRowChanged();

// The schedules whose deduction follows the return's total income: each takes
// its total-income base (medical, casualty loss, donations, donation credits).
Link<void(Currency totalIncome)>& GiveTotalIncome();
// Each income-linked schedule recomputes and writes its row, in this order:
// dependants, medical, casualty loss, donations, donation credits, working
// student and disability, spouse, widow and single parent, and the housing
// loan credit, whose conditions read the total income.
Link<void()>& ReflectIncomeLinked();

// The return's CalculateAB: the income summary's Calc, then its Reflect, which
// writes the incomes and runs the tax computation.
Link<void()>& CalculateIncomeAndTax();

// The return's total income as the income summary holds it (SouSyotokuTou).
Link<Currency()>& SummaryTotalIncome();

// The income summary's share of a form change: copy 1 form A to form B, 2
// back; offset 1 computed automatically, 2 cleared for hand entry.
Link<void(Long copy, Long offset)>& SummaryFormChange();

// A deduction entered by hand on form A goes to form B without its schedule:
// the schedule behind row ID `rowID` resets its figures.
Link<void(Long rowID)>& ResetScheduleOfRow();

// The income breakdown's withholding totals, refreshed from its entries.
struct WithholdingTotals {
  Currency allA, allB;          // all withholding tax
  Currency unpaidA, unpaidB;    // of it not yet paid
  Currency otherA, otherB;      // on miscellaneous and temporary income
};
Link<WithholdingTotals()>& BreakdownWithholding();

}  // namespace rudoru21::links
