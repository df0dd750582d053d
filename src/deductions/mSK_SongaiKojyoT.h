#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The earthquake insurance premiums of a return (SK_SongaiKojyoTbl), one
// record. The front end computes the deductions and writes them here and on
// the return form; the schedule keeps what it enters.
struct mSongaiKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency CyokiHoken;   // long-term damage insurance premiums (old contracts)
  Currency TankiHoken;   // short-term damage insurance premiums
  Currency CyokiKojyo;   // deduction for the long-term premiums
  Currency TankiKojyo;   // deduction for the short-term premiums
  Currency SongaiKojyo;  // total of the schedule's deduction
  Currency JisinHoken;   // earthquake insurance premiums
  Currency JisinKojyo;   // earthquake insurance deduction
  Long Gensen = 0;       // flag stored as entered

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("CyokiHoken", CyokiHoken);
    visit("TankiHoken", TankiHoken);
    visit("CyokiKojyo", CyokiKojyo);
    visit("TankiKojyo", TankiKojyo);
    visit("SongaiKojyo", SongaiKojyo);
    visit("JisinHoken", JisinHoken);
    visit("JisinKojyo", JisinKojyo);
    visit("Gensen", Gensen);
  }
};

namespace mSK_SongaiKojyoT {
// The current return's record, shared by every CSK_SongaiKojyoT.
schedule::SingleRecord<mSongaiKojyoTBL>& Schedule();
}  // namespace mSK_SongaiKojyoT

}  // namespace rudoru21
