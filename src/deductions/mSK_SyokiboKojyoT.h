#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// One slot of the small-business mutual aid premiums schedule (SK_SyokiboKojyoTBL).
struct mSK_SyokiboKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  std::string Kind;
  Currency Kingaku;
  Currency Nencyoigai;
};

namespace mSK_SyokiboKojyoT {

inline constexpr std::size_t kSlots = 4;

// The current return's slots, shared by every instance of the class: the
// fields the engine resets (the schedule is not built).
struct State {
  std::array<mSK_SyokiboKojyoTBL, kSlots> slots{};
};
State& Data();

}  // namespace mSK_SyokiboKojyoT
}  // namespace rudoru21
