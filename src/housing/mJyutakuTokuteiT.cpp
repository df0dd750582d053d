#include "housing/mJyutakuTokuteiT.h"

#include "core/ReturnState.h"

namespace rudoru21::mJyutakuTokuteiT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mJyutakuTokuteiT
