#include "deductions/CSK_KinroSyogaiKojyoT.h"

namespace rudoru21 {

void CSK_KinroSyogaiKojyoT::ReMake() {}

}  // namespace rudoru21
