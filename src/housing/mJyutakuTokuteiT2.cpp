#include "housing/mJyutakuTokuteiT2.h"

namespace rudoru21::mJyutakuTokuteiT2 {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mJyutakuTokuteiT2
