#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One line of separately taxed income (SK_BunriSyotokuTBL), members in column
// order.
struct mBunriSyotokuTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;  // slot number
  Long Syurui = 0;     // kind of the line
  std::string Syumoku;
  Currency Keihi;          // expenses
  Currency SasihikiPrev;   // difference before
  Currency Sasihiki;       // difference
  Currency SasihikiJyoto;  // difference of the transfer
  Currency Tokubetsu;      // special deduction

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Syurui", Syurui);
    visit("Syumoku", Syumoku);
    visit("Keihi", Keihi);
    visit("SasihikiPrev", SasihikiPrev);
    visit("Sasihiki", Sasihiki);
    visit("SasihikiJyoto", SasihikiJyoto);
    visit("Tokubetsu", Tokubetsu);
  }
};

namespace mSK_BunriSyotokuT {
inline constexpr int kSlots = 6;
// The lines of the current return, shared by every CSK_BunriSyotokuT: slot n
// is stored with GyoNumber n.
schedule::FixedSlots<mBunriSyotokuTBL, kSlots>& Schedule();
// The process-wide lines; slot n is element n - 1.
inline std::array<mBunriSyotokuTBL, kSlots>& Slots() { return Schedule().Slots(); }
}  // namespace mSK_BunriSyotokuT

}  // namespace rudoru21
