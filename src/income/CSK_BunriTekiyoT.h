#pragma once
#include "core/Types.h"

namespace rudoru21 {

#define RUDORU21_BUNRI_TEKIYO_PROPERTIES(X) X(Hou) X(Jyo1) X(Jyo2) X(Jyo3) X(Ko) X(Go)

// The special provisions applied to the current return's separately taxed
// income, as the front end enters them: 3 slots (iNo 1 to 3) of law (Hou),
// article (Jyo1 to Jyo3), paragraph (Ko) and item (Go). Properties read and
// write the slot; another iNo reads 0 and ignores writes.
class CSK_BunriTekiyoT {
 public:
#define RUDORU21_BUNRI_TEKIYO_DECLARE(Name) \
  Long Name(Long iNo) const;                \
  void Set##Name(Long iNo, Long value);
  RUDORU21_BUNRI_TEKIYO_PROPERTIES(RUDORU21_BUNRI_TEKIYO_DECLARE)
#undef RUDORU21_BUNRI_TEKIYO_DECLARE

  // Every slot reset to the current return, its slot number and zeros. 0.
  Long Clear();
  // Clear, then the stored rows by number; the number of rows, or -1.
  Long Create();
  // The three slots become the return's rows (nothing when slot 1 carries
  // DecID 0). 0, or -1.
  Long Save();
  // Deletes the return's rows. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
