#pragma once
#include <cstdint>

// Statutory figures of the 2021 tax year for the deductions from income.
// Everything the deduction schedules take from the law of the year lives here,
// in yen.
namespace rudoru21::deduction2021 {

// ---- Medical expense deduction (医療費控除, 所得税法第73条) ----

// The threshold is the lesser of 5 % of the total income and this amount.
inline constexpr std::int64_t kMedicalThresholdCap = 100'000;
// 5 % of the total income: the income divided by this, truncated.
inline constexpr std::int64_t kMedicalThresholdDivisor = 20;
// The deduction never exceeds this amount.
inline constexpr std::int64_t kMedicalDeductionCap = 2'000'000;

// ---- Specified medicines special deduction (セルフメディケーション税制,
// 租税特別措置法第41条の17) ----

// Purchases above this amount are deductible ...
inline constexpr std::int64_t kMedicinesThreshold = 12'000;
// ... up to this deduction.
inline constexpr std::int64_t kMedicinesDeductionCap = 88'000;

// ---- Disability deduction (障害者控除, 所得税法第79条) ----

inline constexpr std::int64_t kDisabled = 270'000;                          // 障害者
inline constexpr std::int64_t kSpeciallyDisabled = 400'000;                 // 特別障害者
inline constexpr std::int64_t kSpeciallyDisabledLivingTogether = 750'000;  // 同居特別障害者

// ---- Working-student deduction (勤労学生控除, 所得税法第82条, 第2条第1項第32号) ----

inline constexpr std::int64_t kWorkingStudent = 270'000;
// Total income at most this amount, with income from the student's own work
// (給与所得等) ...
inline constexpr std::int64_t kWorkingStudentIncomeLimit = 750'000;
// ... and at most this amount of the total income from anything else.
inline constexpr std::int64_t kWorkingStudentOtherIncomeLimit = 100'000;

// ---- Widow and single-parent deductions (寡婦控除 所得税法第80条,
// ひとり親控除 第81条) ----

inline constexpr std::int64_t kWidow = 270'000;
inline constexpr std::int64_t kSingleParent = 350'000;
// Both need total income of at most this amount.
inline constexpr std::int64_t kWidowSingleParentIncomeLimit = 5'000'000;

// ---- Casualty loss deduction (雑損控除, 所得税法第72条) ----

// The net loss less 10 % of the total income: the income divided by this,
// truncated ...
inline constexpr std::int64_t kCasualtyIncomeDivisor = 10;
// ... or the disaster-related expenses less this amount, whichever is larger.
inline constexpr std::int64_t kCasualtyDisasterExpensesFloor = 50'000;

}  // namespace rudoru21::deduction2021
