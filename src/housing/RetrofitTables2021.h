#pragma once
// Statutory figures of the housing credits that share the return form's
// housing credits row, for the 2021 tax year: the seismic retrofit credit,
// the specified renovation credits and the certified long-life housing
// credit. Each credit is 10 % of a base, truncated to a whole 100 yen. The
// figures of earlier forms stay because a work keeps the rules of the form it
// was entered on.
#include <cstdint>

namespace rudoru21::retrofit2021 {

// Every credit: a tenth of its base (租税特別措置法 第41条の19の2 to 第41条の19の4).
inline constexpr std::int64_t kCreditUnit = 100;

// Seismic retrofit (住宅耐震改修特別控除, 措置法41条の19の2, NTA No.1222): the
// contract kind (KeiyakuKubun) selects the rule. Kind 1, the earlier rule:
// cost less subsidies within the standard cost, at most 200,000. Kind 2:
// standard cost less subsidies within the cost, at most 250,000 (standard
// cost up to 2,500,000).
inline constexpr std::int64_t kSeismicEarlierMaximum = 200'000;
inline constexpr std::int64_t kSeismicMaximum = 250'000;

// Specified renovation (住宅特定改修特別税額控除, 措置法41条の19の3, NTA No.1219
// energy saving, No.1220 barrier-free, No.1224 multi-generation, No.1227
// durability; the seismic part of the current form is No.1222's).
// A cost or standard cost less subsidies counts only above the threshold.
inline constexpr std::int64_t kRenovationThreshold = 500'000;
inline constexpr std::int64_t kRenovationEarliestThreshold = 300'000;  // form type 1 (works before April 2014)

// Form type 1: part 1 energy saving, part 2 barrier-free, each at most
// 2,000,000 (part 1 3,000,000 with solar power); the credit at most 200,000
// (300,000 with solar power).
inline constexpr std::int64_t kEarliestPartLimit = 2'000'000;
inline constexpr std::int64_t kEarliestSolarPartLimit = 3'000'000;
inline constexpr std::int64_t kEarliestCreditMaximum = 200'000;
inline constexpr std::int64_t kEarliestSolarCreditMaximum = 300'000;

// Form types 2 to 4: energy saving 2,500,000 (3,500,000 with solar power),
// barrier-free 2,000,000, multi-generation 2,500,000 (from April 2016).
inline constexpr std::int64_t kEnergySavingLimit = 2'500'000;
inline constexpr std::int64_t kEnergySavingSolarLimit = 3'500'000;
inline constexpr std::int64_t kBarrierFreeLimit = 2'000'000;
inline constexpr std::int64_t kMultiGenerationLimit = 2'500'000;

// Current form: durability work with seismic or energy-saving work
// 2,500,000 (3,500,000 with solar power); with both 5,000,000 (6,000,000).
inline constexpr std::int64_t kDurabilityLimit = 2'500'000;
inline constexpr std::int64_t kDurabilitySolarLimit = 3'500'000;
inline constexpr std::int64_t kDurabilityCombinedLimit = 5'000'000;
inline constexpr std::int64_t kDurabilityCombinedSolarLimit = 6'000'000;

// The form type of CJyutakuTokuteiT follows the date of the work: 2 from
// 1 April 2014 (8 % consumption tax) to 31 March 2016, 3 from 1 April 2016
// (multi-generation renovation added); yyyymmdd.
inline constexpr int kRenovationFormTwoFrom = 20140401;
inline constexpr int kRenovationFormTwoUntil = 20160331;
inline constexpr int kRenovationFormThreeFrom = 20160401;

// Certified long-life housing (認定住宅新築等特別税額控除, 措置法41条の19の4,
// NTA No.1221). Form type 1 (lived in up to 31 March 2014): the standard
// cost per m² of the two kinds of floor area, at most 5,000,000. Form type 2
// (from 1 April 2014): 45,300 per m², at most 6,500,000 with 8 % or 10 %
// consumption tax in the price, else 5,000,000. What the tax cannot absorb
// is credited the next year.
inline constexpr int kCertifiedFormOneUntil = 20140331;
inline constexpr std::int64_t kCertifiedFirstAreaPrice = 36'300;
inline constexpr std::int64_t kCertifiedSecondAreaPrice = 33'000;
inline constexpr std::int64_t kCertifiedEarlierMaximum = 5'000'000;
inline constexpr std::int64_t kCertifiedAreaPrice = 45'300;
inline constexpr std::int64_t kCertifiedSpecifiedMaximum = 6'500'000;
inline constexpr std::int64_t kCertifiedOtherMaximum = 5'000'000;

}  // namespace rudoru21::retrofit2021
