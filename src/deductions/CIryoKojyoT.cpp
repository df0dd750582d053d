#include "deductions/CIryoKojyoT.h"

#include "deductions/mIryoKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CIryoKojyoT::GokeiSyotoku() const { return mIryoKojyoT::Current().GokeiSyotoku; }
void CIryoKojyoT::SetGokeiSyotoku(Currency value) { mIryoKojyoT::Current().GokeiSyotoku = value; }
void CIryoKojyoT::Reflect() { NotBuilt("CIryoKojyoT.Reflect"); }

}  // namespace rudoru21
