#include "deductions/mSK_KifukinKojyoT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_KifukinKojyoT {

mKifukinKojyoTBL& Current() {
  static ReturnStateOf<mKifukinKojyoTBL> record;
  return *record;
}

}  // namespace rudoru21::mSK_KifukinKojyoT
