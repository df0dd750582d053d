#include "deductions/CSK_HokenMeisaiT.h"

#include "deductions/SlotAccess.h"
#include "deductions/mSK_HokenMeisaiT.h"

namespace rudoru21 {
namespace {

using deductions::SetSlotValue;
using deductions::SlotValue;
using Rec = mSK_HokenMeisaiTBL;
using mSK_HokenMeisaiT::Data;

// HokenMeisai_ is addressed by row number; a number of no slot reaches slot
// 0, which no group has.
Long MeisaiSlot(Long iNo) { return mSK_HokenMeisaiT::MeisaiSlotOfRow(iNo); }

}  // namespace

#define RUDORU21_HOKEN_GROUP_PROPERTIES(Prefix, Group, SlotOf)                                                 \
  std::string CSK_HokenMeisaiT::Prefix##Name(Long iNo) const { return SlotValue(Group, SlotOf(iNo), &Rec::Name); } \
  void CSK_HokenMeisaiT::Set##Prefix##Name(Long iNo, const std::string& value) {                               \
    SetSlotValue(Group, SlotOf(iNo), &Rec::Name, value);                                                       \
  }                                                                                                            \
  Currency CSK_HokenMeisaiT::Prefix##Hoken(Long iNo) const { return SlotValue(Group, SlotOf(iNo), &Rec::Hoken); } \
  void CSK_HokenMeisaiT::Set##Prefix##Hoken(Long iNo, Currency value) {                                        \
    SetSlotValue(Group, SlotOf(iNo), &Rec::Hoken, value);                                                      \
  }                                                                                                            \
  Currency CSK_HokenMeisaiT::Prefix##Nencyoigai(Long iNo) const {                                              \
    return SlotValue(Group, SlotOf(iNo), &Rec::Nencyoigai);                                                    \
  }                                                                                                            \
  void CSK_HokenMeisaiT::Set##Prefix##Nencyoigai(Long iNo, Currency value) {                                   \
    SetSlotValue(Group, SlotOf(iNo), &Rec::Nencyoigai, value);                                                 \
  }
#define RUDORU21_SAME_SLOT(iNo) (iNo)
RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiIppan_, Data().ippan, RUDORU21_SAME_SLOT)
RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiRoder_, Data().roder, RUDORU21_SAME_SLOT)
RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiJisin_, Data().jisin, RUDORU21_SAME_SLOT)
RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiCyoki_, Data().cyoki, RUDORU21_SAME_SLOT)
RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisai_, Data().meisai, MeisaiSlot)
#undef RUDORU21_SAME_SLOT
#undef RUDORU21_HOKEN_GROUP_PROPERTIES

Long CSK_HokenMeisaiT::HokenMeisai_Type(Long iNo) const { return SlotValue(Data().meisai, MeisaiSlot(iNo), &Rec::Type); }
void CSK_HokenMeisaiT::SetHokenMeisai_Type(Long iNo, Long value) {
  if (mSK_HokenMeisaiT::IsMeisaiType(value)) SetSlotValue(Data().meisai, MeisaiSlot(iNo), &Rec::Type, value);
}

Long CSK_HokenMeisaiT::Clear() {
  mSK_HokenMeisaiT::ClearAll();
  return 0;
}
Long CSK_HokenMeisaiT::ClearSeimei() {
  mSK_HokenMeisaiT::ClearSeimei();
  return 0;
}
Long CSK_HokenMeisaiT::ClearSongai() {
  mSK_HokenMeisaiT::ClearSongai();
  return 0;
}
Long CSK_HokenMeisaiT::Create() { return mSK_HokenMeisaiT::Create(); }
Long CSK_HokenMeisaiT::Save() { return mSK_HokenMeisaiT::Save(); }
Long CSK_HokenMeisaiT::ReMove() { return mSK_HokenMeisaiT::ReMove(); }

}  // namespace rudoru21
