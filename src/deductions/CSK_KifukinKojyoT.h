#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Donation deduction. The schedule is not built: its record holds what is written to it, and its
// computing operations log "not built" and change nothing.
class CSK_KifukinKojyoT {
 public:
  Currency Sosyotoku() const;
  void SetSosyotoku(Currency value);
  // Computes the schedule and writes its form row.
  void Reflect();
};

}  // namespace rudoru21
