#include "housing/mNinteiTyoukiT.h"

namespace rudoru21::mNinteiTyoukiT {

State& Data() {
  static State state;
  return state;
}

}  // namespace rudoru21::mNinteiTyoukiT
