#include "taxpayers/CKumiaiT.h"

#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {

Boolean CKumiaiT::IsSyuseiMode() const { return (mKumiaiT::Current().SyuseiMode & mKumiaiT::kSyuseiModeBit) != 0; }

void CKumiaiT::SetIsSyuseiMode(Boolean value) {
  Long& mode = mKumiaiT::Current().SyuseiMode;
  mode = value ? (mode | mKumiaiT::kSyuseiModeBit) : (mode & ~mKumiaiT::kSyuseiModeBit);
}

Boolean CKumiaiT::IsNozeiType() const { return mKumiaiT::Current().NozeiType == 0; }
void CKumiaiT::SetIsNozeiType(Boolean value) { mKumiaiT::Current().NozeiType = value ? 0 : 1; }

}  // namespace rudoru21
