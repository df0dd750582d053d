#include "deductions/CSK_KinroSyogaiKojyoT.h"

#include "deductions/mSK_KinroSyogaiKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {
mKinroSyogaiKojyoTBL& Rec() { return mSK_KinroSyogaiKojyoT::Current(); }
}  // namespace

#define RUDORU21_KINRO_PROPERTY(Type, Name)                                \
  Type CSK_KinroSyogaiKojyoT::Name() const { return Rec().Name; }          \
  void CSK_KinroSyogaiKojyoT::Set##Name(Type value) { Rec().Name = value; }
#define RUDORU21_KINRO_TEXT(Name)                                          \
  std::string CSK_KinroSyogaiKojyoT::Name() const { return Rec().Name; }   \
  void CSK_KinroSyogaiKojyoT::Set##Name(const std::string& value) { Rec().Name = value; }

RUDORU21_KINRO_PROPERTY(Long, DecID)
RUDORU21_KINRO_PROPERTY(Long, CyohyoID)
RUDORU21_KINRO_PROPERTY(Long, Kinro)
RUDORU21_KINRO_TEXT(School)
RUDORU21_KINRO_PROPERTY(Long, SyotokuKinro)
RUDORU21_KINRO_PROPERTY(Long, SyotokuOther)
RUDORU21_KINRO_PROPERTY(Currency, KinroKojyo)
RUDORU21_KINRO_PROPERTY(Long, Syogai)
RUDORU21_KINRO_PROPERTY(Long, Tokubetsu1)
RUDORU21_KINRO_PROPERTY(Long, Tokubetsu2)
RUDORU21_KINRO_PROPERTY(Long, Tokubetsu3)
RUDORU21_KINRO_PROPERTY(Long, Tokubetsu4)
RUDORU21_KINRO_TEXT(Name1)
RUDORU21_KINRO_TEXT(Name2)
RUDORU21_KINRO_TEXT(Name3)
RUDORU21_KINRO_TEXT(Name4)
RUDORU21_KINRO_PROPERTY(Currency, SyogaiKojyo)
RUDORU21_KINRO_PROPERTY(Currency, KinroSyogaiKojyo)
RUDORU21_KINRO_PROPERTY(Long, Nencyoigai)
#undef RUDORU21_KINRO_PROPERTY
#undef RUDORU21_KINRO_TEXT

Long CSK_KinroSyogaiKojyoT::Clear() {
  mSK_KinroSyogaiKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_KinroSyogaiKojyoT::Create() { return mSK_KinroSyogaiKojyoT::Schedule().Create(); }
Long CSK_KinroSyogaiKojyoT::Save() { return mSK_KinroSyogaiKojyoT::Schedule().Save(); }
Long CSK_KinroSyogaiKojyoT::ReMove() { return mSK_KinroSyogaiKojyoT::Schedule().ReMove(); }
void CSK_KinroSyogaiKojyoT::ReMake() { ResumeNext("CSK_KinroSyogaiKojyoT.ReMake", mSK_KinroSyogaiKojyoT::ReMake); }

}  // namespace rudoru21
