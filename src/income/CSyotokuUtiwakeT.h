#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The income breakdown of the current return. The schedule is not built:
// its totals stay 0 and ReFresh logs "not built" and returns -1.
class CSyotokuUtiwakeT {
 public:
  // Recomputes the per-kind and withholding totals from the breakdown's
  // entries; 0, or -1 on failure.
  Long ReFresh();

  // The withholding totals: all withholding tax, the unpaid part, and
  // withholding on miscellaneous and temporary income, by form.
  Currency GensenA() const;
  Currency GensenB() const;
  Currency GensenMinoA() const;
  Currency GensenMinoB() const;
  Currency GensenItijiA() const;
  Currency GensenItijiB() const;
};

}  // namespace rudoru21
