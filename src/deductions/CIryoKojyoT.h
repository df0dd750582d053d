#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Medical expense deduction. The schedule is not built: its record holds what is written to it, and its
// computing operations log "not built" and change nothing.
class CIryoKojyoT {
 public:
  Currency GokeiSyotoku() const;
  void SetGokeiSyotoku(Currency value);
  // Computes the schedule and writes its form row.
  void Reflect();
};

}  // namespace rudoru21
