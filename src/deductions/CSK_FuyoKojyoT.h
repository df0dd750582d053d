#pragma once
#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The dependants schedule, 8 slots (iNo 1 to 8). The schedule is not built:
// its slots hold what is written to them. Out-of-range slots read 0 and
// ignore writes.
class CSK_FuyoKojyoT {
 public:
  Date BirthDay(Long iNo) const;
  void SetBirthDay(Long iNo, Date value);
  // The dependant's category code.
  Long Haigusya(Long iNo) const;
  void SetHaigusya(Long iNo, Long value);
  Long SyogaiKbn(Long iNo) const;
  void SetSyogaiKbn(Long iNo, Long value);
  Currency FuyoKojyo(Long iNo) const;
  void SetFuyoKojyo(Long iNo, Currency value);
};

}  // namespace rudoru21
