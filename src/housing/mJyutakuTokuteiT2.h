#pragma once
#include "housing/mJyutakuTokuteiTBL.h"

namespace rudoru21::mJyutakuTokuteiT2 {

struct State {
  mJyutakuTokuteiTBL record;
};
State& Data();

}  // namespace rudoru21::mJyutakuTokuteiT2
