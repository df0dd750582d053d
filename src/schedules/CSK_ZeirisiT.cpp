#include "schedules/CSK_ZeirisiT.h"

#include "schedules/mSK_ZeirisiT.h"

namespace rudoru21 {
namespace {

mZeirisiTBL& Rec() { return mSK_ZeirisiT::Current(); }

}  // namespace

#define RUDORU21_ITEM_PROPERTY(Type, Param, Name)       \
  Type CSK_ZeirisiT::Name() const { return Rec().Name; } \
  void CSK_ZeirisiT::Set##Name(Param value) { Rec().Name = value; }
RUDORU21_ITEM_PROPERTY(Long, Long, DecID)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, Name)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, Tel)
RUDORU21_ITEM_PROPERTY(Long, Long, Law30)
RUDORU21_ITEM_PROPERTY(Long, Long, Law332)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, Address1)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, Address2)
#undef RUDORU21_ITEM_PROPERTY

Long CSK_ZeirisiT::Clear() {
  mSK_ZeirisiT::Schedule().Clear();
  return 0;
}
Long CSK_ZeirisiT::Create() { return mSK_ZeirisiT::Schedule().Create(); }
Long CSK_ZeirisiT::Save() { return mSK_ZeirisiT::Schedule().Save(); }
Long CSK_ZeirisiT::ReMove() { return mSK_ZeirisiT::Schedule().ReMove(); }

}  // namespace rudoru21
