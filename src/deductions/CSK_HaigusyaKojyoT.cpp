#include "deductions/CSK_HaigusyaKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/mSK_HaigusyaKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {
mHaigusyaKojyoTBL& Rec() { return mSK_HaigusyaKojyoT::Current(); }
}  // namespace

#define RUDORU21_SPOUSE_PROPERTY(Type, Name)                            \
  Type CSK_HaigusyaKojyoT::Name() const { return Rec().Name; }          \
  void CSK_HaigusyaKojyoT::Set##Name(Type value) { Rec().Name = value; }
#define RUDORU21_SPOUSE_TEXT(Name)                                       \
  std::string CSK_HaigusyaKojyoT::Name() const { return Rec().Name; }   \
  void CSK_HaigusyaKojyoT::Set##Name(const std::string& value) { Rec().Name = value; }

RUDORU21_SPOUSE_PROPERTY(Long, DecID)
RUDORU21_SPOUSE_PROPERTY(Long, CyohyoID)
RUDORU21_SPOUSE_PROPERTY(Long, Haigusya)
RUDORU21_SPOUSE_PROPERTY(Long, HaigusyaKubun)
RUDORU21_SPOUSE_TEXT(Name)
RUDORU21_SPOUSE_PROPERTY(Date, BirthDay)
RUDORU21_SPOUSE_PROPERTY(Long, Joken)
RUDORU21_SPOUSE_PROPERTY(Long, Dokyo)
RUDORU21_SPOUSE_PROPERTY(Currency, HaigusyaKojyo)
RUDORU21_SPOUSE_PROPERTY(Long, TokubetsuKubun)
RUDORU21_SPOUSE_PROPERTY(Currency, HaigusyaSyotoku)
RUDORU21_SPOUSE_PROPERTY(Currency, TokubetsuKojyo)
RUDORU21_SPOUSE_TEXT(Furi)
RUDORU21_SPOUSE_PROPERTY(Long, Sex)
RUDORU21_SPOUSE_TEXT(MyNumberID)
RUDORU21_SPOUSE_PROPERTY(Long, Kokugai)
RUDORU21_SPOUSE_TEXT(BekyoAddr)
RUDORU21_SPOUSE_PROPERTY(Long, Cyosei)
RUDORU21_SPOUSE_PROPERTY(Long, Nencyo)
RUDORU21_SPOUSE_PROPERTY(Long, SyogaiKbn)
RUDORU21_SPOUSE_PROPERTY(Long, Bekkyo)
RUDORU21_SPOUSE_PROPERTY(Long, Douitu)
#undef RUDORU21_SPOUSE_PROPERTY
#undef RUDORU21_SPOUSE_TEXT

std::string CSK_HaigusyaKojyoT::MyNumber() const { return Rec().MyNumber; }
// A number written is known, whatever the store held.
void CSK_HaigusyaKojyoT::SetMyNumber(const std::string& value) {
  Rec().MyNumber = value;
  Rec().MyNumberKnown = true;
}

Long CSK_HaigusyaKojyoT::Clear() {
  mSK_HaigusyaKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_HaigusyaKojyoT::Create() { return mSK_HaigusyaKojyoT::Create(); }
Long CSK_HaigusyaKojyoT::Save() { return mSK_HaigusyaKojyoT::Save(); }
Long CSK_HaigusyaKojyoT::ReMove() { return mSK_HaigusyaKojyoT::ReMove(); }
void CSK_HaigusyaKojyoT::ReMake() { ResumeNext("CSK_HaigusyaKojyoT.ReMake", mSK_HaigusyaKojyoT::ReMake); }

Boolean CSK_HaigusyaKojyoT::IsKojyoExist() const { return Haigusya() == 1; }

Boolean CSK_HaigusyaKojyoT::IsKojyoOK() const {
  return ResultOrFailure("CSK_HaigusyaKojyoT.IsKojyoOK", true, [] {
    if (CSK_SinkokusyoT().SinkokuAuto(layout::RowId::kWidowSingleParent) != 0) return true;
    return !CSK_KafuKojyoT().IsKojyoExist();
  });
}

Integer CSK_HaigusyaKojyoT::ClearMyNumber(Long DecID, Boolean bClearID) {
  return mSK_HaigusyaKojyoT::ClearMyNumber(DecID, bClearID);
}

}  // namespace rudoru21
