#pragma once
#include <string_view>

#include "core/Variant.h"

namespace rudoru21::store {

// Format(value, format) of the desktop database's dialect, for dates and
// numbers, as a Japanese installation shows them.
//
// Dates (a Date, or text Date::Parse reads, or a number as a serial when the
// format is a date format): the named formats "General Date", "Long Date"
// (2021年3月5日), "Medium Date", "Short Date" (2021/03/05), "Long Time",
// "Medium Time", "Short Time", and the tokens yyyy yy y, m mm mmm mmmm (m after
// h is the minute), d dd ddd dddd, aaa aaaa (日, 日曜日), w, q, h hh, n nn,
// s ss, AM/PM am/pm A/P.
//
// Numbers: the named formats "General Number", "Currency" (¥1,235), "Fixed",
// "Standard", "Percent", "Yes/No", "True/False", "On/Off", and sections
// "positive;negative;zero" of the placeholders 0 (a digit always shown),
// # (a digit shown when significant), "." and "," (thousands), with "%"
// (times 100) and literals before and after them. Numbers round half away
// from zero on their exact decimal value.
//
// In both, "text" and \c are literal. Null gives Null; a value the format
// does not apply to (text that is no number or date), and an empty format,
// give the value's text.
Variant FormatValue(const Variant& value, std::string_view format);

}  // namespace rudoru21::store
