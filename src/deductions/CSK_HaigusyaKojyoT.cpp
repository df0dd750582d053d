#include "deductions/CSK_HaigusyaKojyoT.h"

#include "deductions/mSK_HaigusyaKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Long CSK_HaigusyaKojyoT::SyogaiKbn() const { return mSK_HaigusyaKojyoT::Current().SyogaiKbn; }
void CSK_HaigusyaKojyoT::SetSyogaiKbn(Long value) { mSK_HaigusyaKojyoT::Current().SyogaiKbn = value; }
Currency CSK_HaigusyaKojyoT::HaigusyaSyotoku() const { return mSK_HaigusyaKojyoT::Current().HaigusyaSyotoku; }
void CSK_HaigusyaKojyoT::SetHaigusyaSyotoku(Currency value) {
  mSK_HaigusyaKojyoT::Current().HaigusyaSyotoku = value;
}
Long CSK_HaigusyaKojyoT::Haigusya() const { return mSK_HaigusyaKojyoT::Current().Haigusya; }
void CSK_HaigusyaKojyoT::SetHaigusya(Long value) { mSK_HaigusyaKojyoT::Current().Haigusya = value; }
Boolean CSK_HaigusyaKojyoT::IsKojyoExist() const { return Haigusya() == 1; }
void CSK_HaigusyaKojyoT::ReMake() { NotBuilt("CSK_HaigusyaKojyoT.ReMake"); }

}  // namespace rudoru21
