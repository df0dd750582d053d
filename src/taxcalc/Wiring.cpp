#include "taxcalc/Wiring.h"

#include "declaration/ReturnLinks.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/StartUpLinks.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mZei.h"

namespace rudoru21::taxcalc {

void ConnectLinks() {
  links::SettingsRead().Connect("mZei.BuildFormTables", mZei::BuildFormTables);
  links::InitialDone().Connect("CZei.Initial", [] { CZei().Initial(); });
  links::FormRowChanged().Connect("mZei.Recalc", [](Long sType, Long position) {
    if (sType == mSK_SinkokusyoT::kSTypeA) {
      mZei::RecalcA(position);
    } else {
      mZei::RecalcB(position);
    }
  });
}

}  // namespace rudoru21::taxcalc
