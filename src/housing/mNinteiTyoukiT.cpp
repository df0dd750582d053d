#include "housing/mNinteiTyoukiT.h"

#include "core/ReturnState.h"

namespace rudoru21::mNinteiTyoukiT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

}  // namespace rudoru21::mNinteiTyoukiT
