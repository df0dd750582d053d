#include "deductions/CSK_SeimeiKojyoT.h"

#include "deductions/mSK_HokenMeisaiT.h"
#include "deductions/mSK_SeimeiKojyoT.h"

namespace rudoru21 {
namespace {
mSeimeiKojyoTBL& Rec() { return mSK_SeimeiKojyoT::Schedule().Current(); }
}  // namespace

#define RUDORU21_SEIMEI_PROPERTY(Type, Name)                  \
  Type CSK_SeimeiKojyoT::Name() const { return Rec().Name; }  \
  void CSK_SeimeiKojyoT::Set##Name(Type value) { Rec().Name = value; }
RUDORU21_SEIMEI_PROPERTY(Long, DecID)
RUDORU21_SEIMEI_PROPERTY(Long, CyohyoID)
RUDORU21_SEIMEI_PROPERTY(Long, Gensen)
RUDORU21_SEIMEI_PROPERTY(Currency, IppanHoken)
RUDORU21_SEIMEI_PROPERTY(Currency, NenkinHoken)
RUDORU21_SEIMEI_PROPERTY(Currency, IppanKojyo)
RUDORU21_SEIMEI_PROPERTY(Currency, NenkinKojyo)
RUDORU21_SEIMEI_PROPERTY(Currency, SeimeiKojyo)
RUDORU21_SEIMEI_PROPERTY(Currency, IppanHoken_New)
RUDORU21_SEIMEI_PROPERTY(Currency, NenkinHoken_New)
RUDORU21_SEIMEI_PROPERTY(Currency, KaigoiryouHoken)
RUDORU21_SEIMEI_PROPERTY(Currency, KaigoiryouKojo)
#undef RUDORU21_SEIMEI_PROPERTY

Long CSK_SeimeiKojyoT::Clear() {
  mSK_HokenMeisaiT::ClearSeimei();
  mSK_SeimeiKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_SeimeiKojyoT::Create() { return mSK_SeimeiKojyoT::Schedule().Create(); }
Long CSK_SeimeiKojyoT::Save() { return mSK_SeimeiKojyoT::Schedule().Save(); }
Long CSK_SeimeiKojyoT::ReMove() { return mSK_SeimeiKojyoT::Schedule().ReMove(); }

}  // namespace rudoru21
