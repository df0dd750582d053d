#include "schedules/CSK_JigyozeiT.h"

#include "schedules/mSK_JigyozeiT.h"

namespace rudoru21 {
namespace {

mJigyozeiTBL& Rec() { return mSK_JigyozeiT::Current(); }

}  // namespace

#define RUDORU21_ITEM_PROPERTY(Type, Param, Name)       \
  Type CSK_JigyozeiT::Name() const { return Rec().Name; } \
  void CSK_JigyozeiT::Set##Name(Param value) { Rec().Name = value; }
RUDORU21_ITEM_PROPERTY(Long, Long, DecID)
RUDORU21_ITEM_PROPERTY(Long, Long, CyohyoID)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, No)
RUDORU21_ITEM_PROPERTY(Currency, Currency, Syotoku)
RUDORU21_ITEM_PROPERTY(Currency, Currency, FudosanSyotoku)
RUDORU21_ITEM_PROPERTY(Currency, Currency, AoiroSinkoku)
RUDORU21_ITEM_PROPERTY(Currency, Currency, JyotoSonsitsu)
RUDORU21_ITEM_PROPERTY(Long, Long, KaiHai)
RUDORU21_ITEM_PROPERTY(Date, Date, KaiHaiDate)
RUDORU21_ITEM_PROPERTY(Long, Long, Jimusyo)
#undef RUDORU21_ITEM_PROPERTY

Long CSK_JigyozeiT::Clear() {
  mSK_JigyozeiT::Schedule().Clear();
  return 0;
}
Long CSK_JigyozeiT::Create() { return mSK_JigyozeiT::Schedule().Create(); }
Long CSK_JigyozeiT::Save() { return mSK_JigyozeiT::Schedule().Save(); }
Long CSK_JigyozeiT::ReMove() { return mSK_JigyozeiT::Schedule().ReMove(); }

}  // namespace rudoru21
