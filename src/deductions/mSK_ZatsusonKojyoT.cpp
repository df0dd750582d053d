#include "deductions/mSK_ZatsusonKojyoT.h"

namespace rudoru21::mSK_ZatsusonKojyoT {

mZatsusonKojyoTBL& Current() {
  static mZatsusonKojyoTBL record;
  return record;
}

}  // namespace rudoru21::mSK_ZatsusonKojyoT
