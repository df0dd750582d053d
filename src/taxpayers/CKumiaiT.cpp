#include "taxpayers/CKumiaiT.h"

#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {

Long CKumiaiT::KumiaiID() const { return mKumiaiT::Current().KumiaiID; }
void CKumiaiT::SetKumiaiID(Long value) { mKumiaiT::Current().KumiaiID = value; }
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
