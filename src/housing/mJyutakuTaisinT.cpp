#include "housing/mJyutakuTaisinT.h"

#include "core/ReturnState.h"

namespace rudoru21::mJyutakuTaisinT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mJyutakuTaisinT
