#include "housing/mJyutakuTaisinT.h"

namespace rudoru21::mJyutakuTaisinT {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mJyutakuTaisinT
