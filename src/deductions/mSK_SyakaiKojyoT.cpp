#include "deductions/mSK_SyakaiKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_SyakaiKojyoT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mSK_SyakaiKojyoT
