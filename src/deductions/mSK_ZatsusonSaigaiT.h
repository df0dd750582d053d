#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One payment of disaster-related expenses (SK_ZatsusonSaigaiTBL).
struct mSK_ZatsusonSaigaiTBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  rudoru21::Date Date;  // date of payment (property ShiharaiDate)
  std::string Address;
  std::string Name;
  Currency Kingaku;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Date", Date);
    visit("Address", Address);
    visit("Name", Name);
    visit("Kingaku", Kingaku);
  }
};

namespace mSK_ZatsusonSaigaiT {

inline constexpr std::size_t kSlots = 99;
using Slots = schedule::FixedSlots<mSK_ZatsusonSaigaiTBL, kSlots>;
// The current return's payment slots, shared by every CSK_ZatsusonSaigaiT.
Slots& Schedule();

}  // namespace mSK_ZatsusonSaigaiT
}  // namespace rudoru21
