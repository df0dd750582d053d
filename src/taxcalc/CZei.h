#pragma once
#include "core/Types.h"

namespace rudoru21 {

// Private class of the library: start-up of the loss-offset engine and the
// entry the loss-offset schedule (CSonekiTsusanT) computes through. The engine
// state is process-wide; instances hold nothing.
class CZei {
 public:
  // Resets the engine's working table and options and builds its offset order
  // lists. CSYS::Initial calls it once after start-up. Never throws.
  void Initial();
  // 1 sets the "no automatic offset" option, any other value clears it.
  void SetOptNoAutoTusan(Long value);
  // 1 sets the "special deductions entered" option, any other value clears it.
  void SetOptNoAutoJyotoKojyo(Long value);
  // Runs the offset of the loss-offset schedule and writes every stage and the
  // grand total back into its rows. Never throws.
  void CalcTusan();
};

}  // namespace rudoru21
