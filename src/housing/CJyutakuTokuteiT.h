#pragma once
#include "core/Currency.h"

namespace rudoru21 {

// Specified renovation credit of the current return. The schedule is not built: the
// credit reads 0 and logs "not built".
class CJyutakuTokuteiT {
 public:
  // Total credit of the class.
  Currency Koujo() const;
};

}  // namespace rudoru21
