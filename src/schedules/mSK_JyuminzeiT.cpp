#include "schedules/mSK_JyuminzeiT.h"

namespace rudoru21::mSK_JyuminzeiT {

schedule::SingleRecord<mJyuminzeiTBL>& Schedule() {
  static schedule::SingleRecord<mJyuminzeiTBL> record("CSK_JyuminzeiT", {"SK_JyuminzeiTBL"});
  return record;
}

}  // namespace rudoru21::mSK_JyuminzeiT
