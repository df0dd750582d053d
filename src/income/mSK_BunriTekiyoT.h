#pragma once
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One special provision applied to the separately taxed income
// (SK_BunriTekiyoTBL): law, article with its sub-numbers, paragraph, item.
struct mBunriTekiyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;  // slot number
  Long Hou = 0;
  Long Jyo1 = 0;
  Long Jyo2 = 0;
  Long Jyo3 = 0;
  Long Ko = 0;
  Long Go = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Hou", Hou);
    visit("Jyo1", Jyo1);
    visit("Jyo2", Jyo2);
    visit("Jyo3", Jyo3);
    visit("Ko", Ko);
    visit("Go", Go);
  }
};

namespace mSK_BunriTekiyoT {
inline constexpr int kSlots = 3;
// The provisions of the current return, shared by every CSK_BunriTekiyoT.
schedule::FixedSlots<mBunriTekiyoTBL, kSlots>& Schedule();
}  // namespace mSK_BunriTekiyoT

}  // namespace rudoru21
