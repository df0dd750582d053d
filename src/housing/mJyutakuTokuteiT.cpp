#include "housing/mJyutakuTokuteiT.h"

namespace rudoru21::mJyutakuTokuteiT {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mJyutakuTokuteiT
