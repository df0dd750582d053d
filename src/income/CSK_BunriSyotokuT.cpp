#include "income/CSK_BunriSyotokuT.h"

#include "income/mSK_BunriSyotokuT.h"

namespace rudoru21 {
namespace {
bool InRange(Long iNo) { return iNo >= 1 && iNo <= mSK_BunriSyotokuT::kSlots; }
}  // namespace

Currency CSK_BunriSyotokuT::Tokubetsu(Long iNo) const {
  return InRange(iNo) ? mSK_BunriSyotokuT::Slots()[static_cast<std::size_t>(iNo - 1)].Tokubetsu : Currency();
}

void CSK_BunriSyotokuT::SetTokubetsu(Long iNo, Currency value) {
  if (InRange(iNo)) mSK_BunriSyotokuT::Slots()[static_cast<std::size_t>(iNo - 1)].Tokubetsu = value;
}

}  // namespace rudoru21
