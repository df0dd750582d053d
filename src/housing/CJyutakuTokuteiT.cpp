#include "housing/CJyutakuTokuteiT.h"

#include "housing/mJyutakuTokuteiT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CJyutakuTokuteiT::Koujo() const {
  NotBuilt("CJyutakuTokuteiT.Koujo");
  return mJyutakuTokuteiT::Data().record.Koujo;
}

}  // namespace rudoru21
