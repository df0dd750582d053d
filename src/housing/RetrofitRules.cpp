#include "housing/RetrofitRules.h"

#include "housing/RetrofitTables2021.h"

namespace rudoru21::housing {

Currency TenthToHundred(Currency base, std::int64_t maximum) {
  if (base <= 0) return Currency(0);
  const Currency credit = DivideToYen(base, 1000, Rounding::TowardZero) * Currency(retrofit2021::kCreditUnit);
  return maximum > 0 ? Min(credit, Currency(maximum)) : credit;
}

Currency NetAbove(Currency amount, Currency subsidies, std::int64_t threshold) {
  const Currency net = amount - subsidies;
  return net > Currency(threshold) ? net : Currency(0);
}

Currency SeismicBase(SeismicRule rule, Currency cost, Currency standardCost, Currency subsidies) {
  const bool fromCost = rule == SeismicRule::CostLessSubsidies;
  const Currency reduced = fromCost ? cost : standardCost;
  const Currency other = fromCost ? standardCost : cost;
  if (reduced == 0 || reduced < subsidies || other == 0) return Currency(0);
  return Min(other, reduced - subsidies);
}

}  // namespace rudoru21::housing
