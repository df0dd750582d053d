#pragma once
// Indexed properties of the fixed-slot schedules: a slot number outside the
// schedule's slots reads as the member's empty value (empty text, 0, the zero
// date) and a write to it changes nothing.
#include "core/Types.h"

namespace rudoru21::deductions {

template <class Slots, class Record, class Member>
Member SlotValue(Slots& slots, Long iNo, Member Record::*member) {
  return Slots::HasSlot(iNo) ? slots.Slot(iNo).*member : Member{};
}

template <class Slots, class Record, class Member>
void SetSlotValue(Slots& slots, Long iNo, Member Record::*member, const Member& value) {
  if (Slots::HasSlot(iNo)) slots.Slot(iNo).*member = value;
}

}  // namespace rudoru21::deductions
