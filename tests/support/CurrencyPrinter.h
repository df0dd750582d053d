#pragma once
#include <ostream>

#include "core/Currency.h"

namespace rudoru21 {

// Shows amounts as decimal text in test failure messages.
inline void PrintTo(Currency v, std::ostream* os) { *os << v.ToString(); }

}  // namespace rudoru21
