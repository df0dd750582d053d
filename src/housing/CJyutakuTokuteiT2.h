#pragma once
#include "core/Currency.h"

namespace rudoru21 {

// Second specified renovation credit of the current return (with its seismic
// part). The schedule is not built: the credits read 0 and log
// "not built".
class CJyutakuTokuteiT2 {
 public:
  // Seismic part of the credit.
  Currency TaisinKoujyo() const;
  // Total credit of the class, without the seismic part.
  Currency Koujo() const;
};

}  // namespace rudoru21
