#include "deductions/mSK_SyakaiKojyoT.h"

namespace rudoru21::mSK_SyakaiKojyoT {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mSK_SyakaiKojyoT
