#pragma once
#include "core/Currency.h"

namespace rudoru21 {

// Specified renovation credit of the current return. The credit computation
// and persistence are not built yet: this class carries the member the tax
// computation reads.
class CJyutakuTokuteiT {
 public:
  // Total credit of the class.
  Currency Koujo() const;
};

}  // namespace rudoru21
