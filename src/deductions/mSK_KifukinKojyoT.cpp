#include "deductions/mSK_KifukinKojyoT.h"

namespace rudoru21::mSK_KifukinKojyoT {

mKifukinKojyoTBL& Current() {
  static mKifukinKojyoTBL record;
  return record;
}

}  // namespace rudoru21::mSK_KifukinKojyoT
