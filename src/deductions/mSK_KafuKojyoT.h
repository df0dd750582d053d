#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The widow and single-parent deduction record (SK_RonenKafuKojyoTbl); the
// member initialisers are the values after Clear.
struct mKafuKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Kafu = 0;
  Long KafuUti = 0;
  Long SyotokuKafu = 1;
  Long SyotokuChild = 0;
  Currency KafuKojyo;
  Long FuyoSinzoku = 0;
  Long Hitorioya = 0;
};

namespace mSK_KafuKojyoT {

// The current return's record, shared by every CSK_KafuKojyoT.
mKafuKojyoTBL& Current();

}  // namespace mSK_KafuKojyoT
}  // namespace rudoru21
