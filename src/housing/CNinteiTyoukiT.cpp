#include "housing/CNinteiTyoukiT.h"

#include "housing/FieldProperty.h"
#include "housing/RetrofitCreditRow.h"

namespace rudoru21 {
namespace {

mNinteiTyoukiTBL& Rec() { return mNinteiTyoukiT::Current(); }

}  // namespace

#define RUDORU21_STORED(Type, Name) RUDORU21_FIELD_PROPERTY(CNinteiTyoukiT, Rec, Type, Name, (void)0)
RUDORU21_NINTEI_STORED(RUDORU21_STORED)
#undef RUDORU21_STORED
#define RUDORU21_RECALC(Type, Name) RUDORU21_FIELD_PROPERTY(CNinteiTyoukiT, Rec, Type, Name, mNinteiTyoukiT::Calc())
RUDORU21_NINTEI_RECALC(RUDORU21_RECALC)
#undef RUDORU21_RECALC

Currency CNinteiTyoukiT::Kojyo() const { return Rec().Kojyo; }

void CNinteiTyoukiT::Calc() { mNinteiTyoukiT::Calc(); }
void CNinteiTyoukiT::Reflect() { housing::ReflectRetrofitRow(housing::RetrofitComposer::Certified); }

Long CNinteiTyoukiT::Create() { return mNinteiTyoukiT::Create(); }
Long CNinteiTyoukiT::Save() { return mNinteiTyoukiT::Schedule().Save(); }
Long CNinteiTyoukiT::ReMove() { return mNinteiTyoukiT::Schedule().ReMove(); }

}  // namespace rudoru21
