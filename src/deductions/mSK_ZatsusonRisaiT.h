#pragma once
#include "declaration/Schedule.h"
#include "deductions/CertificateRow.h"

namespace rudoru21 {

// One certificate row of the casualty loss deduction (SK_ZatsusonRisaiTBL).
using mSK_ZatsusonRisaiTBL = mCertificateRow;

namespace mSK_ZatsusonRisaiT {

inline constexpr std::size_t kSlots = 3;
using Slots = schedule::FixedSlots<mSK_ZatsusonRisaiTBL, kSlots>;
// The current return's certificate slots, shared by every CSK_ZatsusonRisaiT.
Slots& Schedule();

}  // namespace mSK_ZatsusonRisaiT
}  // namespace rudoru21
