#include "deductions/mSK_SeimeiKojyoT.h"

namespace rudoru21::mSK_SeimeiKojyoT {

schedule::SingleRecord<mSeimeiKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mSeimeiKojyoTBL> record("CSK_SeimeiKojyoT", {"SK_SeimeiKojyoTbl"});
  return record;
}

}  // namespace rudoru21::mSK_SeimeiKojyoT
