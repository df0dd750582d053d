#include "income/CSK_BunriTekiyoT.h"

#include "income/mSK_BunriTekiyoT.h"

namespace rudoru21 {
namespace {

auto& Provisions() { return mSK_BunriTekiyoT::Schedule(); }
bool HasSlot(Long iNo) { return schedule::FixedSlots<mBunriTekiyoTBL, mSK_BunriTekiyoT::kSlots>::HasSlot(iNo); }

}  // namespace

#define RUDORU21_BUNRI_TEKIYO_DEFINE(Name)                                                          \
  Long CSK_BunriTekiyoT::Name(Long iNo) const { return HasSlot(iNo) ? Provisions().Slot(iNo).Name : 0; } \
  void CSK_BunriTekiyoT::Set##Name(Long iNo, Long value) {                                           \
    if (HasSlot(iNo)) Provisions().Slot(iNo).Name = value;                                           \
  }
RUDORU21_BUNRI_TEKIYO_PROPERTIES(RUDORU21_BUNRI_TEKIYO_DEFINE)
#undef RUDORU21_BUNRI_TEKIYO_DEFINE

Long CSK_BunriTekiyoT::Clear() {
  Provisions().Clear();
  return 0;
}
Long CSK_BunriTekiyoT::Create() { return Provisions().Create(); }
Long CSK_BunriTekiyoT::Save() { return Provisions().Save(); }
Long CSK_BunriTekiyoT::ReMove() { return Provisions().ReMove(); }

}  // namespace rudoru21
