#include "deductions/CSK_FuyoKojyoT.h"

#include "deductions/SlotAccess.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

using deductions::SetSlotValue;
using deductions::SlotValue;
using Rec = mFuyoKojyoTBL;
mSK_FuyoKojyoT::SlotSet& Slots() { return mSK_FuyoKojyoT::Schedule(); }

}  // namespace

#define RUDORU21_DEPENDANT_PROPERTY(Type, Name)                                                        \
  Type CSK_FuyoKojyoT::Name(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Name); }            \
  void CSK_FuyoKojyoT::Set##Name(Long iNo, Type value) { SetSlotValue(Slots(), iNo, &Rec::Name, value); }
#define RUDORU21_DEPENDANT_TEXT(Name)                                                                  \
  std::string CSK_FuyoKojyoT::Name(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Name); }     \
  void CSK_FuyoKojyoT::Set##Name(Long iNo, const std::string& value) {                                 \
    SetSlotValue(Slots(), iNo, &Rec::Name, value);                                                     \
  }

RUDORU21_DEPENDANT_PROPERTY(Long, DecID)
RUDORU21_DEPENDANT_PROPERTY(Long, CyohyoID)
RUDORU21_DEPENDANT_PROPERTY(Long, GyoNumber)
RUDORU21_DEPENDANT_TEXT(Name)
RUDORU21_DEPENDANT_TEXT(Zokugara)
RUDORU21_DEPENDANT_PROPERTY(Date, BirthDay)
RUDORU21_DEPENDANT_PROPERTY(Long, Haigusya)
RUDORU21_DEPENDANT_PROPERTY(Long, Joken)
RUDORU21_DEPENDANT_PROPERTY(Long, Dokyo)
RUDORU21_DEPENDANT_PROPERTY(Currency, FuyoKojyo)
RUDORU21_DEPENDANT_TEXT(BekyoAddr)
RUDORU21_DEPENDANT_TEXT(Furi)
RUDORU21_DEPENDANT_PROPERTY(Long, Sex)
RUDORU21_DEPENDANT_TEXT(MyNumberID)
RUDORU21_DEPENDANT_PROPERTY(Long, Kokugai)
RUDORU21_DEPENDANT_PROPERTY(Long, Cyosei)
RUDORU21_DEPENDANT_PROPERTY(Long, Nencyo)
RUDORU21_DEPENDANT_PROPERTY(Long, SyogaiKbn)
RUDORU21_DEPENDANT_PROPERTY(Long, Bekkyo)
#undef RUDORU21_DEPENDANT_PROPERTY
#undef RUDORU21_DEPENDANT_TEXT

std::string CSK_FuyoKojyoT::MyNumber(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::MyNumber); }
// A number written is known, whatever the store held.
void CSK_FuyoKojyoT::SetMyNumber(Long iNo, const std::string& value) {
  if (!mSK_FuyoKojyoT::SlotSet::HasSlot(iNo)) return;
  Rec& slot = Slots().Slot(iNo);
  slot.MyNumber = value;
  slot.MyNumberKnown = true;
}

void CSK_FuyoKojyoT::Clear() { Slots().Clear(); }
Long CSK_FuyoKojyoT::Create() { return mSK_FuyoKojyoT::Create(); }
Long CSK_FuyoKojyoT::Save() { return mSK_FuyoKojyoT::Save(); }
Long CSK_FuyoKojyoT::ReMove() { return mSK_FuyoKojyoT::ReMove(); }
void CSK_FuyoKojyoT::NenjiKoshin() { ResumeNext("CSK_FuyoKojyoT.NenjiKoshin", mSK_FuyoKojyoT::NenjiKoshin); }
Integer CSK_FuyoKojyoT::ClearMyNumber(Long DecID, Boolean bClearID) {
  return mSK_FuyoKojyoT::ClearMyNumber(DecID, bClearID);
}

Long CSK_FuyoKojyoT::U16Cnt() const { return ResultOrFailure("CSK_FuyoKojyoT.U16Cnt", Long{0}, mSK_FuyoKojyoT::U16Cnt); }
Long CSK_FuyoKojyoT::fuyoCnt() const {
  return ResultOrFailure("CSK_FuyoKojyoT.fuyoCnt", Long{0}, mSK_FuyoKojyoT::FuyoCnt);
}
Long CSK_FuyoKojyoT::GetFuyoCnt(const std::string& KumiaiNo, Long& lU16Cnt, Long& lFuyoCnt) {
  return mSK_FuyoKojyoT::GetFuyoCnt(KumiaiNo, lU16Cnt, lFuyoCnt);
}

}  // namespace rudoru21
