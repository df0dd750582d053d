#include "housing/mJyutakuTokuteiT2.h"

#include "core/ReturnState.h"

namespace rudoru21::mJyutakuTokuteiT2 {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mJyutakuTokuteiT2
