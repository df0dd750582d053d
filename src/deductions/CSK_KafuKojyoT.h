#pragma once
#include "core/Types.h"

namespace rudoru21 {

// Widow and single-parent deduction. The schedule is not built: its record holds what is written to it, and its
// computing operations log "not built" and change nothing.
class CSK_KafuKojyoT {
 public:
  // Recomputes the deduction from the total income and writes its form row.
  void ReMake();

  Long DecID() const;
  void SetDecID(Long value);
  // Resets the record to its cleared values for the current return.
  Long Clear();
};

}  // namespace rudoru21
