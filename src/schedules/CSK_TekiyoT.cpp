#include "schedules/CSK_TekiyoT.h"

#include "schedules/mSK_TekiyoT.h"

namespace rudoru21 {
namespace {

mTekiyoTBL& Rec() { return mSK_TekiyoT::Current(); }

}  // namespace

#define RUDORU21_ITEM_PROPERTY(Type, Param, Name)       \
  Type CSK_TekiyoT::Name() const { return Rec().Name; } \
  void CSK_TekiyoT::Set##Name(Param value) { Rec().Name = value; }
RUDORU21_ITEM_PROPERTY(Long, Long, DecID)
RUDORU21_ITEM_PROPERTY(Long, Long, CyohyoID)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, Jyobun)
#undef RUDORU21_ITEM_PROPERTY

Long CSK_TekiyoT::Clear() {
  mSK_TekiyoT::Schedule().Clear();
  return 0;
}
Long CSK_TekiyoT::Create() { return mSK_TekiyoT::Schedule().Create(); }
Long CSK_TekiyoT::Save() { return mSK_TekiyoT::Schedule().Save(); }
Long CSK_TekiyoT::ReMove() { return mSK_TekiyoT::Schedule().ReMove(); }

}  // namespace rudoru21
