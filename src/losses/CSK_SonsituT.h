#pragma once
#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// The loss schedule (fourth table). The schedule is not built: its grids hold
// what is written to them. A cell outside a grid raises RuntimeError 9.
class CSK_SonsituT {
 public:
  Variant Syotoku_1(Long iRow, Long iCol) const;
  void SetSyotoku_1(Long iRow, Long iCol, const Variant& value);
  Variant Soneki_2(Long iRow, Long iCol) const;
  void SetSoneki_2(Long iRow, Long iCol, const Variant& value);
  Variant Kurikosi_4(Long iRow, Long iCol) const;
  void SetKurikosi_4(Long iRow, Long iCol, const Variant& value);
};

}  // namespace rudoru21
