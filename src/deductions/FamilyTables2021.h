#pragma once
#include <array>
#include <cstdint>

// Statutory figures of the 2021 tax year for the spouse deduction, the special
// spouse deduction and the dependant deduction, in yen and years of age.
// Incomes are total incomes (合計所得金額); ages are taken at the end of the
// tax year.
namespace rudoru21::family2021 {

// ---- Spouse deduction (配偶者控除, 所得税法第83条) ----

// The spouse's total income at most this amount gives the spouse deduction.
inline constexpr std::int64_t kSpouseIncomeLimit = 480'000;
// A spouse of this age or over is an elderly spouse (老人控除対象配偶者, 第2条第1項第33号の3).
inline constexpr int kElderlySpouseAge = 70;

// The deduction by the taxpayer's total income (up to and including
// `taxpayerIncomeUpTo`); above the last band there is none.
struct SpouseBand {
  std::int64_t taxpayerIncomeUpTo;
  std::int64_t elderly;
  std::int64_t other;
};
inline constexpr std::array<SpouseBand, 3> kSpouseBands = {{
    {9'000'000, 480'000, 380'000},
    {9'500'000, 320'000, 260'000},
    {10'000'000, 160'000, 130'000},
}};

// ---- Special spouse deduction (配偶者特別控除, 所得税法第83条の2) ----

// The deduction by the spouse's total income (above the previous band's bound
// up to and including `spouseIncomeUpTo`) and the taxpayer's band of
// kSpouseBands; a spouse above the last bound gives none.
struct SpecialSpouseBand {
  std::int64_t spouseIncomeUpTo;
  std::array<std::int64_t, kSpouseBands.size()> byTaxpayerBand;
};
inline constexpr std::array<SpecialSpouseBand, 9> kSpecialSpouseBands = {{
    {950'000, {380'000, 260'000, 130'000}},
    {1'000'000, {360'000, 240'000, 120'000}},
    {1'050'000, {310'000, 210'000, 110'000}},
    {1'100'000, {260'000, 180'000, 90'000}},
    {1'150'000, {210'000, 140'000, 70'000}},
    {1'200'000, {160'000, 110'000, 60'000}},
    {1'250'000, {110'000, 80'000, 40'000}},
    {1'300'000, {60'000, 40'000, 20'000}},
    {1'330'000, {30'000, 20'000, 10'000}},
}};

// ---- Dependant deduction (扶養控除, 所得税法第84条, 租税特別措置法第41条の16) ----

// Dependants under this age are not deductible (年少扶養親族, 第2条第1項第34号の2).
inline constexpr int kDeductibleDependantAge = 16;
// Specified dependants (特定扶養親族): from this age ...
inline constexpr int kSpecifiedDependantAge = 19;
// ... and under this one.
inline constexpr int kSpecifiedDependantBelowAge = 23;
// Elderly dependants (老人扶養親族) from this age.
inline constexpr int kElderlyDependantAge = 70;

inline constexpr std::int64_t kGeneralDependant = 380'000;        // 一般の控除対象扶養親族
inline constexpr std::int64_t kSpecifiedDependant = 630'000;      // 特定扶養親族
inline constexpr std::int64_t kElderlyDependant = 480'000;        // 老人扶養親族
inline constexpr std::int64_t kElderlyParentLivingTogether = 580'000;  // 同居老親等 (措置法第41条の16)

}  // namespace rudoru21::family2021
