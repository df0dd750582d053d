#include "housing/mJyutakuTokuteiT2.h"

#include "housing/mJyutakuTokuteiT.h"

namespace rudoru21::mJyutakuTokuteiT2 {

schedule::SingleRecord<mJyutakuTokutei2TBL>& Schedule() {
  static schedule::SingleRecord<mJyutakuTokutei2TBL> schedule(
      "CJyutakuTokuteiT2", {"JyutakuTokuteiTBL", {}, "YousiType", mJyutakuTokutei2TBL::kCurrentForm});
  return schedule;
}

void Calc() {
  mJyutakuTokutei2TBL& r = Current();
  housing::ComputeSeismicPart(r);
  r.Koujo = 0;
  r.SubKoujyo1 = 0;
  r.SubKoujyo2 = 0;
  r.Koujyo3 = 0;
  housing::ComputeRenovationParts(r);
  housing::ComputeDurabilityParts(r);
  r.Koujo = r.SubKoujyo1 + r.SubKoujyo2 + r.Koujyo3 + r.TaikyuKoujyo2 + r.TaikyuKoujyo3;
}

Long Create() { return Schedule().Create(); }

Long Save() {
  Current().YousiType = mJyutakuTokutei2TBL::kCurrentForm;
  return Schedule().Save();
}

// Both classes' rows go, as the earlier forms' removal takes them.
Long ReMove() { return mJyutakuTokuteiT::ReMove(); }

}  // namespace rudoru21::mJyutakuTokuteiT2
