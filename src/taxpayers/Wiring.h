#pragma once
// The taxpayer register's answers to the links of the layers below it.

namespace rudoru21::taxpayers {

// Start-up lets the personal-number store of an installation take over the
// store that earlier versions shared between installations.
void ConnectLinks();

}  // namespace rudoru21::taxpayers
