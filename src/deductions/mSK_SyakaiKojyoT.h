#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One slot of the social insurance premiums schedule (SK_SyakaiKojyoTBL).
// The front end computes the deduction and writes it on the return form;
// the schedule keeps what it enters.
struct mSK_SyakaiKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  std::string Kind;     // kind of insurance, free text
  Currency Kingaku;     // premiums paid
  Long Gensen = 0;      // flag stored as entered
  Currency Nencyoigai;  // the part of Kingaku outside the year-end adjustment

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Kind", Kind);
    visit("Kingaku", Kingaku);
    visit("Gensen", Gensen);
    visit("Nencyoigai", Nencyoigai);
  }
};

namespace mSK_SyakaiKojyoT {

inline constexpr std::size_t kSlots = 3;
using Slots = schedule::FixedSlots<mSK_SyakaiKojyoTBL, kSlots>;

// The current return's slots, shared by every CSK_SyakaiKojyoT.
Slots& Schedule();

}  // namespace mSK_SyakaiKojyoT
}  // namespace rudoru21
