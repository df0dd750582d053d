#include "schedules/mSK_JigyozeiT.h"

namespace rudoru21::mSK_JigyozeiT {

schedule::SingleRecord<mJigyozeiTBL>& Schedule() {
  static schedule::SingleRecord<mJigyozeiTBL> record("CSK_JigyozeiT", {"SK_JigyozeiTbl"});
  return record;
}

}  // namespace rudoru21::mSK_JigyozeiT
