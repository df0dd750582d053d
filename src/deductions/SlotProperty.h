#pragma once
// Per-slot properties of the fixed-slot deduction schedules: slot iNo (1..N)
// reads and writes its field; a slot number outside 1..N reads the field's
// empty value and ignores the write, so that no error reaches the caller.
#include "core/Types.h"

namespace rudoru21::deductions {

template <class Slots, class Record, class Field>
Field SlotValue(Slots& slots, Long iNo, Field Record::*field) {
  return Slots::HasSlot(iNo) ? slots.Slot(iNo).*field : Field{};
}

template <class Slots, class Record, class Field, class Value>
void SetSlotValue(Slots& slots, Long iNo, Field Record::*field, Value&& value) {
  if (Slots::HasSlot(iNo)) slots.Slot(iNo).*field = std::forward<Value>(value);
}

}  // namespace rudoru21::deductions
