#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The separately taxed dividends of the current return (one slot). The
// schedule is not built: its withholding reads 0 and logs "not built".
class CSK_BunriHaitouT {
 public:
  // Withholding tax in total of slot iNo.
  Currency GensenTotal(Long iNo) const;
};

}  // namespace rudoru21
