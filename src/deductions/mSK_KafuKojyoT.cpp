#include "deductions/mSK_KafuKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_KafuKojyoT {

mKafuKojyoTBL& Current() {
  static ReturnStateOf<mKafuKojyoTBL> record;
  return *record;
}

}  // namespace rudoru21::mSK_KafuKojyoT
