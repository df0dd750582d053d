#pragma once
#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The dependants schedule, 8 slots (iNo 1 to 8). Only the members the income
// summary uses are here so far. Out-of-range slots read 0 and ignore writes.
class CSK_FuyoKojyoT {
 public:
  Date BirthDay(Long iNo) const;
  void SetBirthDay(Long iNo, Date value);
  Long SyogaiKbn(Long iNo) const;
  void SetSyogaiKbn(Long iNo, Long value);
  Currency FuyoKojyo(Long iNo) const;
  void SetFuyoKojyo(Long iNo, Currency value);
};

}  // namespace rudoru21
