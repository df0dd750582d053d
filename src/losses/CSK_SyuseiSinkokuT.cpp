#include "losses/CSK_SyuseiSinkokuT.h"

#include "losses/mSK_SyuseiSinkokuT.h"

namespace rudoru21 {

Long CSK_SyuseiSinkokuT::SyuseiNo() const { return mSK_SyuseiSinkokuT::Data().SyuseiNo; }
void CSK_SyuseiSinkokuT::SetSyuseiNo(Long value) { mSK_SyuseiSinkokuT::Data().SyuseiNo = value; }
Long CSK_SyuseiSinkokuT::LastSyuseiNo() const { return mSK_SyuseiSinkokuT::LastSyuseiNo(); }
Boolean CSK_SyuseiSinkokuT::IsSyuseiEditable() const { return mSK_SyuseiSinkokuT::IsSyuseiEditable(); }

Currency CSK_SyuseiSinkokuT::Kingaku(Long iNo) const {
  if (iNo < 1 || iNo > static_cast<Long>(mSK_SyuseiSinkokuT::kRows)) return Currency();
  return mSK_SyuseiSinkokuT::Data().rows[static_cast<std::size_t>(iNo) - 1].Kingaku;
}

}  // namespace rudoru21
