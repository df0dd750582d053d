#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// A specified renovation credit record (JyutakuTokuteiTBL): the row of
// CJyutakuTokuteiT has YousiType below 4, the row of CJyutakuTokuteiT2 has 4.
struct mJyutakuTokuteiTBL {
  Long DecID = 0;
  Long YousiType = 0;
  Currency Koujo;         // total credit of the class (computed)
  Currency TaisinKoujyo;  // seismic part (computed; CJyutakuTokuteiT2 only)
};

}  // namespace rudoru21
