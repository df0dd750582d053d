#include "schedules/CSK_JyuminzeiT.h"

#include "schedules/mSK_JyuminzeiT.h"

namespace rudoru21 {
namespace {

mJyuminzeiTBL& Rec() { return mSK_JyuminzeiT::Current(); }

}  // namespace

#define RUDORU21_ITEM_PROPERTY(Type, Param, Name)       \
  Type CSK_JyuminzeiT::Name() const { return Rec().Name; } \
  void CSK_JyuminzeiT::Set##Name(Param value) { Rec().Name = value; }
RUDORU21_ITEM_PROPERTY(Long, Long, DecID)
RUDORU21_ITEM_PROPERTY(Long, Long, CyohyoID)
RUDORU21_ITEM_PROPERTY(Long, Long, Tithing)
RUDORU21_ITEM_PROPERTY(Currency, Currency, HaitoToku)
RUDORU21_ITEM_PROPERTY(Currency, Currency, Hikyojusya)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, BekkyoName)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, BekkyoAddress1)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, BekkyoAddress2)
RUDORU21_ITEM_PROPERTY(std::string, const std::string&, SenName)
RUDORU21_ITEM_PROPERTY(Currency, Currency, SenKyuyo)
RUDORU21_ITEM_PROPERTY(Currency, Currency, HaitoWarigaku)
RUDORU21_ITEM_PROPERTY(Currency, Currency, KabuWarigaku)
RUDORU21_ITEM_PROPERTY(Long, Long, HaitoSinkokuFuyo)
#undef RUDORU21_ITEM_PROPERTY

Long CSK_JyuminzeiT::Clear() {
  mSK_JyuminzeiT::Schedule().Clear();
  return 0;
}
Long CSK_JyuminzeiT::Create() { return mSK_JyuminzeiT::Schedule().Create(); }
Long CSK_JyuminzeiT::Save() { return mSK_JyuminzeiT::Schedule().Save(); }
Long CSK_JyuminzeiT::ReMove() { return mSK_JyuminzeiT::Schedule().ReMove(); }

}  // namespace rudoru21
