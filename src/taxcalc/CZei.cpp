#include "taxcalc/CZei.h"

#include <exception>

#include "taxcalc/mZeiTusan.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

void CZei::Initial() { ResumeNext("CZei.Initial", mZeiTusan::Initial); }

void CZei::SetOptNoAutoTusan(Long value) { mZeiTusan::SetOption(mZeiTusan::kOptNoAutoTusan, value == 1); }

void CZei::SetOptNoAutoJyotoKojyo(Long value) {
  mZeiTusan::SetOption(mZeiTusan::kOptNoAutoJyotoKojyo, value == 1);
}

void CZei::CalcTusan() { ResumeNext("CZei.CalcTusan", mZeiTusan::CalcTusan); }

}  // namespace rudoru21
