#include "core/Variant.h"

#include <cstdio>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/RuntimeError.h"

namespace rudoru21 {
namespace {

[[noreturn]] void TypeMismatch() { throw RuntimeError(err::kTypeMismatch, "Type mismatch"); }
[[noreturn]] void InvalidUseOfNull() { throw RuntimeError(err::kInvalidUseOfNull, "Invalid use of Null"); }
[[noreturn]] void Overflow() { throw RuntimeError(err::kOverflow, "Overflow"); }

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A number written in text: the canonical form without spaces and thousands
// separators, and whether it has an exponent.
struct NumberText {
  std::string canonical;
  bool exponent = false;
};

// Reads "[sign]digits[,digits...][.digits][E[sign]digits]" with spaces around;
// thousands commas may only follow a digit of the integer part.
std::optional<NumberText> ReadNumberText(std::string_view text) {
  const std::string_view s = TrimSpaces(text);
  NumberText out;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out.canonical.push_back('-');
    ++i;
  }
  bool intDigits = false, fracDigits = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      out.canonical.push_back(c);
      intDigits = true;
    } else if (c == ',' && intDigits) {
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    out.canonical.push_back('.');
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      out.canonical.push_back(s[i]);
      fracDigits = true;
    }
  }
  if (!intDigits && !fracDigits) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    out.exponent = true;
    out.canonical.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.canonical.push_back(s[i++]);
    bool expDigits = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      out.canonical.push_back(s[i]);
      expDigits = true;
    }
    if (!expDigits) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  return out;
}

std::optional<bool> ReadBooleanText(std::string_view text) {
  const std::string_view s = TrimSpaces(text);
  if (EqualsNoCase(s, "True")) return true;
  if (EqualsNoCase(s, "False")) return false;
  return std::nullopt;
}

double ParseDouble(const NumberText& number) {
  double value = 0;
  const char* first = number.canonical.data();
  const char* last = first + number.canonical.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; only a value too large for a double overflows.
    const std::size_t e = number.canonical.find('e');
    if (e != std::string::npos && number.canonical.find('-', e) != std::string::npos) return 0.0;
    Overflow();
  }
  if (ec != std::errc() || ptr != last) TypeMismatch();
  return value;
}

// Value of text read as a number: a decimal number, or "True"/"False".
double TextToDouble(std::string_view text) {
  if (const auto number = ReadNumberText(text)) return ParseDouble(*number);
  if (const auto flag = ReadBooleanText(text)) return *flag ? -1.0 : 0.0;
  TypeMismatch();
}

Currency TextToCurrency(std::string_view text) {
  if (const auto number = ReadNumberText(text)) {
    return number->exponent ? CCur(ParseDouble(*number)) : Currency::Parse(number->canonical);
  }
  if (const auto flag = ReadBooleanText(text)) return Currency(*flag ? -1 : 0);
  TypeMismatch();
}

// Rounds half to even and narrows to Long; raises 6 outside the range.
Long RoundToLong(double v) {
  if (std::isnan(v)) Overflow();
  const double low = std::floor(v);
  const double diff = v - low;
  double r = low;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(low, 2.0) != 0.0)) r = low + 1.0;
  if (r < double(std::numeric_limits<Long>::min()) || r > double(std::numeric_limits<Long>::max())) Overflow();
  return static_cast<Long>(r);
}

// The platform's text of a Double: at most 15 significant digits, trailing
// zeros dropped, exponent form ("1E+20", "1.5E-05") outside 1E-5 .. 1E15.
std::string DoubleToString(double v) {
  if (v == 0.0) return "0";  // also -0
  if (!std::isfinite(v)) TypeMismatch();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string out(buf);
  const std::size_t e = out.find('E');
  std::string mantissa = out.substr(0, e);
  const std::string exponent = e == std::string::npos ? "" : out.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + exponent;
}

std::string DateToString(Date d) {
  const bool hasTime = d.Hour() != 0 || d.Minute() != 0 || d.Second() != 0;
  if (!hasTime) return d.Format("yyyy/mm/dd");
  // Times on the zero day show the time of day alone.
  if (d.Year() == 1899 && d.Month() == 12 && d.Day() == 30) return d.Format("hh:nn:ss");
  return d.Format("yyyy/mm/dd hh:nn:ss");
}

// A serial within the platform's date range; raises 6 outside it.
Date SerialToDate(double serial) {
  const Date d(serial);
  (void)d.Year();  // validates the range
  return d;
}

}  // namespace

bool Variant::IsNumeric() const {
  switch (Type()) {
    case VarType::Null:
    case VarType::Date:
      return false;
    case VarType::String:
      return ReadNumberText(std::get<std::string>(value_)).has_value();
    default:
      return true;
  }
}

Integer Variant::ToInteger() const {
  const Long v = ToLong();
  if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max()) Overflow();
  return static_cast<Integer>(v);
}

Long Variant::ToLong() const {
  switch (Type()) {
    case VarType::Empty: return 0;
    case VarType::Null: InvalidUseOfNull();
    case VarType::Integer: return std::get<Integer>(value_);
    case VarType::Long: return std::get<Long>(value_);
    case VarType::Double: return RoundToLong(std::get<double>(value_));
    case VarType::Currency: return CLng(std::get<Currency>(value_));
    case VarType::Date: return RoundToLong(std::get<Date>(value_).Serial());
    case VarType::String: return RoundToLong(TextToDouble(std::get<std::string>(value_)));
    case VarType::Boolean: return std::get<bool>(value_) ? -1 : 0;
  }
  TypeMismatch();
}

double Variant::ToDouble() const {
  switch (Type()) {
    case VarType::Empty: return 0.0;
    case VarType::Null: InvalidUseOfNull();
    case VarType::Integer: return std::get<Integer>(value_);
    case VarType::Long: return std::get<Long>(value_);
    case VarType::Double: return std::get<double>(value_);
    case VarType::Currency: return std::get<Currency>(value_).ToDouble();
    case VarType::Date: return std::get<Date>(value_).Serial();
    case VarType::String: return TextToDouble(std::get<std::string>(value_));
    case VarType::Boolean: return std::get<bool>(value_) ? -1.0 : 0.0;
  }
  TypeMismatch();
}

Currency Variant::ToCurrency() const {
  switch (Type()) {
    case VarType::Empty: return Currency();
    case VarType::Null: InvalidUseOfNull();
    case VarType::Integer: return Currency(std::get<Integer>(value_));
    case VarType::Long: return Currency(std::get<Long>(value_));
    case VarType::Double: return CCur(std::get<double>(value_));
    case VarType::Currency: return std::get<Currency>(value_);
    case VarType::Date: return CCur(std::get<Date>(value_).Serial());
    case VarType::String: return TextToCurrency(std::get<std::string>(value_));
    case VarType::Boolean: return Currency(std::get<bool>(value_) ? -1 : 0);
  }
  TypeMismatch();
}

Date Variant::ToDate() const {
  switch (Type()) {
    case VarType::Empty: return Date();
    case VarType::Null: InvalidUseOfNull();
    case VarType::Integer: return SerialToDate(std::get<Integer>(value_));
    case VarType::Long: return SerialToDate(std::get<Long>(value_));
    case VarType::Double: return SerialToDate(std::get<double>(value_));
    case VarType::Currency: return SerialToDate(std::get<Currency>(value_).ToDouble());
    case VarType::Date: return std::get<Date>(value_);
    case VarType::String: {
      if (const auto d = Date::Parse(std::get<std::string>(value_))) return *d;
      TypeMismatch();
    }
    case VarType::Boolean: return Date(std::get<bool>(value_) ? -1.0 : 0.0);
  }
  TypeMismatch();
}

std::string Variant::ToString() const {
  switch (Type()) {
    case VarType::Empty: return "";
    case VarType::Null: InvalidUseOfNull();
    case VarType::Integer: return std::to_string(std::get<Integer>(value_));
    case VarType::Long: return std::to_string(std::get<Long>(value_));
    case VarType::Double: return DoubleToString(std::get<double>(value_));
    case VarType::Currency: return std::get<Currency>(value_).ToString();
    case VarType::Date: return DateToString(std::get<Date>(value_));
    case VarType::String: return std::get<std::string>(value_);
    case VarType::Boolean: return std::get<bool>(value_) ? "True" : "False";
  }
  TypeMismatch();
}

bool Variant::ToBool() const {
  switch (Type()) {
    case VarType::Empty: return false;
    case VarType::Null: InvalidUseOfNull();
    case VarType::Integer: return std::get<Integer>(value_) != 0;
    case VarType::Long: return std::get<Long>(value_) != 0;
    case VarType::Double: return std::get<double>(value_) != 0.0;
    case VarType::Currency: return std::get<Currency>(value_) != Currency();
    case VarType::Date: return !std::get<Date>(value_).IsZero();
    case VarType::String: return TextToDouble(std::get<std::string>(value_)) != 0.0;
    case VarType::Boolean: return std::get<bool>(value_);
  }
  TypeMismatch();
}

bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

}  // namespace rudoru21
