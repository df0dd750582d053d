#include "deductions/mSK_SyakaiKojyoT.h"

namespace rudoru21::mSK_SyakaiKojyoT {

Slots& Schedule() {
  static Slots slots("CSK_SyakaiKojyoT", {"SK_SyakaiKojyoTBL", "GyoNumber"});
  return slots;
}

}  // namespace rudoru21::mSK_SyakaiKojyoT
