#include "deductions/mIryoKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mIryoKojyoT {

mIryoKojyoTBL& Current() {
  static ReturnStateOf<mIryoKojyoTBL> record;
  return *record;
}

}  // namespace rudoru21::mIryoKojyoT
