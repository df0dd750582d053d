#include "losses/mSK_SonsituT.h"

#include "core/ReturnState.h"

#include <string>

#include "core/Currency.h"
#include "core/RuntimeError.h"

namespace rudoru21::mSK_SonsituT {
namespace {

constexpr int kKeyColumns = 3;

Grid MakeGrid(int rows, int dataColumns, int textColumns) {
  Grid g;
  g.rows = rows;
  g.dataColumns = dataColumns;
  const int width = kKeyColumns + dataColumns;
  g.cells.resize(static_cast<std::size_t>(rows * width));
  for (int r = 0; r < rows; ++r) {
    g.cells[static_cast<std::size_t>(r * width)] = Variant(Long{0});
    g.cells[static_cast<std::size_t>(r * width + 1)] = Variant(Long{0});
    g.cells[static_cast<std::size_t>(r * width + 2)] = Variant(Long{r + 1});
    for (int c = 0; c < dataColumns; ++c) {
      g.cells[static_cast<std::size_t>(r * width + kKeyColumns + c)] =
          c < textColumns ? Variant(std::string()) : Variant(Currency());
    }
  }
  return g;
}

}  // namespace

Variant& Grid::Cell(Long iRow, Long iCol) {
  if (iRow < 0 || iRow >= rows || iCol < 0 || iCol >= dataColumns) {
    throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  }
  return cells[static_cast<std::size_t>(iRow * (kKeyColumns + dataColumns) + kKeyColumns + iCol)];
}

Grid& Syotoku1() {
  static ReturnStateOf<Grid> grid(MakeGrid(12, 9, 3));
  return *grid;
}

Grid& Soneki2() {
  static ReturnStateOf<Grid> grid(MakeGrid(9, 5, 0));
  return *grid;
}

Grid& Kurikosi4() {
  static ReturnStateOf<Grid> grid(MakeGrid(22, 3, 0));
  return *grid;
}

}  // namespace rudoru21::mSK_SonsituT
