#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// One slot of the social insurance premiums schedule (SK_SyakaiKojyoTBL).
struct mSK_SyakaiKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  std::string Kind;
  Currency Kingaku;
  Currency Nencyoigai;
};

namespace mSK_SyakaiKojyoT {

inline constexpr std::size_t kSlots = 3;

// The current return's slots, shared by every instance of the class: the
// fields the engine resets (the schedule is not built).
struct State {
  std::array<mSK_SyakaiKojyoTBL, kSlots> slots{};
};
State& Data();

}  // namespace mSK_SyakaiKojyoT
}  // namespace rudoru21
