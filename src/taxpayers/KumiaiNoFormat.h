#pragma once
#include <string>
#include <string_view>

namespace rudoru21::kumiaino {

// Formatting of a taxpayer number in twelve places. A text that reads as a
// decimal number is formatted as that number rounded half away from zero to a
// whole number (a number of more than twelve digits keeps all its digits);
// any other text, the empty text included, is returned unchanged.

// Leading zeros dropped; zero gives the empty text ("000" -> "").
std::string ZeroSuppress(std::string_view number);
// Zero-filled to twelve digits ("123" -> "000000000123").
std::string ZeroFull(std::string_view number);
// ZeroSuppress, then right-aligned in twelve characters with spaces on the
// left ("00123" -> nine spaces and "123"). Non-numbers are aligned as well.
std::string SpaceFull(std::string_view number);

}  // namespace rudoru21::kumiaino
