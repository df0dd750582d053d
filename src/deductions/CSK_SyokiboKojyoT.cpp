#include "deductions/CSK_SyokiboKojyoT.h"

#include "declaration/mDeclarationT.h"
#include "deductions/mSK_SyokiboKojyoT.h"

namespace rudoru21 {

Long CSK_SyokiboKojyoT::Clear() {
  auto& slots = mSK_SyokiboKojyoT::Data().slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i] = {};
    slots[i].DecID = mDeclarationT::DeclarationID();
    slots[i].GyoNumber = static_cast<Long>(i + 1);
  }
  return 0;
}

}  // namespace rudoru21
