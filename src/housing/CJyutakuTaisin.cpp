#include "housing/CJyutakuTaisin.h"

#include "housing/mJyutakuTaisinT.h"

namespace rudoru21 {

Currency CJyutakuTaisin::Kojyo() const { return mJyutakuTaisinT::Data().record.Kojyo; }

}  // namespace rudoru21
