#include "income/mSK_BunriSyotokuT.h"

namespace rudoru21::mSK_BunriSyotokuT {

schedule::FixedSlots<mBunriSyotokuTBL, kSlots>& Schedule() {
  static schedule::FixedSlots<mBunriSyotokuTBL, kSlots> s("CSK_BunriSyotokuT",
                                                          {"SK_BunriSyotokuTBL", "GyoNumber"});
  return s;
}

}  // namespace rudoru21::mSK_BunriSyotokuT
