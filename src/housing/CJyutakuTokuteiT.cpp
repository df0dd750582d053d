#include "housing/CJyutakuTokuteiT.h"

#include "housing/FieldProperty.h"
#include "housing/RetrofitCreditRow.h"
#include "housing/mJyutakuTokuteiT.h"

namespace rudoru21 {
namespace {

mJyutakuTokuteiTBL& Rec() { return mJyutakuTokuteiT::Current(); }

}  // namespace

#define RUDORU21_STORED(Type, Name) RUDORU21_FIELD_PROPERTY(CJyutakuTokuteiT, Rec, Type, Name, (void)0)
RUDORU21_TOKUTEI_STORED(RUDORU21_STORED)
#undef RUDORU21_STORED
#define RUDORU21_RECALC(Type, Name) RUDORU21_FIELD_PROPERTY(CJyutakuTokuteiT, Rec, Type, Name, mJyutakuTokuteiT::Calc())
RUDORU21_TOKUTEI_RECALC(RUDORU21_RECALC)
#undef RUDORU21_RECALC
#define RUDORU21_COMPUTED(Type, Name) \
  Type CJyutakuTokuteiT::Name() const { return Rec().Name; }
RUDORU21_TOKUTEI_COMPUTED(RUDORU21_COMPUTED)
#undef RUDORU21_COMPUTED

Long CJyutakuTokuteiT::Calc() {
  mJyutakuTokuteiT::Calc();
  return 0;
}
Long CJyutakuTokuteiT::Reflect() {
  housing::ReflectRetrofitRow(housing::RetrofitComposer::Renovation);
  return 0;
}

Long CJyutakuTokuteiT::Create() { return mJyutakuTokuteiT::Create(); }
Long CJyutakuTokuteiT::Save() { return mJyutakuTokuteiT::Save(); }
Long CJyutakuTokuteiT::ReMove() { return mJyutakuTokuteiT::ReMove(); }

}  // namespace rudoru21
