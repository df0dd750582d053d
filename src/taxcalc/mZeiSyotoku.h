#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::mZeiSyotoku {

// Recomputes the income summary head's GoukeiSyotoku and SouSyotokuTou (and
// for form B with the third table the separately taxed totals) from the
// summary's rows. The tax computation calls it before every full computation.
void RefreshIncomeTotals(bool isFormB);

}  // namespace rudoru21::mZeiSyotoku
