#pragma once
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// The system information row of the data file (SysInfoTBL): an identifier
// of the data file, DataID. Every CSysInfoT shares the one process-wide value.
class CSysInfoT {
 public:
  std::string DataID() const;
  void SetDataID(const std::string& value);

  // Reads DataID from the first row ("" when the table has no row). The
  // number of rows, or -1.
  Long Create();
  // Writes DataID into the first row, adding the row when there is none.
  // 0, or -1.
  Long Save();
};

}  // namespace rudoru21
