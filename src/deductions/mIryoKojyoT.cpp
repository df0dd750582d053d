#include "deductions/mIryoKojyoT.h"

namespace rudoru21::mIryoKojyoT {

mIryoKojyoTBL& Current() {
  static mIryoKojyoTBL record;
  return record;
}

}  // namespace rudoru21::mIryoKojyoT
