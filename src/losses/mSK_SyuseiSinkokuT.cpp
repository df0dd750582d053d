#include "losses/mSK_SyuseiSinkokuT.h"

#include "core/ReturnState.h"
#include "frame/ResumeNext.h"
#include "taxcalc/mZei.h"

namespace rudoru21::mSK_SyuseiSinkokuT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

Long LastSyuseiNo() {
  const State& s = Data();
  if (s.SyuseiCnt < 1 || s.SyuseiCnt > kSyuseiMaxCnt) return 0;
  return s.slots[static_cast<std::size_t>(s.SyuseiCnt)].SyuseiNo;
}

bool IsSyuseiEditable() { return LastSyuseiNo() == Data().SyuseiNo; }

void StoreIncreases(Long, Currency, Currency) { NotBuilt("CSK_SyuseiSinkokuT.StoreIncreases"); }

void FollowNewFigures(Currency declaredTax, Currency amountToPay, Currency refund) {
  State& amended = Data();
  const mZei::AmendedRowMap& am = mZei::AmendedRowsMap();
  auto amendedRow = [&](Long row) -> mSK_SyuseiSinkokuTBL& {
    return amended.rows.at(static_cast<std::size_t>(row) - 1);
  };
  ResumeNext("CSK_SyuseiSinkokuT.TaxTotal", [&] {
    Currency total;
    for (Long row = am.firstTax; row <= am.lastTax; ++row) total += amendedRow(row).Kingaku;
    amendedRow(am.taxTotal).Kingaku = total;
  });
  const mZei::AmendedIncreases inc = mZei::AmendedIncreasesFor(
      declaredTax, amountToPay, refund, amended.prevDeclaredTax, amended.prevAmountToPay, amended.prevRefund);
  if (IsSyuseiEditable()) {
    ResumeNext("CSK_SyuseiSinkokuT.Increases", [&] {
      amendedRow(am.declaredTaxIncrease).Kingaku = inc.declaredTax;
      amendedRow(am.thirdPeriodIncrease).Kingaku = inc.thirdPeriod;
    });
  }
  StoreIncreases(LastSyuseiNo(), inc.declaredTax, inc.thirdPeriod);
}

}  // namespace rudoru21::mSK_SyuseiSinkokuT
