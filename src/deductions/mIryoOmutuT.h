#pragma once
#include "declaration/Schedule.h"
#include "deductions/CertificateRow.h"

namespace rudoru21 {

// One certificate row of the medical expense deduction (IryoOmutuTBL).
using mIryoOmutuTBL = mCertificateRow;

namespace mIryoOmutuT {

inline constexpr std::size_t kSlots = 99;
using Slots = schedule::FixedSlots<mIryoOmutuTBL, kSlots>;
// The current return's certificate slots, shared by every CIryoOmutuT.
Slots& Schedule();

}  // namespace mIryoOmutuT
}  // namespace rudoru21
