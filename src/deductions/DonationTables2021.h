#pragma once
// Statutory figures of the 2021 (Reiwa 3) donation deduction and donation
// credits, kept as data in one place. Rates are in units of 1/10,000 (the
// money type's own scale), so that a rate is applied exactly.
#include <cstdint>

namespace rudoru21::donation2021 {

// Donation deduction (Income Tax Act art. 78): donations up to 40 % of the
// total income, less 2,000 yen.
inline constexpr std::int64_t kIncomeLimitRate = 4000;  // 40 %
inline constexpr std::int64_t kFloor = 2'000;

// Specified disaster donations (Act on Special Provisions for the Great East
// Japan Earthquake, art. 8): together with the others up to 80 % of the total
// income.
inline constexpr std::int64_t kDisasterIncomeLimitRate = 8000;  // 80 %

// Credit rates: political party donations (Act on Special Measures Concerning
// Taxation, art. 41-18) 30 %; certified non-profit organisations (art.
// 41-18-2), public-interest corporations (art. 41-18-3) and specified disaster
// donations 40 %.
inline constexpr std::int64_t kPoliticalCreditRate = 3000;       // 30 %
inline constexpr std::int64_t kNpoCreditRate = 4000;             // 40 %
inline constexpr std::int64_t kPublicInterestCreditRate = 4000;  // 40 %
inline constexpr std::int64_t kDisasterCreditRate = 4000;        // 40 %

// Each credit is at most 25 % of the income tax (the non-profit, public-interest
// and disaster credits share one such cap) and is rounded down to 100 yen.
inline constexpr std::int64_t kTaxCapRate = 2500;  // 25 %
inline constexpr std::int64_t kCreditUnit = 100;

// The denominator of the rates above.
inline constexpr std::int64_t kRateScale = 10'000;

}  // namespace rudoru21::donation2021
