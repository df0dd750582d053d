#include "income/Wiring.h"

#include "core/RuntimeError.h"
#include "declaration/ReturnLinks.h"
#include "income/CSK_SyotokuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "income/mSK_SyotokuT.h"

namespace rudoru21::income {
namespace {

void SummaryFormChange(Long copy, Long offset) {
  CSK_SyotokuT summary;
  if (offset == 1) summary.SetAutoCountTusan(1);
  if (offset == 2) summary.ClearTusan();
  if (copy == 1) summary.CopySyotokuAtoB();
  if (copy == 2) summary.CopySyotokuBtoA();
}

// Raises when the entries cannot be read, so that no total of 0 stands in
// for them.
links::WithholdingTotals BreakdownWithholding() {
  CSyotokuUtiwakeT breakdown;
  if (breakdown.ReFresh() != 0) throw RuntimeError(err::kDbGeneric, "the income breakdown cannot be read");
  return {breakdown.GensenA(),     breakdown.GensenB(),     breakdown.GensenMinoA(),
          breakdown.GensenMinoB(), breakdown.GensenItijiA(), breakdown.GensenItijiB()};
}

}  // namespace

void ConnectLinks() {
  links::CalculateIncomeAndTax().Connect("CSK_SyotokuT.CalculateAB", mSK_SyotokuT::CalculateAB);
  links::SummaryTotalIncome().Connect("CSK_SyotokuT", [] { return mSK_SyotokuT::Head().SouSyotokuTou; });
  links::SummaryFormChange().Connect("CSK_SyotokuT", SummaryFormChange);
  links::BreakdownWithholding().Connect("CSyotokuUtiwakeT", BreakdownWithholding);
}

}  // namespace rudoru21::income
