#include "deductions/mSK_ZatsusonSaigaiT.h"

namespace rudoru21::mSK_ZatsusonSaigaiT {

Slots& Schedule() {
  static Slots payments("CSK_ZatsusonSaigaiT", {"SK_ZatsusonSaigaiTBL", "GyoNumber"});
  return payments;
}

}  // namespace rudoru21::mSK_ZatsusonSaigaiT
