#pragma once
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

namespace mSK_SonsituT {

// One grid of the loss schedule: rows x (3 key columns + data columns) of
// Variant cells. Data column iCol is grid column iCol + 3.
struct Grid {
  int rows = 0;
  int dataColumns = 0;
  std::vector<Variant> cells;  // row-major over rows x (3 + dataColumns)

  // The data cell (iRow, iCol); raises 9 outside the grid.
  Variant& Cell(Long iRow, Long iCol);
};

// The process-wide grids of the current return's loss schedule.
Grid& Syotoku1();   // 12 rows: 3 texts, 6 amounts
Grid& Soneki2();    // 9 rows: 5 amounts
Grid& Kurikosi4();  // 22 rows: 3 amounts

}  // namespace mSK_SonsituT
}  // namespace rudoru21
