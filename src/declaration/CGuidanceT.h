#pragma once
#include "core/Types.h"
#include "declaration/mGuidanceT.h"

namespace rudoru21 {

// The guided-interview answers of the current return (one GuidanceTBL row):
// 21 whole numbers the front end records and reads back. Every instance works
// on the one process-wide record of mGuidanceT.
class CGuidanceT {
 public:
  Long DecID() const;
  void SetDecID(Long v);
#define RUDORU21_GUIDANCE_ANSWER(n) \
  Long Q##n() const;                \
  void SetQ##n(Long v);
  RUDORU21_GUIDANCE_ANSWER(1) RUDORU21_GUIDANCE_ANSWER(2) RUDORU21_GUIDANCE_ANSWER(3)
  RUDORU21_GUIDANCE_ANSWER(4) RUDORU21_GUIDANCE_ANSWER(5) RUDORU21_GUIDANCE_ANSWER(6)
  RUDORU21_GUIDANCE_ANSWER(7) RUDORU21_GUIDANCE_ANSWER(8) RUDORU21_GUIDANCE_ANSWER(9)
  RUDORU21_GUIDANCE_ANSWER(10) RUDORU21_GUIDANCE_ANSWER(11) RUDORU21_GUIDANCE_ANSWER(12)
  RUDORU21_GUIDANCE_ANSWER(13) RUDORU21_GUIDANCE_ANSWER(14) RUDORU21_GUIDANCE_ANSWER(15)
  RUDORU21_GUIDANCE_ANSWER(16) RUDORU21_GUIDANCE_ANSWER(17) RUDORU21_GUIDANCE_ANSWER(18)
  RUDORU21_GUIDANCE_ANSWER(19) RUDORU21_GUIDANCE_ANSWER(20) RUDORU21_GUIDANCE_ANSWER(21)
#undef RUDORU21_GUIDANCE_ANSWER

  // Loads the answers of the current return (DecID = its DeclarationID, all
  // answers 0 when it has no row). Rows found (0 or 1), or -1.
  Long Create();
  // Writes the record to its own DecID's row, adding it when missing. 0 (also
  // when DecID is 0: nothing written); -1 when the row could not be written.
  Long Save();
  // A return's answers stay when the return is removed. Returns 0.
  Long ReMove();
};

}  // namespace rudoru21
