#include "deductions/CSK_KafuKojyoT.h"

#include "deductions/mSK_KafuKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

mKafuKojyoTBL& Rec() { return mSK_KafuKojyoT::Current(); }

void Recalculate() {
  ResumeNext("CSK_KafuKojyoT.Calc", [] { mSK_KafuKojyoT::Calc(); });
}

}  // namespace

#define RUDORU21_KAFU_PROPERTY(Name)                              \
  Long CSK_KafuKojyoT::Name() const { return Rec().Name; }        \
  void CSK_KafuKojyoT::Set##Name(Long value) { Rec().Name = value; }
#define RUDORU21_KAFU_INPUT(Name)                                 \
  Long CSK_KafuKojyoT::Name() const { return Rec().Name; }        \
  void CSK_KafuKojyoT::Set##Name(Long value) {                    \
    Rec().Name = value;                                           \
    Recalculate();                                                \
  }

RUDORU21_KAFU_PROPERTY(DecID)
RUDORU21_KAFU_PROPERTY(CyohyoID)
RUDORU21_KAFU_INPUT(Kafu)
RUDORU21_KAFU_INPUT(KafuUti)
RUDORU21_KAFU_INPUT(SyotokuKafu)
RUDORU21_KAFU_INPUT(SyotokuChild)
RUDORU21_KAFU_INPUT(FuyoSinzoku)
RUDORU21_KAFU_INPUT(Hitorioya)
#undef RUDORU21_KAFU_PROPERTY
#undef RUDORU21_KAFU_INPUT

Currency CSK_KafuKojyoT::KafuKojyo() const { return Rec().KafuKojyo; }

Long CSK_KafuKojyoT::Clear() {
  mSK_KafuKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_KafuKojyoT::Create() { return mSK_KafuKojyoT::Schedule().Create(); }
Long CSK_KafuKojyoT::Save() { return mSK_KafuKojyoT::Schedule().Save(); }
Long CSK_KafuKojyoT::ReMove() { return mSK_KafuKojyoT::Schedule().ReMove(); }

void CSK_KafuKojyoT::Calc() { Recalculate(); }
void CSK_KafuKojyoT::Reflect() { ResumeNext("CSK_KafuKojyoT.Reflect", mSK_KafuKojyoT::Reflect); }
void CSK_KafuKojyoT::ReMake() {
  Calc();
  Reflect();
}
void CSK_KafuKojyoT::CloneSet() { mSK_KafuKojyoT::Schedule().CloneSet(); }
void CSK_KafuKojyoT::CancelProc() { mSK_KafuKojyoT::Schedule().CancelProc(); }

Boolean CSK_KafuKojyoT::IsKojyoExist() const { return Rec().Kafu == 1 && Rec().KafuKojyo > Currency(0); }
Boolean CSK_KafuKojyoT::IsKojyoFlg() const { return Rec().Kafu == 1; }
Boolean CSK_KafuKojyoT::IsKojyoOK() const {
  return ResultOrFailure("CSK_KafuKojyoT.IsKojyoOK", true, mSK_KafuKojyoT::IsKojyoOK);
}
Boolean CSK_KafuKojyoT::IsHaveChild() const {
  return ResultOrFailure("CSK_KafuKojyoT.IsHaveChild", false, mSK_KafuKojyoT::IsHaveChild);
}

}  // namespace rudoru21
