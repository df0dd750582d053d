#include "housing/CJyutakuTokuteiT2.h"

#include "housing/FieldProperty.h"
#include "housing/RetrofitCreditRow.h"
#include "housing/mJyutakuTokuteiT2.h"

namespace rudoru21 {
namespace {

mJyutakuTokutei2TBL& Rec() { return mJyutakuTokuteiT2::Current(); }

}  // namespace

#define RUDORU21_STORED(Type, Name) RUDORU21_FIELD_PROPERTY(CJyutakuTokuteiT2, Rec, Type, Name, (void)0)
RUDORU21_TOKUTEI_STORED(RUDORU21_STORED)
RUDORU21_TOKUTEI2_STORED(RUDORU21_STORED)
#undef RUDORU21_STORED
#define RUDORU21_RECALC(Type, Name) \
  RUDORU21_FIELD_PROPERTY(CJyutakuTokuteiT2, Rec, Type, Name, mJyutakuTokuteiT2::Calc())
RUDORU21_TOKUTEI_RECALC(RUDORU21_RECALC)
RUDORU21_TOKUTEI2_RECALC(RUDORU21_RECALC)
#undef RUDORU21_RECALC
#define RUDORU21_COMPUTED(Type, Name) \
  Type CJyutakuTokuteiT2::Name() const { return Rec().Name; }
RUDORU21_TOKUTEI_COMPUTED(RUDORU21_COMPUTED)
RUDORU21_TOKUTEI2_COMPUTED(RUDORU21_COMPUTED)
#undef RUDORU21_COMPUTED

Long CJyutakuTokuteiT2::Calc() {
  mJyutakuTokuteiT2::Calc();
  return 0;
}
Long CJyutakuTokuteiT2::Reflect() {
  housing::ReflectRetrofitRow(housing::RetrofitComposer::CurrentRenovation);
  return 0;
}

Long CJyutakuTokuteiT2::Create() { return mJyutakuTokuteiT2::Create(); }
Long CJyutakuTokuteiT2::Save() { return mJyutakuTokuteiT2::Save(); }
Long CJyutakuTokuteiT2::ReMove() { return mJyutakuTokuteiT2::ReMove(); }

}  // namespace rudoru21
