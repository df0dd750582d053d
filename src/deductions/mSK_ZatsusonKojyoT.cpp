#include "deductions/mSK_ZatsusonKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_ZatsusonKojyoT {

mZatsusonKojyoTBL& Current() {
  static ReturnStateOf<mZatsusonKojyoTBL> record;
  return *record;
}

}  // namespace rudoru21::mSK_ZatsusonKojyoT
