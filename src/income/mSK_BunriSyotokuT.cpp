#include "income/mSK_BunriSyotokuT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_BunriSyotokuT {

std::array<mBunriSyotokuTBL, kSlots>& Slots() {
  static ReturnStateOf<std::array<mBunriSyotokuTBL, kSlots>> slots([] {
    std::array<mBunriSyotokuTBL, kSlots> s{};
    for (int i = 0; i < kSlots; ++i) s[static_cast<std::size_t>(i)].GyoNumber = i + 1;
    return s;
  }());
  return *slots;
}

}  // namespace rudoru21::mSK_BunriSyotokuT
