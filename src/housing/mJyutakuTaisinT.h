#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The seismic retrofit credit of the current return (JyutakuTaisinTBL).
struct mJyutakuTaisinTBL {
  Long DecID = 0;
  Currency Hiyo;
  Currency Kojyo;  // the credit (computed)
  Currency Hyojun;
  Currency Hojokin;
  Long KeiyakuKubun = 0;
};

namespace mJyutakuTaisinT {

struct State {
  mJyutakuTaisinTBL record;
};
State& Data();

}  // namespace mJyutakuTaisinT
}  // namespace rudoru21
