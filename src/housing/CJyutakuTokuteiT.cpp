#include "housing/CJyutakuTokuteiT.h"

#include "housing/mJyutakuTokuteiT.h"

namespace rudoru21 {

Currency CJyutakuTokuteiT::Koujo() const { return mJyutakuTokuteiT::Data().record.Koujo; }

}  // namespace rudoru21
