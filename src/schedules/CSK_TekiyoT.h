#pragma once
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// The text of the special provisions applied to the current return
// (SK_TekiyoTbl, one row per return), stored as entered. Every instance works
// on the one process-wide record.
class CSK_TekiyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  std::string Jyobun() const;
  void SetJyobun(const std::string& value);

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read.
  // Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0): the row is
  // rewritten, or added when the return has none. 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
