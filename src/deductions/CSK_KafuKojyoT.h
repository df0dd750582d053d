#pragma once
#include "core/Types.h"

namespace rudoru21 {

// Deduction schedule. Only the member the income summary calls is here so
// far; its computation arrives with its own work.
class CSK_KafuKojyoT {
 public:
  // Recomputes the deduction from the total income and writes its form row.
  // Not computed yet: does nothing.
  void ReMake();

  Long DecID() const;
  void SetDecID(Long value);
  // Resets the record to its cleared values for the current return.
  Long Clear();
};

}  // namespace rudoru21
