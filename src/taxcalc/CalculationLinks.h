#pragma once
// What the tax computation and the income amount rules ask of the schedules
// above them (frame/Link.h). The schedules connect their handlers when the
// engine is wired; a schedule that is not built has none.
#include <array>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "frame/Link.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21::links {

// The donation credits take the income tax that caps them and write their row.
Link<void(Currency incomeTax)>& IncomeTaxForCredits();

// The credits that share the housing credits row (certified long-life
// housing, seismic retrofit, specified renovation); their sum is the row.
// While no handler is connected the row keeps what is entered on it.
Link<Currency()>& HousingCredits();

// On form B in amended-return mode the amendment follows the return's new
// declared tax, amount to pay and refund.
Link<void(Currency declaredTax, Currency amountToPay, Currency refund)>& AmendedReturnFollows();

// The family the income-adjustment deduction of salaries reads.
struct FamilyFacts {
  Long spouseSyogaiKbn = 0;
  Currency spouseIncome;
  std::array<mZeiSyotoku::DependantFacts, 8> dependants{};
};
Link<FamilyFacts()>& Family();

// The loss schedule's figures the income totals read on a loss return.
struct LossScheduleFigures {
  Currency totalIncome;          // total income before the loss carry-forward
  Currency totalAfterCarried;    // total income after it
  bool hasReceipts = false;      // a receipt is entered on its income grid
};
Link<LossScheduleFigures()>& LossSchedule();

}  // namespace rudoru21::links
