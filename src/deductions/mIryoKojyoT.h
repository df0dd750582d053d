#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The fields of the schedule's record that the income summary and the tax
// computation read (the schedule is not built).
struct mIryoKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency GokeiSyotoku;
};

namespace mIryoKojyoT {
// The process-wide record, shared by every CIryoKojyoT.
mIryoKojyoTBL& Current();
}  // namespace mIryoKojyoT

}  // namespace rudoru21
