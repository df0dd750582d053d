#include "deductions/mSK_SongaiKojyoT.h"

namespace rudoru21::mSK_SongaiKojyoT {

schedule::SingleRecord<mSongaiKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mSongaiKojyoTBL> record("CSK_SongaiKojyoT", {"SK_SongaiKojyoTbl"});
  return record;
}

}  // namespace rudoru21::mSK_SongaiKojyoT
