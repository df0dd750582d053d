#include "deductions/CSK_SyakaiKojyoT.h"

#include "declaration/mDeclarationT.h"
#include "deductions/mSK_SyakaiKojyoT.h"

namespace rudoru21 {

Long CSK_SyakaiKojyoT::Clear() {
  auto& slots = mSK_SyakaiKojyoT::Data().slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i] = {};
    slots[i].DecID = mDeclarationT::DeclarationID();
    slots[i].GyoNumber = static_cast<Long>(i + 1);
  }
  return 0;
}

}  // namespace rudoru21
