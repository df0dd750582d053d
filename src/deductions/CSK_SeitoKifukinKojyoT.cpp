#include "deductions/CSK_SeitoKifukinKojyoT.h"

#include "deductions/mSK_SeitoKifukinKojyoT.h"

namespace rudoru21 {

Currency CSK_SeitoKifukinKojyoT::Sosyotoku() const { return mSK_SeitoKifukinKojyoT::Current().Sosyotoku; }
void CSK_SeitoKifukinKojyoT::SetSosyotoku(Currency value) { mSK_SeitoKifukinKojyoT::Current().Sosyotoku = value; }
Currency CSK_SeitoKifukinKojyoT::Syotokuzei() const { return mSK_SeitoKifukinKojyoT::Current().Syotokuzei; }
void CSK_SeitoKifukinKojyoT::SetSyotokuzei(Currency value) { mSK_SeitoKifukinKojyoT::Current().Syotokuzei = value; }
void CSK_SeitoKifukinKojyoT::Reflect() {}

}  // namespace rudoru21
