#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Amendments of the current return. The schedule is not built: it holds the
// amendment state that the tax computation reads, and no amendment is stored.
class CSK_SyuseiSinkokuT {
 public:
  Long SyuseiNo() const;
  void SetSyuseiNo(Long value);
  // The amendment started last; 0 when none.
  Long LastSyuseiNo() const;
  // True when the amendment shown is the latest one.
  Boolean IsSyuseiEditable() const;
  // Amount of row iNo (1 to 53) of the amendment shown; 0 outside that range.
  Currency Kingaku(Long iNo) const;
};

}  // namespace rudoru21
