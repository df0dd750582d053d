#include "income/mSK_BunriHaitouT.h"

namespace rudoru21::mSK_BunriHaitouT {

schedule::FixedSlots<mBunriHaitouTBL, kSlots>& Schedule() {
  static schedule::FixedSlots<mBunriHaitouTBL, kSlots> s("CSK_BunriHaitouT", {"SK_BunriHaitouTBL", "GyoNumber"});
  return s;
}

}  // namespace rudoru21::mSK_BunriHaitouT
