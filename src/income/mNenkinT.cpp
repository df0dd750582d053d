#include "income/mNenkinT.h"

namespace rudoru21::mNenkinT {

schedule::FixedSlots<mNenkinTBL, kSlots>& Schedule() {
  static schedule::FixedSlots<mNenkinTBL, kSlots> pensions("CNenkinT", {"NenkinTBL", "GyoNumber"});
  return pensions;
}

}  // namespace rudoru21::mNenkinT
