#pragma once
// The rules the credits of the housing credits row share: a credit is a tenth
// of its base truncated to a whole 100 yen, a renovation cost counts only
// above its threshold, and a seismic retrofit's base follows its rule.
#include <cstdint>

#include "core/Currency.h"

namespace rudoru21::housing {

// A tenth of `base` truncated to a whole 100 yen (the base divided by 1,000,
// truncated toward zero, times 100), at most `maximum` (0: no maximum); 0
// for a base of 0 or less.
Currency TenthToHundred(Currency base, std::int64_t maximum = 0);

// `amount` less `subsidies` when that is above `threshold`, else 0.
Currency NetAbove(Currency amount, Currency subsidies, std::int64_t threshold);

// How a seismic retrofit's base is formed.
enum class SeismicRule {
  CostLessSubsidies,      // the cost less subsidies, within the standard cost
  StandardLessSubsidies,  // the standard cost less subsidies, within the cost
};

// The base of a seismic retrofit: 0 when the amount the subsidies come off
// is 0 or below them, or the other amount is 0; otherwise the smaller of
// that amount less subsidies and the other amount.
Currency SeismicBase(SeismicRule rule, Currency cost, Currency standardCost, Currency subsidies);

}  // namespace rudoru21::housing
