#pragma once
#include <string>

#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The special provisions applied, as the return shows them in their box
// (SK_TekiyoTbl, one row per return). Cleared: numbers 0, texts empty.
struct mTekiyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  std::string Jyobun;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Jyobun", Jyobun);
  }
};

namespace mSK_TekiyoT {

// The current return's record, shared by every CSK_TekiyoT.
schedule::SingleRecord<mTekiyoTBL>& Schedule();
inline mTekiyoTBL& Current() { return Schedule().Current(); }

}  // namespace mSK_TekiyoT
}  // namespace rudoru21
