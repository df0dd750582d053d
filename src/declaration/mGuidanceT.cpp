#include "declaration/mGuidanceT.h"

namespace rudoru21::mGuidanceT {

mGuidanceTBL& Current() {
  static mGuidanceTBL record;
  return record;
}

}  // namespace rudoru21::mGuidanceT
