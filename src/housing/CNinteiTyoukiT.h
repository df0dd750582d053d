#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Certified long-life housing credit of the current return. The credit
// computation and persistence are not built yet: this class carries the
// members the tax computation calls.
class CNinteiTyoukiT {
 public:
  // Recomputes Kojyo from the record.
  Long Calc();
  // The credit.
  Currency Kojyo() const;
};

}  // namespace rudoru21
