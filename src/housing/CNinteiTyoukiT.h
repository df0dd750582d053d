#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Certified long-life housing credit of the current return. The schedule is
// not built: Calc logs "not built" and returns -1, and the credit reads 0.
class CNinteiTyoukiT {
 public:
  // Recomputes Kojyo from the record.
  Long Calc();
  // The credit.
  Currency Kojyo() const;
};

}  // namespace rudoru21
