#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "housing/mNinteiTyoukiT.h"

namespace rudoru21 {

// The certified long-life housing credit of the current return: the standard
// cost of the certified work from the floor area, its share and residential
// part, the credit limit of the year, the credit the tax can absorb and the
// part carried to the next year. Every instance works on the one
// process-wide record of mNinteiTyoukiT. Properties are named as their fields
// (mNinteiTyoukiT.h); every setter but those of DecID, the names, readings
// and real-estate numbers recomputes the credit (a computed field set by the
// caller is recomputed at once).
class CNinteiTyoukiT {
 public:
#define RUDORU21_DECLARE(Type, Name) \
  Type Name() const;                 \
  void Set##Name(const Type& v);
  RUDORU21_NINTEI_STORED(RUDORU21_DECLARE)
  RUDORU21_NINTEI_RECALC(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE
  // The credit of the year: the carried credit or the limit, within the tax
  // the other credits leave.
  Currency Kojyo() const;

  // Recomputes by the form type: nothing but Kojyo 0 for a form type other
  // than 1 and 2.
  void Calc();
  // Recomputes, then writes all five credits of the housing credits row with
  // their kind code on the return form.
  void Reflect();

  // Loads the current return's record (the default record when it has none;
  // a stored date sets the form type): 1 or 0 rows found, -1 on failure;
  // does not recompute. Save writes it, adding the row when missing: 0 (also
  // for DecID 0, nothing written) or -1. ReMove deletes the return's row: 0
  // or -1.
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
