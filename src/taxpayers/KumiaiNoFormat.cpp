#include "taxpayers/KumiaiNoFormat.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "core/Text.h"
#include "core/Variant.h"

namespace rudoru21::kumiaino {
namespace {

constexpr std::size_t kPlaces = 12;

struct WholeNumber {
  bool negative = false;
  std::string digits;  // without leading zeros; empty for zero
};

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string WithoutLeadingZeros(std::string digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// "999" + 1 = "1000", on a text of decimal digits.
std::string IncrementDigits(std::string digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

// The value rounded half away from zero, read exactly from the text when it
// has no exponent so that long numbers keep every digit.
WholeNumber RoundedExactly(std::string_view s) {
  WholeNumber n;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';
  std::string digits;
  for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ','); ++i) {
    if (s[i] != ',') digits.push_back(s[i]);
  }
  if (i < s.size() && s[i] == '.' && i + 1 < s.size() && s[i + 1] >= '5' && s[i + 1] <= '9') {
    digits = IncrementDigits(digits.empty() ? "0" : digits);
  }
  n.digits = WithoutLeadingZeros(digits);
  return n;
}

WholeNumber RoundedFromDouble(double v) {
  WholeNumber n;
  const double r = std::round(v);
  n.negative = r < 0;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(r));
  n.digits = WithoutLeadingZeros(buf);
  return n;
}

std::optional<WholeNumber> ReadWholeNumber(std::string_view text) {
  const Variant value{std::string(text)};
  if (!value.IsNumeric()) return std::nullopt;
  const std::string_view s = TrimSpaces(text);
  if (s.find_first_of("eE") != std::string_view::npos) return RoundedFromDouble(value.ToDouble());
  return RoundedExactly(s);
}

std::string Signed(const WholeNumber& n, std::string digits) {
  return (n.negative && !n.digits.empty() ? "-" : "") + digits;
}

}  // namespace

std::string ZeroSuppress(std::string_view number) {
  const std::optional<WholeNumber> n = ReadWholeNumber(number);
  if (!n) return std::string(number);
  return Signed(*n, n->digits);
}

std::string ZeroFull(std::string_view number) {
  const std::optional<WholeNumber> n = ReadWholeNumber(number);
  if (!n) return std::string(number);
  std::string digits = n->digits;
  if (digits.size() < kPlaces) digits.insert(0, kPlaces - digits.size(), '0');
  return Signed(*n, digits);
}

std::string SpaceFull(std::string_view number) {
  std::string suppressed = ZeroSuppress(number);
  const std::size_t length = text::Len(suppressed);
  if (length < kPlaces) suppressed.insert(0, kPlaces - length, ' ');
  return suppressed;
}

}  // namespace rudoru21::kumiaino
