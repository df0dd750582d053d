#include "taxcalc/CZei.h"

#include <exception>

#include "taxcalc/mZeiTusan.h"

namespace rudoru21 {

void CZei::Initial() {
  try {
    mZeiTusan::Initial();
  } catch (const std::exception&) {
  }
}

void CZei::SetOptNoAutoTusan(Long value) { mZeiTusan::SetOption(mZeiTusan::kOptNoAutoTusan, value == 1); }

void CZei::SetOptNoAutoJyotoKojyo(Long value) {
  mZeiTusan::SetOption(mZeiTusan::kOptNoAutoJyotoKojyo, value == 1);
}

void CZei::CalcTusan() {
  try {
    mZeiTusan::CalcTusan();
  } catch (const std::exception&) {
  }
}

}  // namespace rudoru21
