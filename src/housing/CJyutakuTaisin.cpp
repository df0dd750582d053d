#include "housing/CJyutakuTaisin.h"

#include "housing/RetrofitCreditRow.h"
#include "housing/mJyutakuTaisinT.h"

namespace rudoru21 {
namespace {

mJyutakuTaisinTBL& Rec() { return mJyutakuTaisinT::Current(); }

}  // namespace

Long CJyutakuTaisin::DecID() const { return Rec().DecID; }
void CJyutakuTaisin::SetDecID(Long v) { Rec().DecID = v; }

#define RUDORU21_RECALC(Type, Name)                        \
  Type CJyutakuTaisin::Name() const { return Rec().Name; } \
  void CJyutakuTaisin::Set##Name(Type v) {                 \
    Rec().Name = v;                                        \
    mJyutakuTaisinT::Calc();                               \
  }
RUDORU21_RECALC(Currency, Hiyo)
RUDORU21_RECALC(Currency, Hyojun)
RUDORU21_RECALC(Currency, Hojokin)
RUDORU21_RECALC(Long, KeiyakuKubun)
#undef RUDORU21_RECALC

Currency CJyutakuTaisin::Kojyo() const { return Rec().Kojyo; }

void CJyutakuTaisin::Calc() { mJyutakuTaisinT::Calc(); }
void CJyutakuTaisin::Reflect() { housing::ReflectRetrofitRow(housing::RetrofitComposer::Seismic); }

Long CJyutakuTaisin::Create() { return mJyutakuTaisinT::Schedule().Create(); }
Long CJyutakuTaisin::Save() { return mJyutakuTaisinT::Schedule().Save(); }
Long CJyutakuTaisin::ReMove() { return mJyutakuTaisinT::Schedule().ReMove(); }

}  // namespace rudoru21
