#include "housing/Wiring.h"

namespace rudoru21::housing {

// The housing loan credit writes its own row (CJyutakuKojyo1.Reflect) and
// answers no link. The credits that compose the housing credits row
// (certified long-life housing, seismic retrofit, specified renovation)
// connect to links::HousingCredits() here once their schedules are built;
// until then none is connected and the tax computation leaves that row as it
// is entered.
void ConnectLinks() {}

}  // namespace rudoru21::housing
