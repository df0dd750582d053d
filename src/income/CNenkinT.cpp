/*
 * Forwards each pension property to the numbered slot of mNenkinT's shared schedule. Clear,
 * Create, Save and ReMove go to the schedule itself.
 */
#include "income/CNenkinT.h"

#include "income/mNenkinT.h"

namespace rudoru21 {
namespace {

auto& Pensions() { return mNenkinT::Schedule(); }
// Guards every accessor: a bad iNo reads a default value and drops the write.
bool HasSlot(Long iNo) { return schedule::FixedSlots<mNenkinTBL, mNenkinT::kSlots>::HasSlot(iNo); }

}  // namespace

#define RUDORU21_NENKIN_DEFINE(Type, Name)                                            \
  Type CNenkinT::Name(Long iNo) const { return HasSlot(iNo) ? Pensions().Slot(iNo).Name : Type{}; } \
  void CNenkinT::Set##Name(Long iNo, Type value) {                                    \
    if (HasSlot(iNo)) Pensions().Slot(iNo).Name = std::move(value);                   \
  }
RUDORU21_NENKIN_PROPERTIES(RUDORU21_NENKIN_DEFINE)
#undef RUDORU21_NENKIN_DEFINE

void CNenkinT::Clear() { Pensions().Clear(); }
// Gives the schedule's row count or -1 unchanged.
Long CNenkinT::Create() { return Pensions().Create(); }
Long CNenkinT::Save() { return Pensions().Save(); }
Long CNenkinT::ReMove() { return Pensions().ReMove(); }

}  // namespace rudoru21
