#include "declaration/ReturnLinks.h"

namespace rudoru21::links {

Link<void(Long, Long)>& FormRowChanged() {
  static Link<void(Long, Long)> link("FormRowChanged");
  return link;
}

Link<void(Currency)>& GiveTotalIncome() {
  static Link<void(Currency)> link("GiveTotalIncome");
  return link;
}

Link<void()>& ReflectIncomeLinked() {
  static Link<void()> link("ReflectIncomeLinked");
  return link;
}

Link<void()>& CalculateIncomeAndTax() {
  static Link<void()> link("CalculateIncomeAndTax");
  return link;
}

Link<Currency()>& SummaryTotalIncome() {
  static Link<Currency()> link("SummaryTotalIncome");
  return link;
}

Link<void(Long, Long)>& SummaryFormChange() {
  static Link<void(Long, Long)> link("SummaryFormChange");
  return link;
}

Link<void(Long)>& ResetScheduleOfRow() {
  static Link<void(Long)> link("ResetScheduleOfRow");
  return link;
}

Link<WithholdingTotals()>& BreakdownWithholding() {
  static Link<WithholdingTotals()> link("BreakdownWithholding");
  return link;
}

}  // namespace rudoru21::links
