#include "deductions/CSK_FuyoKojyoT.h"

#include "deductions/mSK_FuyoKojyoT.h"

namespace rudoru21 {
namespace {
bool InRange(Long iNo) { return iNo >= 1 && iNo <= mSK_FuyoKojyoT::kSlots; }
}  // namespace

Date CSK_FuyoKojyoT::BirthDay(Long iNo) const { return InRange(iNo) ? mSK_FuyoKojyoT::Slot(iNo).BirthDay : Date(); }
void CSK_FuyoKojyoT::SetBirthDay(Long iNo, Date value) {
  if (InRange(iNo)) mSK_FuyoKojyoT::Slot(iNo).BirthDay = value;
}
Long CSK_FuyoKojyoT::Haigusya(Long iNo) const { return InRange(iNo) ? mSK_FuyoKojyoT::Slot(iNo).Haigusya : 0; }
void CSK_FuyoKojyoT::SetHaigusya(Long iNo, Long value) {
  if (InRange(iNo)) mSK_FuyoKojyoT::Slot(iNo).Haigusya = value;
}
Long CSK_FuyoKojyoT::SyogaiKbn(Long iNo) const { return InRange(iNo) ? mSK_FuyoKojyoT::Slot(iNo).SyogaiKbn : 0; }
void CSK_FuyoKojyoT::SetSyogaiKbn(Long iNo, Long value) {
  if (InRange(iNo)) mSK_FuyoKojyoT::Slot(iNo).SyogaiKbn = value;
}
Currency CSK_FuyoKojyoT::FuyoKojyo(Long iNo) const {
  return InRange(iNo) ? mSK_FuyoKojyoT::Slot(iNo).FuyoKojyo : Currency();
}
void CSK_FuyoKojyoT::SetFuyoKojyo(Long iNo, Currency value) {
  if (InRange(iNo)) mSK_FuyoKojyoT::Slot(iNo).FuyoKojyo = value;
}

}  // namespace rudoru21
