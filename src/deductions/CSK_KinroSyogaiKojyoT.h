#pragma once

namespace rudoru21 {

// Working-student and disability deduction. The schedule is not built: its record holds what is written to it, and its
// computing operations log "not built" and change nothing.
class CSK_KinroSyogaiKojyoT {
 public:
  // Recomputes the deduction from the total income and writes its form row.
  void ReMake();
};

}  // namespace rudoru21
