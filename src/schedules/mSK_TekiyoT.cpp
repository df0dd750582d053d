#include "schedules/mSK_TekiyoT.h"

namespace rudoru21::mSK_TekiyoT {

schedule::SingleRecord<mTekiyoTBL>& Schedule() {
  static schedule::SingleRecord<mTekiyoTBL> record("CSK_TekiyoT", {"SK_TekiyoTbl"});
  return record;
}

}  // namespace rudoru21::mSK_TekiyoT
