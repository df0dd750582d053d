#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "housing/mJyutakuTokuteiTBL.h"

namespace rudoru21 {

// The specified renovation credit of the current form (form type 4) of the
// current return: the seismic part, parts 1 to 3 and the two durability
// parts. Every instance works on the one process-wide record of
// mJyutakuTokuteiT2. Properties are named as their fields
// (mJyutakuTokuteiTBL.h): every setter of an amount, a solar-power flag, the
// share or the form type recomputes the credits; the computed credits and
// bases are read-only (TaikyuCalc2 and TaikyuCalc3 are writable but
// recomputed).
class CJyutakuTokuteiT2 {
 public:
#define RUDORU21_DECLARE(Type, Name) \
  Type Name() const;                 \
  void Set##Name(const Type& v);
  RUDORU21_TOKUTEI_STORED(RUDORU21_DECLARE)
  RUDORU21_TOKUTEI_RECALC(RUDORU21_DECLARE)
  RUDORU21_TOKUTEI2_STORED(RUDORU21_DECLARE)
  RUDORU21_TOKUTEI2_RECALC(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE
#define RUDORU21_DECLARE_COMPUTED(Type, Name) Type Name() const;
  RUDORU21_TOKUTEI_COMPUTED(RUDORU21_DECLARE_COMPUTED)
  RUDORU21_TOKUTEI2_COMPUTED(RUDORU21_DECLARE_COMPUTED)
#undef RUDORU21_DECLARE_COMPUTED

  // Recomputes the seismic part TaisinKoujyo and the credit Koujo (every part
  // but the seismic one); 0.
  Long Calc();
  // Recomputes the certified housing credit, then writes the certified
  // credit, this class's seismic part and credit and the earlier renovation
  // credit, with their kind code, on the housing credits row; 0.
  Long Reflect();

  // Loads the record with form type 4: rows found, -1 on failure. Save
  // writes it with form type 4: 0 or -1. ReMove deletes the return's rows of
  // both renovation classes: 0 or -1.
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
