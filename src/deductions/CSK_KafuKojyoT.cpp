#include "deductions/CSK_KafuKojyoT.h"

namespace rudoru21 {

void CSK_KafuKojyoT::ReMake() {}

}  // namespace rudoru21
