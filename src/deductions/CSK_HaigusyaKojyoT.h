#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The spouse schedule. The schedule is not built: its record holds what is written to it, and its
// computing operations log "not built" and change nothing.
class CSK_HaigusyaKojyoT {
 public:
  Long SyogaiKbn() const;
  void SetSyogaiKbn(Long value);
  Currency HaigusyaSyotoku() const;
  void SetHaigusyaSyotoku(Currency value);
  // 1: there is a spouse.
  Long Haigusya() const;
  void SetHaigusya(Long value);
  // True when a spouse is recorded (Haigusya 1).
  Boolean IsKojyoExist() const;
  // Recomputes the spouse deductions from the total income and writes their
  // form row.
  void ReMake();
};

}  // namespace rudoru21
