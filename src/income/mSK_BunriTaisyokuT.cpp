#include "income/mSK_BunriTaisyokuT.h"

namespace rudoru21::mSK_BunriTaisyokuT {

schedule::SingleRecord<mBunriTaisyokuTBL>& Schedule() {
  static schedule::SingleRecord<mBunriTaisyokuTBL> s("CSK_BunriTaisyokuT", {"SK_BunriTaisyokuTBL"});
  return s;
}

}  // namespace rudoru21::mSK_BunriTaisyokuT
