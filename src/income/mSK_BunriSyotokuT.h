#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// One line of separately taxed income (SK_BunriSyotokuTBL).
struct mBunriSyotokuTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  Long Syurui = 0;
  std::string Syumoku;
  Currency Keihi;
  Currency SasihikiPrev;
  Currency Sasihiki;
  Currency SasihikiJyoto;
  Currency Tokubetsu;  // special deduction
};

namespace mSK_BunriSyotokuT {
inline constexpr int kSlots = 6;
// The process-wide lines; slot n is element n - 1.
std::array<mBunriSyotokuTBL, kSlots>& Slots();
}  // namespace mSK_BunriSyotokuT

}  // namespace rudoru21
