#pragma once
// Statutory figures of the 2021 (Reiwa 3) carry-forward of losses, kept as
// data in one place.
#include <cstdint>

namespace rudoru21::loss2021 {

// Net losses and miscellaneous (casualty) losses are carried forward for three
// years and deducted oldest first (所得税法 第70条第1項, 第71条第1項;
// 所得税法施行令 第201条, 第204条).
inline constexpr long kYearsCarried = 3;
// The earliest year whose losses 2021 still deducts.
inline constexpr long kFirstYearCarried = 2018;
inline constexpr long kReportYear = 2021;

// The transfer loss on residential property after offset is deducted only in
// a year whose total income is at most this amount (租税特別措置法 第41条の5
// 第4項, 第41条の5の2第4項).
inline constexpr std::int64_t kResidenceLossIncomeLimit = 30'000'000;

}  // namespace rudoru21::loss2021
