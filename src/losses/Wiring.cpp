#include "losses/Wiring.h"

#include "losses/mSK_SonsituT.h"
#include "losses/mSK_SyuseiSinkokuT.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::losses {

void ConnectLinks() {
  links::LossSchedule().Connect("CSK_SonsituT", mSK_SonsituT::TotalsForIncome);
  links::AmendedReturnFollows().Connect("CSK_SyuseiSinkokuT", mSK_SyuseiSinkokuT::FollowNewFigures);
}

}  // namespace rudoru21::losses
