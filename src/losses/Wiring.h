#pragma once
// The loss and amended-return schedules' answers to the links of the layers
// below them.

namespace rudoru21::losses {

// The loss schedule's figures for the income totals of a loss return, and
// the amendment following the return's new figures.
void ConnectLinks();

}  // namespace rudoru21::losses
