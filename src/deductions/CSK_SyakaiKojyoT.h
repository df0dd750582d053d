#pragma once
#include "core/Types.h"

namespace rudoru21 {

// The social insurance premiums schedule of the current return. The schedule is not
// built: it offers the reset that the return form's copy between form A and
// form B calls.
class CSK_SyakaiKojyoT {
 public:
  // Resets the current slots: the current return's id, slot numbers, amounts
  // 0 and texts empty.
  Long Clear();
};

}  // namespace rudoru21
