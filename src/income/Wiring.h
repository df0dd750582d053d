#pragma once
// The income schedules' answers to the links of the layers below them.

namespace rudoru21::income {

// The return's CalculateAB, its total income and form change through the
// income summary; the withholding totals through the income breakdown.
void ConnectLinks();

}  // namespace rudoru21::income
