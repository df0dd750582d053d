#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "housing/mJyutakuTokuteiTBL.h"

namespace rudoru21 {

// The specified renovation credit of the earlier forms (form types 1 to 3)
// of the current return. Every instance works on the one process-wide record
// of mJyutakuTokuteiT. Properties are named as their fields
// (mJyutakuTokuteiTBL.h): the setters of the share, the solar-power flag, the
// parts' amounts and the form type recompute the credit; the computed fields
// are read-only.
class CJyutakuTokuteiT {
 public:
#define RUDORU21_DECLARE(Type, Name) \
  Type Name() const;                 \
  void Set##Name(const Type& v);
  RUDORU21_TOKUTEI_STORED(RUDORU21_DECLARE)
  RUDORU21_TOKUTEI_RECALC(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE
#define RUDORU21_DECLARE_COMPUTED(Type, Name) Type Name() const;
  RUDORU21_TOKUTEI_COMPUTED(RUDORU21_DECLARE_COMPUTED)
#undef RUDORU21_DECLARE_COMPUTED

  // Recomputes the parts and Koujo by the form type; 0.
  Long Calc();
  // Recomputes the certified housing credit, then writes the certified,
  // renovation and seismic credits and their kind code on the housing
  // credits row of the return form; 0.
  Long Reflect();

  // Loads the record with form type below 4 (a stored date of the work sets
  // the form type): rows found, -1 on failure. Save writes it (a form type
  // outside 0 to 3 as 0): 0 or -1. ReMove deletes the return's rows of both
  // renovation classes: 0 or -1.
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
