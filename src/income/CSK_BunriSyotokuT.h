#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The lines of separately taxed income, 6 slots (iNo 1 to 6). The schedule is
// not built: its slots hold what is written to them. Out-of-range slots read 0
// and ignore writes.
class CSK_BunriSyotokuT {
 public:
  Currency Tokubetsu(Long iNo) const;
  void SetTokubetsu(Long iNo, Currency value);
};

}  // namespace rudoru21
