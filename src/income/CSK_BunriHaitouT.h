#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

#define RUDORU21_BUNRI_HAITOU_PROPERTIES(X)                                                            \
  X(std::string, Syumoku) X(Currency, Syuunyuu) X(Currency, Husai) X(Currency, Sasihiki) X(Currency, GensenKabu) \
  X(Currency, GensenHaitou) X(Currency, GensenTotal)

// The separately taxed dividends of the current return's third table, as the
// front end enters them: one slot (iNo 1). Properties read and write the slot
// and recompute nothing; another iNo reads 0 or "" and ignores writes. On a
// form B return with the third table, GensenTotal(1) counts in the return's
// withholding tax (through the income breakdown's reflection).
class CSK_BunriHaitouT {
 public:
#define RUDORU21_BUNRI_HAITOU_DECLARE(Type, Name) \
  Type Name(Long iNo) const;                      \
  void Set##Name(Long iNo, Type value);
  RUDORU21_BUNRI_HAITOU_PROPERTIES(RUDORU21_BUNRI_HAITOU_DECLARE)
#undef RUDORU21_BUNRI_HAITOU_DECLARE

  // The slot reset to the current return, GyoNumber 1, empty and zero. 0.
  Long Clear();
  // Clear, then the stored row; the number of rows, or -1.
  Long Create();
  // The slot becomes the return's row (nothing when it carries DecID 0).
  // 0, or -1.
  Long Save();
  // Deletes the return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
