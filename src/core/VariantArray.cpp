#include "core/VariantArray.h"

#include <new>
#include <stdexcept>

#include "core/RuntimeError.h"

namespace rudoru21 {
namespace {

[[noreturn]] void SubscriptOutOfRange() { throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range"); }

// Cells of a (upperRows + 1) x (upperColumns + 1) array; raises 9 on a
// negative bound and 7 when the array cannot be allocated.
std::vector<Variant> AllocateCells(Long upperRows, Long upperColumns) {
  if (upperRows < 0 || upperColumns < 0) SubscriptOutOfRange();
  const auto count = static_cast<std::size_t>(upperRows + std::size_t{1}) * (upperColumns + std::size_t{1});
  try {
    return std::vector<Variant>(count);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(err::kOutOfMemory, "Out of memory");
  } catch (const std::length_error&) {
    throw RuntimeError(err::kOutOfMemory, "Out of memory");
  }
}

}  // namespace

void VariantArray::ReDim(Long upperRows, Long upperColumns) {
  cells_ = AllocateCells(upperRows, upperColumns);
  upperRows_ = upperRows;
  upperColumns_ = upperColumns;
  dimensioned_ = true;
}

void VariantArray::ReDimPreserve(Long upperRows, Long upperColumns) {
  std::vector<Variant> cells = AllocateCells(upperRows, upperColumns);
  if (dimensioned_) {
    const Long keepRows = upperRows < upperRows_ ? upperRows : upperRows_;
    const Long keepColumns = upperColumns < upperColumns_ ? upperColumns : upperColumns_;
    const std::size_t newWidth = static_cast<std::size_t>(upperColumns) + 1;
    for (Long r = 0; r <= keepRows; ++r) {
      for (Long c = 0; c <= keepColumns; ++c) {
        cells[static_cast<std::size_t>(r) * newWidth + static_cast<std::size_t>(c)] = std::move(cells_[Index(r, c)]);
      }
    }
  }
  cells_ = std::move(cells);
  upperRows_ = upperRows;
  upperColumns_ = upperColumns;
  dimensioned_ = true;
}

Long VariantArray::UBound(int dimension) const {
  if (!dimensioned_) SubscriptOutOfRange();
  if (dimension == 1) return upperRows_;
  if (dimension == 2) return upperColumns_;
  SubscriptOutOfRange();
}

Variant& VariantArray::operator()(Long row, Long column) { return cells_[Index(row, column)]; }

const Variant& VariantArray::operator()(Long row, Long column) const { return cells_[Index(row, column)]; }

std::size_t VariantArray::Index(Long row, Long column) const {
  if (!dimensioned_ || row < 0 || column < 0 || row > upperRows_ || column > upperColumns_) SubscriptOutOfRange();
  return static_cast<std::size_t>(row) * (static_cast<std::size_t>(upperColumns_) + 1) + static_cast<std::size_t>(column);
}

}  // namespace rudoru21
