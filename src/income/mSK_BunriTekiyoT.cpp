#include "income/mSK_BunriTekiyoT.h"

namespace rudoru21::mSK_BunriTekiyoT {

schedule::FixedSlots<mBunriTekiyoTBL, kSlots>& Schedule() {
  static schedule::FixedSlots<mBunriTekiyoTBL, kSlots> s("CSK_BunriTekiyoT", {"SK_BunriTekiyoTBL", "GyoNumber"});
  return s;
}

}  // namespace rudoru21::mSK_BunriTekiyoT
