#include "deductions/mSK_SyokiboKojyoT.h"

namespace rudoru21::mSK_SyokiboKojyoT {

Slots& Schedule() {
  static Slots slots("CSK_SyokiboKojyoT", {"SK_SyokiboKojyoTBL", "GyoNumber"});
  return slots;
}

}  // namespace rudoru21::mSK_SyokiboKojyoT
