#pragma once
// Statutory figures of the 2021 (Reiwa 3) income-tax computation, kept as data
// in one place. Rates are in units of 1/10,000 (500 = 5 %), the money type's
// own scale, so that a rate is applied exactly.
#include <cstdint>

namespace rudoru21::tax2021 {

// One line of the progressive rate table: a taxable amount below `below`
// (no bound when 0) is taxed at `rate` less `subtraction`.
struct RateLine {
  std::int64_t below;
  std::int64_t rate;  // 1/10,000
  std::int64_t subtraction;
};

inline constexpr RateLine kIncomeTaxRates[] = {
    {1'950'000, 500, 0},
    {3'300'000, 1000, 97'500},
    {6'950'000, 2000, 427'500},
    {9'000'000, 2300, 636'000},
    {18'000'000, 3300, 1'536'000},
    {40'000'000, 4000, 2'796'000},
    {0, 4500, 4'796'000},
};

// Basic deduction by total income: the first band whose bound the income does
// not exceed; above the last bound the deduction is kBasicDeductionAboveBands.
struct BasicDeductionBand {
  std::int64_t incomeAtMost;
  std::int64_t deduction;
};

inline constexpr BasicDeductionBand kBasicDeductionBands[] = {
    {24'000'000, 480'000},
    {24'500'000, 320'000},
    {25'000'000, 160'000},
};
inline constexpr std::int64_t kBasicDeductionAboveBands = 0;

// Reconstruction special income tax: 2.1 % of the base income tax.
inline constexpr std::int64_t kReconstructionRateNum = 21;
inline constexpr std::int64_t kReconstructionRateDen = 1000;

// Dividend credit (所得税法第92条): 10 % of dividends, 5 % of the part of the
// dividends that lies in the taxable income above 10,000,000 yen; a flat 10 %
// on a loss return. With separately taxed income the taxable income is that of
// the comprehensive income, the land and building gains, shares, listed
// dividends and futures (租税特別措置法 第31条, 第32条, 第37条の10, 第37条の11, 第8条の4,
// 第41条の14 as they read 所得税法第92条), without forest and retirement income.
inline constexpr std::int64_t kDividendCreditFullRate = 1000;     // 10 %
inline constexpr std::int64_t kDividendCreditReducedRate = 500;   // 5 %
inline constexpr std::int64_t kDividendCreditReducedAbove = 10'000'000;

// Separately taxed listed dividends (third table).
inline constexpr std::int64_t kListedDividendRate = 1500;  // 15 %

// Long-term capital gains on land and buildings (third table): general part,
// specified (promoted housing land) part and light (good housing land) part.
inline constexpr std::int64_t kLongTermGeneralRate = 1500;       // 15 %
inline constexpr std::int64_t kLongTermReducedRate = 1000;       // 10 % up to the limit
inline constexpr std::int64_t kLongTermExcessRate = 1500;        // 15 % above the limit
inline constexpr std::int64_t kLongTermSpecifiedLimit = 20'000'000;
inline constexpr std::int64_t kLongTermLightLimit = 60'000'000;

// The separately taxed incomes whose taxes the entry screen of the third table
// works out (the computation keeps what it stores): short-term gains on land
// and buildings (Special Taxation Measures Act art. 32: 30 %, 15 % on the
// reduced part of art. 32(3)), gains on shares (art. 37-10, 37-11: 15 %),
// futures (art. 41-14: 15 %); forest income is taxed by the five-fifths rule
// (Income Tax Act art. 89: the rate table on a fifth, times five) and
// retirement income by the rate table.
inline constexpr std::int64_t kShortTermGeneralRate = 3000;  // 30 %
inline constexpr std::int64_t kShortTermReducedRate = 1500;  // 15 %
inline constexpr std::int64_t kStockRate = 1500;             // 15 %
inline constexpr std::int64_t kFuturesRate = 1500;           // 15 %
inline constexpr std::int64_t kForestDivisor = 5;

// Roundings of the first table.
inline constexpr std::int64_t kTaxableIncomeUnit = 1000;  // taxable incomes: whole 1,000 yen, down
inline constexpr std::int64_t kTaxPayableUnit = 100;      // declared tax and tax to pay: whole 100 yen, down

}  // namespace rudoru21::tax2021
