#include "deductions/mIryoOmutuT.h"

namespace rudoru21::mIryoOmutuT {

Slots& Schedule() {
  static Slots certificates("CIryoOmutuT", {"IryoOmutuTBL", "GyoNumber"});
  return certificates;
}

}  // namespace rudoru21::mIryoOmutuT
