#pragma once
#include <array>
#include <cstdint>

#include "core/Currency.h"
#include "core/Types.h"

// Statutory figures of the 2021 tax year for the income amounts: salary
// income table, income-adjustment deductions, public pension deduction table,
// special deductions of capital gains and temporary income, age limits.
// Everything the income rules take from the law of the year lives here.
namespace rudoru21::income2021 {

// ---- Salary income (給与所得控除後の給与等の金額) ----

// One line of the salary table: for receipts S below `below`,
// U = Fix(base * num / den) + add, where base is S or, for the lines that
// work on quarters, Q = Fix(S / 4000) * 1000.
struct SalaryLine {
  std::int64_t below;  // 0: no bound (last line)
  bool onQuarter;      // base is Q instead of S
  std::int64_t num;
  std::int64_t den;
  std::int64_t add;
};

inline constexpr std::array<SalaryLine, 11> kSalaryTable{{
    {551000, false, 0, 1, 0},
    {1619000, false, 1, 1, -550000},
    {1620000, false, 0, 1, 1069000},
    {1622000, false, 0, 1, 1070000},
    {1624000, false, 0, 1, 1072000},
    {1628000, false, 0, 1, 1074000},
    {1800000, true, 24, 10, 100000},
    {3600000, true, 28, 10, -80000},
    {6600000, true, 32, 10, -440000},
    {8500000, false, 9, 10, -1100000},
    {0, false, 1, 1, -1950000},
}};
// Q is S rounded down to this unit, divided by 4: Fix(S / 4000) * 1000.
inline constexpr std::int64_t kSalaryQuarterUnit = 4000;
inline constexpr std::int64_t kSalaryQuarterOfUnit = kSalaryQuarterUnit / 4;

// First income-adjustment deduction (young or disabled dependant, special
// disability): (S - threshold) / 10, rounded up, at most the cap.
inline constexpr std::int64_t kAdjust1Threshold = 8500000;
inline constexpr std::int64_t kAdjust1RateDen = 10;
inline constexpr std::int64_t kAdjust1Cap = 150000;
// Taxpayer's and spouse's disability classes that qualify.
inline constexpr Long kSpecialDisabilityClass = 2;
inline constexpr Long kSpouseDisabilityAbove = 1;
inline constexpr std::int64_t kSpouseIncomeLimit = 480000;
inline constexpr Long kDependantDisabilityAbove = 1;
// A dependant born on or after 2 January of (report year - this) is young.
inline constexpr int kYoungDependantYears = 22;

// Second income-adjustment deduction (salary and pension both present).
inline constexpr std::int64_t kAdjust2Cap = 100000;

// Adjustment code bits written beside the salary receipts.
inline constexpr Long kAdjustCode1 = 1;
inline constexpr Long kAdjustCode2 = 2;

// ---- Public pensions (公的年金等控除) ----

// Bands by the total income other than public pensions O: band 1 when O is
// below the first bound, band 2 below the second, band 3 otherwise.
inline constexpr std::array<std::int64_t, 2> kPensionBandBelow{10000001, 20000001};

struct PensionBand {
  std::int64_t minUnder65;  // minimum deduction Z under 65
  std::int64_t min65;       // minimum deduction Z at 65 or over
  std::int64_t sub075;      // subtracted from Fix(R * 0.75)
  std::int64_t sub085;      // subtracted from Fix(R * 0.85)
  std::int64_t sub095;      // subtracted from Fix(R * 0.95)
  std::int64_t subTop;      // subtracted from R at 10,000,000 and over
};
inline constexpr std::array<PensionBand, 3> kPensionBands{{
    {600000, 1100000, 275000, 685000, 1455000, 1955000},
    {500000, 1000000, 175000, 585000, 1355000, 1855000},
    {400000, 900000, 75000, 485000, 1255000, 1755000},
}};
// R below this is R - Z (under 65 / at 65 or over).
inline constexpr std::int64_t kPensionFlatBelowUnder65 = 1300000;
inline constexpr std::int64_t kPensionFlatBelow65 = 3300000;
// Rate lines: R below 4,100,000 at 75 %, below 7,700,000 at 85 %, below
// 10,000,000 at 95 %.
inline constexpr std::int64_t kPension075Below = 4100000;
inline constexpr std::int64_t kPension085Below = 7700000;
inline constexpr std::int64_t kPension095Below = 10000000;
// The rates of those lines, in hundredths.
inline constexpr std::int64_t kPensionRate075 = 75;
inline constexpr std::int64_t kPensionRate085 = 85;
inline constexpr std::int64_t kPensionRate095 = 95;
inline constexpr std::int64_t kPensionRateDen = 100;

// Age 65 test: born on or before the first day of (report year - 64). The
// limit is formed as this base date plus (report year - kAgeBaseYear) years.
inline constexpr int kAged65BaseYear = 1937;
inline constexpr int kAgeBaseReportYear = 2001;

// ---- Capital gains and temporary income ----

// Special deduction of comprehensive capital gains, shared short-term first.
inline constexpr std::int64_t kCapitalGainsSpecialDeduction = 500000;
// Special deduction of temporary income.
inline constexpr std::int64_t kTemporarySpecialDeduction = 500000;
// Long-term gains and temporary income enter the total at one half.
inline constexpr std::int64_t kHalvingDivisor = 2;

}  // namespace rudoru21::income2021
