#include "deductions/mSK_SyokiboKojyoT.h"

namespace rudoru21::mSK_SyokiboKojyoT {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mSK_SyokiboKojyoT
