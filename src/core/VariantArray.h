#pragma once
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// A two-dimensional Variant array with lower bounds 0, as the bulk transfers
// of the data store use it: first index rows, second index columns.
// Indexing outside the bounds, or an undimensioned array, raises 9.
class VariantArray {
 public:
  VariantArray() = default;
  VariantArray(Long upperRows, Long upperColumns) { ReDim(upperRows, upperColumns); }

  // New bounds; every cell becomes Empty. Raises 9 on a negative bound and 7
  // when the array cannot be allocated; on an error the array is unchanged.
  void ReDim(Long upperRows, Long upperColumns);
  // New bounds keeping the cells that stay inside both.
  void ReDimPreserve(Long upperRows, Long upperColumns);

  bool IsDimensioned() const { return dimensioned_; }
  // dimension 1 (rows) or 2 (columns); raises 9 when undimensioned.
  Long UBound(int dimension) const;

  Variant& operator()(Long row, Long column);
  const Variant& operator()(Long row, Long column) const;

 private:
  std::size_t Index(Long row, Long column) const;

  bool dimensioned_ = false;
  Long upperRows_ = -1;
  Long upperColumns_ = -1;
  std::vector<Variant> cells_;
};

}  // namespace rudoru21
