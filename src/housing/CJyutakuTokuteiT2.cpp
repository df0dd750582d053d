#include "housing/CJyutakuTokuteiT2.h"

#include "housing/mJyutakuTokuteiT2.h"

namespace rudoru21 {

Currency CJyutakuTokuteiT2::TaisinKoujyo() const { return mJyutakuTokuteiT2::Data().record.TaisinKoujyo; }
Currency CJyutakuTokuteiT2::Koujo() const { return mJyutakuTokuteiT2::Data().record.Koujo; }

}  // namespace rudoru21
