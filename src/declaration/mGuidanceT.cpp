#include "declaration/mGuidanceT.h"

namespace rudoru21::mGuidanceT {

schedule::SingleRecord<mGuidanceTBL>& Schedule() {
  static schedule::SingleRecord<mGuidanceTBL> guidance("CGuidanceT", {"GuidanceTBL"});
  return guidance;
}

}  // namespace rudoru21::mGuidanceT
