#include "deductions/CSK_SyokiboKojyoT.h"

#include "deductions/SlotAccess.h"
#include "deductions/mSK_SyokiboKojyoT.h"

namespace rudoru21 {
namespace {

using deductions::SetSlotValue;
using deductions::SlotValue;
using Rec = mSK_SyokiboKojyoTBL;
mSK_SyokiboKojyoT::Slots& Slots() { return mSK_SyokiboKojyoT::Schedule(); }

}  // namespace

std::string CSK_SyokiboKojyoT::SyokiboKojyo_Kind(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Kind); }
void CSK_SyokiboKojyoT::SetSyokiboKojyo_Kind(Long iNo, const std::string& value) {
  SetSlotValue(Slots(), iNo, &Rec::Kind, value);
}
Currency CSK_SyokiboKojyoT::SyokiboKojyo_Kingaku(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Kingaku); }
void CSK_SyokiboKojyoT::SetSyokiboKojyo_Kingaku(Long iNo, Currency value) {
  SetSlotValue(Slots(), iNo, &Rec::Kingaku, value);
}
Currency CSK_SyokiboKojyoT::SyokiboKojyo_Nencyoigai(Long iNo) const {
  return SlotValue(Slots(), iNo, &Rec::Nencyoigai);
}
void CSK_SyokiboKojyoT::SetSyokiboKojyo_Nencyoigai(Long iNo, Currency value) {
  SetSlotValue(Slots(), iNo, &Rec::Nencyoigai, value);
}

Long CSK_SyokiboKojyoT::Clear() {
  Slots().Clear();
  return 0;
}
Long CSK_SyokiboKojyoT::Create() { return Slots().Create(); }
Long CSK_SyokiboKojyoT::Save() { return Slots().Save(); }
Long CSK_SyokiboKojyoT::ReMove() { return Slots().ReMove(); }

}  // namespace rudoru21
