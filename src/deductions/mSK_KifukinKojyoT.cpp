#include "deductions/mSK_KifukinKojyoT.h"

#include "core/ReturnState.h"
#include "deductions/DonationTables2021.h"

namespace rudoru21::mSK_KifukinKojyoT {

using namespace donation2021;

schedule::SingleRecord<mKifukinKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mKifukinKojyoTBL> record("CSK_KifukinKojyoT", {"SK_KifukinKojyoTbl"});
  return record;
}

Figures& LastCalc() {
  static ReturnStateOf<Figures> figures;
  return *figures;
}

void ComputeDeduction(mKifukinKojyoTBL& r, Figures& f) {
  f.KifukinD = Max(r.Sosyotoku, 0);
  f.KifukinE = ApplyRate(f.KifukinD, kIncomeLimitRate, kRateScale, Rounding::TowardZero);
  const Currency claimed = Min(r.Ippan, f.KifukinE);
  // Disaster-related donations fill the room up to 80 % of the income; the
  // schedule holds none (Sinsai is always 0).
  const Currency disasterRoom =
      ApplyRate(f.KifukinD, kDisasterIncomeLimitRate, kRateScale, Rounding::TowardZero) - claimed;
  const Currency disaster = Min(r.Sinsai, disasterRoom);
  r.KifukinKojyo = Max(claimed + disaster - kFloor, 0);
}

}  // namespace rudoru21::mSK_KifukinKojyoT
