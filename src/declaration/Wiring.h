#pragma once
// The declaration's answers to the links of the layers below it.

namespace rudoru21::declaration {

// The return the print lists deliver: the current return, limited to the form
// A income kinds on a form A return.
void ConnectLinks();

}  // namespace rudoru21::declaration
