#pragma once
#include "core/Currency.h"

namespace rudoru21 {

// Seismic retrofit credit of the current return. The credit computation and
// persistence are not built yet: this class carries the member the tax
// computation reads.
class CJyutakuTaisin {
 public:
  // The credit.
  Currency Kojyo() const;
};

}  // namespace rudoru21
