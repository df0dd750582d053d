#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The spouse schedule. Only the members the income summary uses are here so
// far; the spouse deduction computation arrives with the deduction schedules.
class CSK_HaigusyaKojyoT {
 public:
  Long SyogaiKbn() const;
  void SetSyogaiKbn(Long value);
  Currency HaigusyaSyotoku() const;
  void SetHaigusyaSyotoku(Currency value);
  // Recomputes the spouse deductions from the total income and writes their
  // form row. Not computed yet: does nothing.
  void ReMake();
};

}  // namespace rudoru21
