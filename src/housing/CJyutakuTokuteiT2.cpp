#include "housing/CJyutakuTokuteiT2.h"

#include "housing/mJyutakuTokuteiT2.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CJyutakuTokuteiT2::TaisinKoujyo() const {
  NotBuilt("CJyutakuTokuteiT2.TaisinKoujyo");
  return mJyutakuTokuteiT2::Data().record.TaisinKoujyo;
}
Currency CJyutakuTokuteiT2::Koujo() const {
  NotBuilt("CJyutakuTokuteiT2.Koujo");
  return mJyutakuTokuteiT2::Data().record.Koujo;
}

}  // namespace rudoru21
