#include "statements/DepreciationTables2021.h"

namespace rudoru21::depreciation2021 {
namespace {

bool Tabled(int life) { return life >= kFirstTabledLife && life <= kLastTabledLife; }
std::size_t Index(int life) { return static_cast<std::size_t>(life - kFirstTabledLife); }

// A rate in thousandths as money.
Currency Thousandths(std::int64_t rate) {
  return Currency::FromRaw(rate * (Currency::kScale / kRateDenominator));
}

}  // namespace

bool UnderDeclining200(Date acquired) {
  return acquired.DateOnly() >= Date::FromYmd(kDeclining200Year, kDeclining200Month, 1);
}

std::optional<Rates> StraightLineRates(int life) {
  if (!Tabled(life)) return std::nullopt;
  return Rates{Thousandths(kStraightLineRate[Index(life)]), Currency(0), 0};
}

std::optional<Rates> DecliningRates(int life, Date acquired) {
  if (!Tabled(life)) return std::nullopt;
  const DecliningLine& line = (UnderDeclining200(acquired) ? kDeclining200 : kDeclining250)[Index(life)];
  return Rates{Thousandths(line.rate), Thousandths(line.revisedRate), line.guaranteeRate};
}

Currency GuaranteeAmount(Currency cost, std::int64_t guarantee) {
  return ApplyRate(cost, guarantee, kGuaranteeDenominator, Rounding::TowardZero);
}

}  // namespace rudoru21::depreciation2021
