#pragma once
// The 2021 (Reiwa 3) life and earthquake insurance premium deductions, which
// the front end computes from the premiums and enters on the return form
// (the engine only keeps the premiums and the figures). The command computes
// them as a front end does.
#include <cstdint>
#include <span>

#include "core/Currency.h"

namespace rudoru21::cli {

namespace insurance2021 {

// One band of a premium table: premiums up to `premiumsAtMost` give
// premiums / divisor + `add` (a fraction of a yen rounds up).
struct Band {
  std::int64_t premiumsAtMost;
  std::int64_t divisor;
  std::int64_t add;
};

// Life insurance premium deduction (Income Tax Act art. 76), per category:
// contracts from 2012 on (general, individual pension, nursing and medical),
// up to 40,000 each.
inline constexpr Band kNewContractBands[] = {{20'000, 1, 0}, {40'000, 2, 10'000}, {80'000, 4, 20'000}};
inline constexpr std::int64_t kNewContractMax = 40'000;
// Contracts up to 2011 (general, individual pension), up to 50,000 each.
inline constexpr Band kOldContractBands[] = {{25'000, 1, 0}, {50'000, 2, 12'500}, {100'000, 4, 25'000}};
inline constexpr std::int64_t kOldContractMax = 50'000;
// New and old contracts of one category together: at most 40,000, or the old
// contracts' deduction alone when that is larger.
inline constexpr std::int64_t kCategoryMaxOfBoth = 40'000;
// All categories together.
inline constexpr std::int64_t kLifeTotalMax = 120'000;

// Earthquake insurance premium deduction (Income Tax Act art. 77): the
// earthquake premiums up to 50,000; long-term damage insurance of contracts
// up to 2006 (supplementary provisions of the 2006 amendment, art. 10) up to
// 15,000; together at most 50,000.
inline constexpr std::int64_t kEarthquakeMax = 50'000;
inline constexpr Band kLongTermBands[] = {{10'000, 1, 0}, {20'000, 2, 5'000}};
inline constexpr std::int64_t kLongTermMax = 15'000;
inline constexpr std::int64_t kEarthquakeTotalMax = 50'000;

}  // namespace insurance2021

// The deduction a table of bands gives for the premiums; `max` above the last band.
Currency BandedDeduction(Currency premiums, std::span<const insurance2021::Band> bands, std::int64_t max);

struct LifePremiums {
  Currency generalNew, generalOld, pensionNew, pensionOld, care;
};
struct LifeDeduction {
  Currency general, pension, care, total;
};
LifeDeduction LifeInsuranceDeduction(const LifePremiums& p);

struct EarthquakeDeduction {
  Currency earthquake, longTerm, total;
};
EarthquakeDeduction EarthquakeInsuranceDeduction(Currency earthquakePremiums, Currency longTermPremiums);

}  // namespace rudoru21::cli
