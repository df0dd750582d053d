#pragma once

namespace rudoru21 {

// Deduction schedule. Only the member the income summary calls is here so
// far; its computation arrives with its own work.
class CSK_KafuKojyoT {
 public:
  // Recomputes the deduction from the total income and writes its form row.
  // Not computed yet: does nothing.
  void ReMake();
};

}  // namespace rudoru21
