#pragma once
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The current taxpayer. Only the flags the tax computation reads and writes
// are here so far; the taxpayer register completes the class.
class CKumiaiT {
 public:
  // Amended-return mode (bit 256 of SyuseiMode).
  Boolean IsSyuseiMode() const;
  void SetIsSyuseiMode(Boolean value);
  // The refund-or-payment flag: IsNozeiType is true when NozeiType is 0
  // (payment); IsKanpuType is its negation. Writing one sets the other.
  Boolean IsNozeiType() const;
  void SetIsNozeiType(Boolean value);
  Boolean IsKanpuType() const { return !IsNozeiType(); }
  void SetIsKanpuType(Boolean value) { SetIsNozeiType(!value); }

  Date BirthDay() const;
  void SetBirthDay(Date value);
  // Disability class; a stored value out of the Long range reads 0.
  Long SyogaiKbn() const;
  void SetSyogaiKbn(Long value);
};

}  // namespace rudoru21
