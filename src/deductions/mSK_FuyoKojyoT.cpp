#include "deductions/mSK_FuyoKojyoT.h"

#include "core/ReturnState.h"

#include "core/RuntimeError.h"

namespace rudoru21::mSK_FuyoKojyoT {

std::array<mFuyoKojyoTBL, kSlots>& Slots() {
  static ReturnStateOf<std::array<mFuyoKojyoTBL, kSlots>> slots([] {
    std::array<mFuyoKojyoTBL, kSlots> s{};
    for (int i = 0; i < kSlots; ++i) s[static_cast<std::size_t>(i)].GyoNumber = i + 1;
    return s;
  }());
  return *slots;
}

mFuyoKojyoTBL& Slot(Long iNo) {
  if (iNo < 1 || iNo > kSlots) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return Slots()[static_cast<std::size_t>(iNo - 1)];
}

}  // namespace rudoru21::mSK_FuyoKojyoT
