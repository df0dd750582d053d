#include "deductions/mSK_SyokiboKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_SyokiboKojyoT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mSK_SyokiboKojyoT
