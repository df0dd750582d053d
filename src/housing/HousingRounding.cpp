#include "housing/HousingRounding.h"

#include <cstdint>

#include "frame/ResumeNext.h"
#include "housing/HousingTables2021.h"

namespace rudoru21::housing {
namespace {

constexpr std::int64_t kRatioCeiling = 10'000'000'000;  // a kept value this large becomes 0
const Currency kHundred(100);

// The value with its fraction of a yen rounded up.
Currency UpToYen(Currency v) { return RoundToUnit(v, 1, Rounding::Up); }

// `compute` unless it raises, then `fallback`; the error is logged.
template <class F>
Currency OrOnError(const char* member, Currency fallback, F&& compute) {
  Currency result = fallback;
  if (!ResumeNext(member, [&] { result = compute(); })) return fallback;
  return result;
}

}  // namespace

Currency SharedPrice(Currency price, Currency numerator, Currency denominator) {
  if (denominator == 0 || numerator >= denominator) return price;
  return OrOnError("housing.SharedPrice", price,
                   [&] { return UpToYen(MulDiv(price, numerator, denominator, Rounding::HalfEven)); });
}

Currency ApplyRatio(Currency amount, Currency ratioPercent) {
  if (ratioPercent == kHundred) return amount;
  return OrOnError("housing.ApplyRatio", Currency(0),
                   [&] { return UpToYen(MulDiv(amount, ratioPercent, kHundred, Rounding::HalfEven)); });
}

Currency AreaRatio(Currency part, Currency whole) {
  if (part == 0 || whole == 0) return Currency(0);
  return OrOnError("housing.AreaRatio", Currency(0), [&] {
    const Currency exact = MulDiv(Min(part, whole), kHundred, whole, Rounding::TowardZero);
    const std::int64_t hundredths = exact.Raw() / 100;  // the first two decimals, cut
    const std::int64_t tenths = hundredths / 10 + (hundredths % 10 != 0 ? 1 : 0);
    return Currency::FromRaw(tenths * 1000);
  });
}

Currency WholeUseRatio(Currency ratioPercent) {
  return ratioPercent >= Currency(housing2021::kWholeUseFrom) ? kHundred : ratioPercent;
}

Currency RoundByNextDigit(Currency value, int decimals) {
  if (Abs(value) >= Currency(kRatioCeiling)) return Currency(0);
  std::int64_t unit = 1;
  for (int i = decimals; i < 4; ++i) unit *= 10;
  const std::int64_t nextDigitUnit = unit / 10;
  const std::int64_t cut = value.Raw() / nextDigitUnit;  // toward zero after the next digit
  std::int64_t kept = cut / 10;
  const std::int64_t next = cut % 10;
  if (next >= 5) ++kept;
  if (next <= -5) --kept;
  return Currency::FromRaw(kept * unit);
}

Currency BurdenRatio(Currency amount, Currency total) {
  if (amount == 0 || total == 0) return Currency(0);
  return OrOnError("housing.BurdenRatio", Currency(0),
                   [&] { return RoundByNextDigit(MulDiv(amount, kHundred, total, Rounding::TowardZero), 2); });
}

}  // namespace rudoru21::housing
