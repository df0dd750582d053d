#pragma once
// Ages at the end of a tax year, as the deductions for family members take
// them: a person reaches an age the day before the birthday, so that someone
// born on 1 January of year Y - A + 1 is A years old on 31 December of Y.
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21::deductions {

// True when a person born on `birthDay` is `age` years or older at the end of
// `year`, that is born on or before 1 January of (year - age + 1). A year
// that puts that day outside the calendar (before 100 or after 9999) makes
// everyone, respectively no one, that old.
inline bool AgedAtLeast(Date birthDay, int age, Long year) {
  const Long lastYear = year - age + 1;
  if (lastYear < 100) return false;
  if (lastYear > 9999) return true;
  return birthDay.DateOnly() <= Date::FromYmd(lastYear, 1, 1);
}

}  // namespace rudoru21::deductions
