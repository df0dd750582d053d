#include "deductions/mSK_HaigusyaKojyoT.h"

namespace rudoru21::mSK_HaigusyaKojyoT {

mHaigusyaKojyoTBL& Current() {
  static mHaigusyaKojyoTBL record;
  return record;
}

}  // namespace rudoru21::mSK_HaigusyaKojyoT
