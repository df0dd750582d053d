#pragma once
#include <cstdint>

namespace rudoru21 {

// The automation component's integer types.
using Long = std::int32_t;
using Integer = std::int16_t;
using Boolean = bool;

// The value the component returns wherever a file or a record is in use by
// another user.
inline constexpr Long kInUse = INT32_MIN;

}  // namespace rudoru21
