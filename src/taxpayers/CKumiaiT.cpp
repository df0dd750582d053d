#include "taxpayers/CKumiaiT.h"

#include <exception>

#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {

Boolean CKumiaiT::IsSyuseiMode() const { return (mKumiaiT::Current().SyuseiMode & mKumiaiT::kSyuseiModeBit) != 0; }

void CKumiaiT::SetIsSyuseiMode(Boolean value) {
  Long& mode = mKumiaiT::Current().SyuseiMode;
  mode = value ? (mode | mKumiaiT::kSyuseiModeBit) : (mode & ~mKumiaiT::kSyuseiModeBit);
}

Boolean CKumiaiT::IsNozeiType() const { return mKumiaiT::Current().NozeiType == 0; }
void CKumiaiT::SetIsNozeiType(Boolean value) { mKumiaiT::Current().NozeiType = value ? 0 : 1; }

Date CKumiaiT::BirthDay() const { return mKumiaiT::Current().BirthDay; }
void CKumiaiT::SetBirthDay(Date value) { mKumiaiT::Current().BirthDay = value; }

Long CKumiaiT::SyogaiKbn() const {
  try {
    return CLng(mKumiaiT::Current().SyogaiKbn);
  } catch (const std::exception&) {
    return 0;
  }
}
void CKumiaiT::SetSyogaiKbn(Long value) { mKumiaiT::Current().SyogaiKbn = Currency(value); }

}  // namespace rudoru21
