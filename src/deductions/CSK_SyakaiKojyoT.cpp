#include "deductions/CSK_SyakaiKojyoT.h"

#include "deductions/SlotAccess.h"
#include "deductions/mSK_SyakaiKojyoT.h"

namespace rudoru21 {
namespace {

using deductions::SetSlotValue;
using deductions::SlotValue;
using Rec = mSK_SyakaiKojyoTBL;
mSK_SyakaiKojyoT::Slots& Slots() { return mSK_SyakaiKojyoT::Schedule(); }

}  // namespace

std::string CSK_SyakaiKojyoT::SyakaiKojyo_Kind(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Kind); }
void CSK_SyakaiKojyoT::SetSyakaiKojyo_Kind(Long iNo, const std::string& value) {
  SetSlotValue(Slots(), iNo, &Rec::Kind, value);
}
Currency CSK_SyakaiKojyoT::SyakaiKojyo_Kingaku(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Kingaku); }
void CSK_SyakaiKojyoT::SetSyakaiKojyo_Kingaku(Long iNo, Currency value) {
  SetSlotValue(Slots(), iNo, &Rec::Kingaku, value);
}
Long CSK_SyakaiKojyoT::Gensen(Long iNo) const { return SlotValue(Slots(), iNo, &Rec::Gensen); }
void CSK_SyakaiKojyoT::SetGensen(Long iNo, Long value) { SetSlotValue(Slots(), iNo, &Rec::Gensen, value); }
Currency CSK_SyakaiKojyoT::SyakaiKojyo_Nencyoigai(Long iNo) const {
  return SlotValue(Slots(), iNo, &Rec::Nencyoigai);
}
void CSK_SyakaiKojyoT::SetSyakaiKojyo_Nencyoigai(Long iNo, Currency value) {
  SetSlotValue(Slots(), iNo, &Rec::Nencyoigai, value);
}

Long CSK_SyakaiKojyoT::Clear() {
  Slots().Clear();
  return 0;
}
Long CSK_SyakaiKojyoT::Create() { return Slots().Create(); }
Long CSK_SyakaiKojyoT::Save() { return Slots().Save(); }
Long CSK_SyakaiKojyoT::ReMove() { return Slots().ReMove(); }

}  // namespace rudoru21
