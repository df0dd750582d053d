#include "taxcalc/mZei.h"

namespace rudoru21::mZei {

void RecalcA(std::optional<Long>) {}
void RecalcB(std::optional<Long>) {}

}  // namespace rudoru21::mZei
