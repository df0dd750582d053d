/*
 * Maps the separately taxed income lines onto the six slots of mSK_BunriSyotokuT's shared
 * schedule. It also exposes the schedule's edit snapshot and the form B recomputation. Call
 * CloneSet before editing if CancelProc is to undo the edits.
 */
#include "income/CSK_BunriSyotokuT.h"

#include "income/mSK_BunriSyotokuT.h"
#include "frame/ResumeNext.h"
#include "taxcalc/mZei.h"

namespace rudoru21 {
namespace {

auto& Lines() { return mSK_BunriSyotokuT::Schedule(); }
// Each accessor checks this first, so iNo 7 or 0 never touches a slot.
bool HasSlot(Long iNo) { return schedule::FixedSlots<mBunriSyotokuTBL, mSK_BunriSyotokuT::kSlots>::HasSlot(iNo); }

}  // namespace

#define RUDORU21_BUNRI_SYOTOKU_DEFINE(Type, Name)                                                          \
  Type CSK_BunriSyotokuT::Name(Long iNo) const { return HasSlot(iNo) ? Lines().Slot(iNo).Name : Type{}; } \
  void CSK_BunriSyotokuT::Set##Name(Long iNo, Type value) {                                               \
    if (HasSlot(iNo)) Lines().Slot(iNo).Name = std::move(value);                                          \
  }
RUDORU21_BUNRI_SYOTOKU_PROPERTIES(RUDORU21_BUNRI_SYOTOKU_DEFINE)
#undef RUDORU21_BUNRI_SYOTOKU_DEFINE

Long CSK_BunriSyotokuT::Clear() {
  Lines().Clear();
  return 0;
}
Long CSK_BunriSyotokuT::Create() { return Lines().Create(); }
Long CSK_BunriSyotokuT::Save() { return Lines().Save(); }
Long CSK_BunriSyotokuT::ReMove() { return Lines().ReMove(); }
void CSK_BunriSyotokuT::CloneSet() { Lines().CloneSet(); }
// Restores the slots from the snapshot CloneSet took.
void CSK_BunriSyotokuT::CancelProc() { Lines().CancelProc(); }

Long CSK_BunriSyotokuT::ExecuteProc() {
  // Any failure inside RecalcB is reported as -1 rather than escaping to the front end.
  return ResultOrFailure("CSK_BunriSyotokuT.ExecuteProc", Long{-1}, [] {
    mZei::RecalcB();
    return Long{0};
  });
}

}  // namespace rudoru21
