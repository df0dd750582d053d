#pragma once
// The form type bits (B_Type) that a return and its taxpayer both keep.
#include "core/Types.h"

namespace rudoru21 {

// Bits of B_Type. Form A is the value 0 (no bit set).
namespace BType {
inline constexpr Long kFormB = 1;
inline constexpr Long kBlue = 2;
inline constexpr Long kBunri = 4;    // third table (separately taxed income)
inline constexpr Long kSonsitu = 8;  // fourth table (loss return)
inline constexpr Long kKeep32 = 32;  // kept together with kBlue when the form type is set
}  // namespace BType

// The type test rule: for iType 0 true when iB_Type is 0, otherwise true when
// iB_Type AND iType is not 0.
constexpr bool GetTypeOfB_Type(Long iB_Type, Long iType) {
  return iType == 0 ? iB_Type == 0 : (iB_Type & iType) != 0;
}

}  // namespace rudoru21
