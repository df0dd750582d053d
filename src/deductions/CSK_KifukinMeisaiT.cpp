#include "deductions/CSK_KifukinMeisaiT.h"

#include "declaration/Schedule.h"
#include "deductions/SlotAccess.h"
#include "deductions/mSK_KifukinMeisaiT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

using deductions::SetSlotValue;
using deductions::SlotValue;
using mSK_KifukinMeisaiT::Data;
using Rec = mSK_KifukinMeisaiTBL;

// A write through the class marks its group as edited.
template <class Member>
void Edit(mSK_KifukinMeisaiT::Group& group, bool& edited, Long iNo, Member Rec::*member, const Member& value) {
  if (!mSK_KifukinMeisaiT::Group::HasSlot(iNo)) return;
  SetSlotValue(group, iNo, member, value);
  edited = true;
}

Currency TotalOfKubun(mSK_KifukinMeisaiT::Group& group, Long kubun) {
  Currency total;
  for (const Rec& slot : group.Slots()) {
    if (slot.Kingaku == 0) break;
    if (slot.Kubun == kubun) total += slot.Kingaku;
  }
  return total;
}

}  // namespace

#define RUDORU21_DONATION_GROUP_PROPERTIES(Prefix, Group, GroupNumber, Edited)                                  \
  Date CSK_KifukinMeisaiT::Prefix##Date(Long iNo) const { return SlotValue(Group, iNo, &Rec::Date); }           \
  void CSK_KifukinMeisaiT::Set##Prefix##Date(Long iNo, Date value) { Edit(Group, Edited, iNo, &Rec::Date, value); } \
  std::string CSK_KifukinMeisaiT::Prefix##Address(Long iNo) const { return SlotValue(Group, iNo, &Rec::Address); } \
  void CSK_KifukinMeisaiT::Set##Prefix##Address(Long iNo, const std::string& value) {                          \
    Edit(Group, Edited, iNo, &Rec::Address, value);                                                            \
  }                                                                                                            \
  std::string CSK_KifukinMeisaiT::Prefix##Name(Long iNo) const { return SlotValue(Group, iNo, &Rec::Name); }   \
  void CSK_KifukinMeisaiT::Set##Prefix##Name(Long iNo, const std::string& value) {                             \
    Edit(Group, Edited, iNo, &Rec::Name, value);                                                               \
  }                                                                                                            \
  Currency CSK_KifukinMeisaiT::Prefix##Kingaku(Long iNo) const { return SlotValue(Group, iNo, &Rec::Kingaku); } \
  void CSK_KifukinMeisaiT::Set##Prefix##Kingaku(Long iNo, Currency value) {                                    \
    Edit(Group, Edited, iNo, &Rec::Kingaku, value);                                                            \
  }                                                                                                            \
  Long CSK_KifukinMeisaiT::Prefix##Kubun(Long iNo) const { return SlotValue(Group, iNo, &Rec::Kubun); }        \
  void CSK_KifukinMeisaiT::Set##Prefix##Kubun(Long iNo, Long value) { Edit(Group, Edited, iNo, &Rec::Kubun, value); } \
  Long CSK_KifukinMeisaiT::Prefix##Type(Long iNo) const { return SlotValue(Group, iNo, &Rec::Type); }          \
  void CSK_KifukinMeisaiT::Set##Prefix##Type(Long iNo, Long value) {                                           \
    if (mSK_KifukinMeisaiT::IsTypeOfGroup(GroupNumber, value)) Edit(Group, Edited, iNo, &Rec::Type, value);    \
  }
RUDORU21_DONATION_GROUP_PROPERTIES(KifukinMeisaiTokutei_, Data().tokutei, mSK_KifukinMeisaiT::kTokuteiGroup,
                                   Data().tokuteiEdited)
RUDORU21_DONATION_GROUP_PROPERTIES(KifukinMeisaiSeito_, Data().seito, mSK_KifukinMeisaiT::kSeitoGroup,
                                   Data().seitoEdited)
#undef RUDORU21_DONATION_GROUP_PROPERTIES

Currency CSK_KifukinMeisaiT::KifukinMeisaiTokutei_TotalKingaku(Long iKubun) const {
  return TotalOfKubun(Data().tokutei, iKubun) + TotalOfKubun(Data().seito, iKubun);
}

Long CSK_KifukinMeisaiT::Clear() {
  mSK_KifukinMeisaiT::ClearAll();
  return 0;
}
Long CSK_KifukinMeisaiT::Create() { return mSK_KifukinMeisaiT::Create(); }

Long CSK_KifukinMeisaiT::CreateByRs(Long iType, store::Recordset& iMySET) {
  const Long decID = schedule::CurrentDecID();
  auto& d = Data();
  if (iType != mSK_KifukinMeisaiT::kSeitoGroup) {
    d.tokutei.Clear(decID);
    d.tokuteiEdited = false;
  }
  if (iType != mSK_KifukinMeisaiT::kTokuteiGroup) {
    d.seito.Clear(decID);
    d.seitoEdited = false;
  }
  return ResultOrFailure("CSK_KifukinMeisaiT.CreateByRs", Long{-1}, [&] {
    if (iType == mSK_KifukinMeisaiT::kTokuteiGroup) d.tokutei.LoadFrom(iMySET, decID);
    if (iType == mSK_KifukinMeisaiT::kSeitoGroup) d.seito.LoadFrom(iMySET, decID);
    return Long{0};
  });
}

Long CSK_KifukinMeisaiT::Save() { return mSK_KifukinMeisaiT::Save(); }
Long CSK_KifukinMeisaiT::ReMove() { return mSK_KifukinMeisaiT::ReMove(); }

}  // namespace rudoru21
