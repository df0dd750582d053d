#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

#define RUDORU21_BUNRI_TAISYOKU_PROPERTIES(X)                                                          \
  X(Long, DecID) X(std::string, Address) X(Currency, Kojyo) X(std::string, SyunyuJodan) X(Currency, SyunyuGedan) \
  X(std::string, KojyoJodan)

// The retirement income line of the current return's third table, as the
// front end enters it (one record per return). Properties read and write the
// record; nothing is recomputed.
class CSK_BunriTaisyokuT {
 public:
#define RUDORU21_BUNRI_TAISYOKU_DECLARE(Type, Name) \
  Type Name() const;                                \
  void Set##Name(Type value);
  RUDORU21_BUNRI_TAISYOKU_PROPERTIES(RUDORU21_BUNRI_TAISYOKU_DECLARE)
#undef RUDORU21_BUNRI_TAISYOKU_DECLARE

  // The record reset to the current return. 0.
  Long Clear();
  // Clear, then the stored row; the number of rows, or -1.
  Long Create();
  // The record becomes the return's row (nothing when it carries DecID 0).
  // 0, or -1 with nothing written.
  Long Save();
  // Deletes the return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
