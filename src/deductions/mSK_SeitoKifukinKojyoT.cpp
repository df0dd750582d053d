#include "deductions/mSK_SeitoKifukinKojyoT.h"

namespace rudoru21::mSK_SeitoKifukinKojyoT {

mSeitoKifukinKojyoTBL& Current() {
  static mSeitoKifukinKojyoTBL record;
  return record;
}

}  // namespace rudoru21::mSK_SeitoKifukinKojyoT
