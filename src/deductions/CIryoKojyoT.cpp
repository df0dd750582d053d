#include "deductions/CIryoKojyoT.h"

#include "declaration/mDeclarationT.h"
#include "deductions/mIryoKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

mIryoKojyoTBL& Rec() { return mIryoKojyoT::Current(); }

void Recalculate() {
  ResumeNext("CIryoKojyoT.Calc", [] { mIryoKojyoT::Calc(Rec(), mDeclarationT::IryoKubun()); });
}

}  // namespace

#define RUDORU21_MEDICAL_PROPERTY(Type, Name)                    \
  Type CIryoKojyoT::Name() const { return Rec().Name; }          \
  void CIryoKojyoT::Set##Name(Type value) { Rec().Name = value; }
#define RUDORU21_MEDICAL_INPUT(Name)                             \
  Currency CIryoKojyoT::Name() const { return Rec().Name; }      \
  void CIryoKojyoT::Set##Name(Currency value) {                  \
    Rec().Name = value;                                          \
    Recalculate();                                               \
  }

RUDORU21_MEDICAL_PROPERTY(Long, DecID)
RUDORU21_MEDICAL_PROPERTY(Long, CyohyoID)
RUDORU21_MEDICAL_INPUT(Iryohi)
RUDORU21_MEDICAL_INPUT(Hoten)
RUDORU21_MEDICAL_INPUT(GokeiSyotoku)
RUDORU21_MEDICAL_PROPERTY(Currency, Sasihiki)
RUDORU21_MEDICAL_PROPERTY(Currency, Five)
RUDORU21_MEDICAL_PROPERTY(Currency, Min)
RUDORU21_MEDICAL_PROPERTY(Currency, IryohiKojyo)
#undef RUDORU21_MEDICAL_PROPERTY
#undef RUDORU21_MEDICAL_INPUT

Long CIryoKojyoT::Create() { return mIryoKojyoT::Schedule().Create(); }
Long CIryoKojyoT::Save() { return mIryoKojyoT::Schedule().Save(); }
Long CIryoKojyoT::ReMove() { return mIryoKojyoT::Schedule().ReMove(); }

void CIryoKojyoT::Calc() { Recalculate(); }
void CIryoKojyoT::Reflect() { ResumeNext("CIryoKojyoT.Reflect", mIryoKojyoT::Reflect); }

}  // namespace rudoru21
