#include "taxcalc/mZei.h"

namespace rudoru21 {

void RecalcA(std::optional<Long>) {}
void RecalcB(std::optional<Long>) {}

}  // namespace rudoru21
