#pragma once
// The housing credit schedules' answers to the links of the layers below them.

namespace rudoru21::housing {

// The credits that share the housing credits row.
void ConnectLinks();

}  // namespace rudoru21::housing
