#include "deductions/mSK_KafuKojyoT.h"

namespace rudoru21::mSK_KafuKojyoT {

mKafuKojyoTBL& Current() {
  static mKafuKojyoTBL record;
  return record;
}

}  // namespace rudoru21::mSK_KafuKojyoT
