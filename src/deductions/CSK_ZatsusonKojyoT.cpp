#include "deductions/CSK_ZatsusonKojyoT.h"

#include "deductions/mSK_ZatsusonKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CSK_ZatsusonKojyoT::Sosyotoku() const { return mSK_ZatsusonKojyoT::Current().Sosyotoku; }
void CSK_ZatsusonKojyoT::SetSosyotoku(Currency value) { mSK_ZatsusonKojyoT::Current().Sosyotoku = value; }
void CSK_ZatsusonKojyoT::Reflect() { NotBuilt("CSK_ZatsusonKojyoT.Reflect"); }

}  // namespace rudoru21
