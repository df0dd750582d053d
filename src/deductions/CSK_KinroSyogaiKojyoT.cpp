#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

void CSK_KinroSyogaiKojyoT::ReMake() { NotBuilt("CSK_KinroSyogaiKojyoT.ReMake"); }

}  // namespace rudoru21
