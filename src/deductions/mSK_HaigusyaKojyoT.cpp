#include "deductions/mSK_HaigusyaKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_HaigusyaKojyoT {

mHaigusyaKojyoTBL& Current() {
  static ReturnStateOf<mHaigusyaKojyoTBL> record;
  return *record;
}

}  // namespace rudoru21::mSK_HaigusyaKojyoT
