#pragma once
// The deduction schedules' answers to the links of the layers below them.

namespace rudoru21::deductions {

// The schedules that follow the total income, the donation credits capped by
// the income tax, the reset of a schedule whose row goes to form B by hand,
// and the family the salary rules read.
void ConnectLinks();

}  // namespace rudoru21::deductions
