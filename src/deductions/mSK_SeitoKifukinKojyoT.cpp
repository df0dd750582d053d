#include "deductions/mSK_SeitoKifukinKojyoT.h"

namespace rudoru21::mSK_SeitoKifukinKojyoT {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mSK_SeitoKifukinKojyoT
