#pragma once
// The roundings of the housing credit schedules: how a price is shared, how a
// residence-use ratio is derived and applied, and how stored ratios and areas
// are kept. Each returns the fallback the schedules document when its
// arithmetic overflows, after logging the error.
#include "core/Currency.h"

namespace rudoru21::housing {

// P x a / b rounded up to a whole yen; P itself when b is 0 or a is b or more.
Currency SharedPrice(Currency price, Currency numerator, Currency denominator);

// S x ratio / 100 rounded up to a whole yen (S itself at 100 %); 0 on overflow.
Currency ApplyRatio(Currency amount, Currency ratioPercent);

// The share of `part` in `whole` in per cent, ceiled to one decimal from its
// first two decimals (12.301 -> 12.3, 12.34 -> 12.4); 0 when either is 0. The
// part counts at most the whole.
Currency AreaRatio(Currency part, Currency whole);

// A derived residence-use ratio of 90 % or more counts as 100 %.
Currency WholeUseRatio(Currency ratioPercent);

// The value kept to `decimals` (0 to 3) by the one digit after them: up when
// it is 5 or more (12.345 -> 12.35, 12.3449 -> 12.34 for two decimals). A
// value of 10,000,000,000 or more becomes 0.
Currency RoundByNextDigit(Currency value, int decimals);

// A burden ratio in per cent, amount x 100 / total kept to two decimals by the
// third; 0 when either is 0 or the ratio overflows.
Currency BurdenRatio(Currency amount, Currency total);

}  // namespace rudoru21::housing
