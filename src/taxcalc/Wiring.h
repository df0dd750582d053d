#pragma once
// The tax computation's answers to the links of the layers below it.

namespace rudoru21::taxcalc {

// Start-up builds the form tables and prepares the offset engine; a changed
// form row reruns the tax computation of its form.
void ConnectLinks();

}  // namespace rudoru21::taxcalc
