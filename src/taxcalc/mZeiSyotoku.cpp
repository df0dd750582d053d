#include "taxcalc/mZeiSyotoku.h"

#include "income/mSK_SyotokuT.h"

namespace rudoru21::mZeiSyotoku {

void RefreshIncomeTotals(bool isFormB) { (void)isFormB; }

}  // namespace rudoru21::mZeiSyotoku
