#include "schedules/mSK_ZeirisiT.h"

namespace rudoru21::mSK_ZeirisiT {

schedule::SingleRecord<mZeirisiTBL>& Schedule() {
  static schedule::SingleRecord<mZeirisiTBL> record("CSK_ZeirisiT", {"SK_ZeirisiTbl"});
  return record;
}

}  // namespace rudoru21::mSK_ZeirisiT
