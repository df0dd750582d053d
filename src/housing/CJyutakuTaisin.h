#pragma once
#include "core/Currency.h"

namespace rudoru21 {

// Seismic retrofit credit of the current return. The schedule is not built: the credit
// reads 0 and logs "not built".
class CJyutakuTaisin {
 public:
  // The credit.
  Currency Kojyo() const;
};

}  // namespace rudoru21
