#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The certified long-life housing credit of the current return (NinteiTyoukiTBL).
struct mNinteiTyoukiTBL {
  Long DecID = 0;
  Currency Kojyo;  // the credit (computed)
};

namespace mNinteiTyoukiT {

struct State {
  mNinteiTyoukiTBL record;
};
State& Data();

}  // namespace mNinteiTyoukiT
}  // namespace rudoru21
