#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The fields of the schedule's record that the income summary and the tax
// computation read (the schedule is not built).
struct mZatsusonKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency Sosyotoku;
};

namespace mSK_ZatsusonKojyoT {
// The process-wide record, shared by every CSK_ZatsusonKojyoT.
mZatsusonKojyoTBL& Current();
}  // namespace mSK_ZatsusonKojyoT

}  // namespace rudoru21
