#include "housing/mJyutakuTaisinT.h"

#include "frame/ResumeNext.h"
#include "housing/RetrofitRules.h"
#include "housing/RetrofitTables2021.h"

namespace rudoru21::mJyutakuTaisinT {

schedule::SingleRecord<mJyutakuTaisinTBL>& Schedule() {
  static schedule::SingleRecord<mJyutakuTaisinTBL> schedule("CJyutakuTaisin", {"JyutakuTaisinTBL"});
  return schedule;
}

void Calc() {
  mJyutakuTaisinTBL& r = Current();
  r.Kojyo = 0;
  if (r.KeiyakuKubun != kEarlierContract && r.KeiyakuKubun != kCurrentContract) return;
  ResumeNext("CJyutakuTaisin.Calc", [&] {
    const bool earlier = r.KeiyakuKubun == kEarlierContract;
    const auto rule = earlier ? housing::SeismicRule::CostLessSubsidies : housing::SeismicRule::StandardLessSubsidies;
    const Currency base = housing::SeismicBase(rule, r.Hiyo, r.Hyojun, r.Hojokin);
    r.Kojyo = housing::TenthToHundred(base, earlier ? retrofit2021::kSeismicEarlierMaximum
                                                    : retrofit2021::kSeismicMaximum);
  });
}

}  // namespace rudoru21::mJyutakuTaisinT
