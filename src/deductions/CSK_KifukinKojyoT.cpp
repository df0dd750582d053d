#include "deductions/CSK_KifukinKojyoT.h"

#include "deductions/mSK_KifukinKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CSK_KifukinKojyoT::Sosyotoku() const { return mSK_KifukinKojyoT::Current().Sosyotoku; }
void CSK_KifukinKojyoT::SetSosyotoku(Currency value) { mSK_KifukinKojyoT::Current().Sosyotoku = value; }
void CSK_KifukinKojyoT::Reflect() { NotBuilt("CSK_KifukinKojyoT.Reflect"); }

}  // namespace rudoru21
