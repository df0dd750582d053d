#include "deductions/CSK_ZatsusonKojyoT.h"

#include "deductions/mSK_ZatsusonKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

mZatsusonKojyoTBL& Rec() { return mSK_ZatsusonKojyoT::Current(); }

void Recalculate() {
  ResumeNext("CSK_ZatsusonKojyoT.Calc", [] { mSK_ZatsusonKojyoT::Calc(); });
}

}  // namespace

#define RUDORU21_CASUALTY_PROPERTY(Type, Name)                           \
  Type CSK_ZatsusonKojyoT::Name() const { return Rec().Name; }           \
  void CSK_ZatsusonKojyoT::Set##Name(Type value) { Rec().Name = value; }
#define RUDORU21_CASUALTY_TEXT(Name)                                     \
  std::string CSK_ZatsusonKojyoT::Name() const { return Rec().Name; }    \
  void CSK_ZatsusonKojyoT::Set##Name(const std::string& value) { Rec().Name = value; }
#define RUDORU21_CASUALTY_INPUT(Name)                                    \
  Currency CSK_ZatsusonKojyoT::Name() const { return Rec().Name; }       \
  void CSK_ZatsusonKojyoT::Set##Name(Currency value) {                   \
    Rec().Name = value;                                                  \
    Recalculate();                                                       \
  }

RUDORU21_CASUALTY_PROPERTY(Long, DecID)
RUDORU21_CASUALTY_PROPERTY(Long, CyohyoID)
RUDORU21_CASUALTY_TEXT(Genin)
RUDORU21_CASUALTY_PROPERTY(Date, SongaiDate)
RUDORU21_CASUALTY_TEXT(Kind)
RUDORU21_CASUALTY_INPUT(Kingaku)
RUDORU21_CASUALTY_INPUT(Hoten)
RUDORU21_CASUALTY_PROPERTY(Currency, SaigaiKingaku)
RUDORU21_CASUALTY_INPUT(Sosyotoku)
RUDORU21_CASUALTY_PROPERTY(Currency, ZatsusonKojyo)
#undef RUDORU21_CASUALTY_PROPERTY
#undef RUDORU21_CASUALTY_TEXT
#undef RUDORU21_CASUALTY_INPUT

Long CSK_ZatsusonKojyoT::Clear() {
  mSK_ZatsusonKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_ZatsusonKojyoT::Create() { return mSK_ZatsusonKojyoT::Schedule().Create(); }
Long CSK_ZatsusonKojyoT::Save() { return mSK_ZatsusonKojyoT::Schedule().Save(); }
Long CSK_ZatsusonKojyoT::ReMove() { return mSK_ZatsusonKojyoT::Schedule().ReMove(); }
void CSK_ZatsusonKojyoT::Calc() { Recalculate(); }
void CSK_ZatsusonKojyoT::Reflect() { ResumeNext("CSK_ZatsusonKojyoT.Reflect", mSK_ZatsusonKojyoT::Reflect); }
void CSK_ZatsusonKojyoT::CloneSet() { mSK_ZatsusonKojyoT::Schedule().CloneSet(); }
void CSK_ZatsusonKojyoT::CancelProc() { mSK_ZatsusonKojyoT::Schedule().CancelProc(); }

}  // namespace rudoru21
