#include "losses/Wiring.h"

#include "losses/CSK_SonsituT.h"
#include "losses/mSK_SyuseiSinkokuT.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::losses {
namespace {

Currency CellAmount(const Variant& cell) {
  if (cell.IsEmpty() || cell.IsNull()) return Currency();
  return cell.ToCurrency();
}

Currency PositivePart(Currency v) { return Max(v, Currency()); }

// Total income from the loss schedule's grids: the comprehensive income of the
// offset grid and the other incomes of the income grid, then the total after
// the loss carry-forward; receipts on the income grid's revenue column.
links::LossScheduleFigures LossScheduleFigures() {
  CSK_SonsituT schedule;
  links::LossScheduleFigures figures;
  figures.totalIncome = PositivePart(CellAmount(schedule.Soneki_2(8, 4)));
  for (Long row : {0, 2, 7, 8, 9, 10}) figures.totalIncome += PositivePart(CellAmount(schedule.Syotoku_1(row, 7)));
  figures.totalAfterCarried = PositivePart(CellAmount(schedule.Kurikosi_4(21, 2)));
  for (Long row : {0, 2, 5, 6, 7, 8, 9}) {
    const Variant cell = schedule.Syotoku_1(row, 3);
    if (!cell.IsEmpty() && cell.IsNumeric() && cell.ToCurrency() > Currency()) figures.hasReceipts = true;
  }
  return figures;
}

}  // namespace

void ConnectLinks() {
  links::LossSchedule().Connect("CSK_SonsituT", LossScheduleFigures);
  links::AmendedReturnFollows().Connect("CSK_SyuseiSinkokuT", mSK_SyuseiSinkokuT::FollowNewFigures);
}

}  // namespace rudoru21::losses
