#include "deductions/mSK_ZatsusonRisaiT.h"

namespace rudoru21::mSK_ZatsusonRisaiT {

Slots& Schedule() {
  static Slots certificates("CSK_ZatsusonRisaiT", {"SK_ZatsusonRisaiTBL", "GyoNumber"});
  return certificates;
}

}  // namespace rudoru21::mSK_ZatsusonRisaiT
