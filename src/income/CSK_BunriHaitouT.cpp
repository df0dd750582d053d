/*
 * Maps the separately taxed dividend properties onto the slots of mSK_BunriHaitouT's shared
 * schedule. The guard drops any iNo the slot set lacks. Lifecycle calls go straight to the
 * schedule.
 */
#include "income/CSK_BunriHaitouT.h"

#include "income/mSK_BunriHaitouT.h"

namespace rudoru21 {
namespace {

auto& Dividends() { return mSK_BunriHaitouT::Schedule(); }
// With one slot, only iNo 1 passes; 0 or 2 reads a default value and drops the write.
bool HasSlot(Long iNo) { return schedule::FixedSlots<mBunriHaitouTBL, mSK_BunriHaitouT::kSlots>::HasSlot(iNo); }

}  // namespace

#define RUDORU21_BUNRI_HAITOU_DEFINE(Type, Name)                                                          \
  Type CSK_BunriHaitouT::Name(Long iNo) const { return HasSlot(iNo) ? Dividends().Slot(iNo).Name : Type{}; } \
  void CSK_BunriHaitouT::Set##Name(Long iNo, Type value) {                                               \
    if (HasSlot(iNo)) Dividends().Slot(iNo).Name = std::move(value);                                     \
  }
RUDORU21_BUNRI_HAITOU_PROPERTIES(RUDORU21_BUNRI_HAITOU_DEFINE)
#undef RUDORU21_BUNRI_HAITOU_DEFINE

Long CSK_BunriHaitouT::Clear() {
  Dividends().Clear();
  // The schedule's Clear gives no result, so this always reports 0.
  return 0;
}
Long CSK_BunriHaitouT::Create() { return Dividends().Create(); }
Long CSK_BunriHaitouT::Save() { return Dividends().Save(); }
Long CSK_BunriHaitouT::ReMove() { return Dividends().ReMove(); }

}  // namespace rudoru21
