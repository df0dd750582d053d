#pragma once
#include "core/RuntimeError.h"

namespace rudoru21::test {

// The number of the RuntimeError a callable raises; 0 when it raises nothing.
template <typename F>
long ErrorNumberOf(F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace rudoru21::test
