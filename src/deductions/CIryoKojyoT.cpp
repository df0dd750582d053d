#include "deductions/CIryoKojyoT.h"

#include "deductions/mIryoKojyoT.h"

namespace rudoru21 {

Currency CIryoKojyoT::GokeiSyotoku() const { return mIryoKojyoT::Current().GokeiSyotoku; }
void CIryoKojyoT::SetGokeiSyotoku(Currency value) { mIryoKojyoT::Current().GokeiSyotoku = value; }
void CIryoKojyoT::Reflect() {}

}  // namespace rudoru21
