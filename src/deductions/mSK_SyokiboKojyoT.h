#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One slot of the small-business mutual aid premiums schedule
// (SK_SyokiboKojyoTBL). The front end computes the deduction and writes it on
// the return form; the schedule keeps what it enters.
struct mSK_SyokiboKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  std::string Kind;     // kind of mutual aid, free text
  Currency Kingaku;     // premiums paid
  Currency Nencyoigai;  // the part of Kingaku outside the year-end adjustment

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Kind", Kind);
    visit("Kingaku", Kingaku);
    visit("Nencyoigai", Nencyoigai);
  }
};

namespace mSK_SyokiboKojyoT {

inline constexpr std::size_t kSlots = 4;
using Slots = schedule::FixedSlots<mSK_SyokiboKojyoTBL, kSlots>;

// The current return's slots, shared by every CSK_SyokiboKojyoT.
Slots& Schedule();

}  // namespace mSK_SyokiboKojyoT
}  // namespace rudoru21
