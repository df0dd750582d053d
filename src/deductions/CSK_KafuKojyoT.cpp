#include "deductions/CSK_KafuKojyoT.h"

#include "declaration/mDeclarationT.h"
#include "deductions/mSK_KafuKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

void CSK_KafuKojyoT::ReMake() { NotBuilt("CSK_KafuKojyoT.ReMake"); }

Long CSK_KafuKojyoT::DecID() const { return mSK_KafuKojyoT::Current().DecID; }
void CSK_KafuKojyoT::SetDecID(Long value) { mSK_KafuKojyoT::Current().DecID = value; }

Long CSK_KafuKojyoT::Clear() {
  mSK_KafuKojyoT::Current() = mKafuKojyoTBL{};
  mSK_KafuKojyoT::Current().DecID = mDeclarationT::DeclarationID();
  return 0;
}

}  // namespace rudoru21
