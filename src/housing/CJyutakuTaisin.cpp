#include "housing/CJyutakuTaisin.h"

#include "housing/mJyutakuTaisinT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CJyutakuTaisin::Kojyo() const {
  NotBuilt("CJyutakuTaisin.Kojyo");
  return mJyutakuTaisinT::Data().record.Kojyo;
}

}  // namespace rudoru21
