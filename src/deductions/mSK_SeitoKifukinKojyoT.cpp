#include "deductions/mSK_SeitoKifukinKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_SeitoKifukinKojyoT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mSK_SeitoKifukinKojyoT
