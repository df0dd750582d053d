#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The fields of the schedule's record that the income summary and the tax
// computation read (the schedule is not built).
struct mKifukinKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency Sosyotoku;
};

namespace mSK_KifukinKojyoT {
// The process-wide record, shared by every CSK_KifukinKojyoT.
mKifukinKojyoTBL& Current();
}  // namespace mSK_KifukinKojyoT

}  // namespace rudoru21
