/*
 * Exact money arithmetic on an int64 count of 1/10,000 yen. Each operation that divides or
 * rescales widens to __int128, divides once through DivRound with the caller's rounding, and
 * narrows back through Narrow, which raises overflow outside int64. CCur turns a double into its
 * shortest decimal text and passes it to Parse, so text and doubles round the same way.
 */
#include "core/Currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/RuntimeError.h"

namespace rudoru21 {
namespace {

using i128 = __int128;

[[noreturn]] void Overflow() { throw RuntimeError(err::kOverflow, "Overflow"); }

// Every widened result passes here, so a value too large for int64 raises overflow instead of
// wrapping.
std::int64_t Narrow(i128 v) {
  if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min()) Overflow();
  return static_cast<std::int64_t>(v);
}

// num / den rounded as asked; den must not be 0.
i128 DivRound(i128 num, i128 den, Rounding r) {
  if (den == 0) throw RuntimeError(err::kDivisionByZero, "Division by zero");
  // A positive denominator lets the sign of num alone decide the rounding direction below.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  i128 q = num / den;  // toward zero
  i128 rem = num % den;
  if (rem == 0) return q;
  const bool negative = num < 0;
  switch (r) {
    case Rounding::TowardZero:
      return q;
    case Rounding::Down:
      return negative ? q - 1 : q;
    case Rounding::Up:
      return negative ? q : q + 1;
    case Rounding::AwayFromZero:
      return negative ? q - 1 : q + 1;
    // Ties go to the even quotient: 25/10 has rem 5, twice equals den and q = 2 is even, so 2;
    // 35/10 gives 4; -35/10 gives -4.
    case Rounding::HalfEven: {
      i128 twice = (rem < 0 ? -rem : rem) * 2;
      bool up = twice > den || (twice == den && (q % 2 != 0));
      if (!up) return q;
      return negative ? q - 1 : q + 1;
    }
  }
  return q;
}

i128 Pow10(int n) {
  i128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

Currency Currency::Parse(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  i128 intPart = 0;
  i128 frac = 0;
  int fracDigits = 0;
  bool digits = false, point = false;
  for (; i < end; ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        // Decimals past the thirtieth are dropped, keeping frac below 10^30.
        if (fracDigits < 30) {
          frac = frac * 10 + (c - '0');
          ++fracDigits;
        }
      } else {
        intPart = intPart * 10 + (c - '0');
        // The cap keeps intPart * kScale inside i128; Narrow then decides the int64 range.
        if (intPart > (i128(1) << 100)) Overflow();
      }
    } else if (c == ',' && !point) {
      continue;
    } else {
      throw RuntimeError(err::kTypeMismatch, "Type mismatch");
    }
  }
  if (!digits) throw RuntimeError(err::kTypeMismatch, "Type mismatch");
  // Decimals are brought to exactly four: "0.5" scales 5 by 1000, while "1,234.56789" divides
  // 56789 by 10 half to even, giving 5679 and raw 12345679.
  i128 scaledFrac = fracDigits <= 4 ? frac * Pow10(4 - fracDigits) : DivRound(frac, Pow10(fracDigits - 4), Rounding::HalfEven);
  i128 raw = intPart * kScale + scaledFrac;
  return FromRaw(Narrow(negative ? -raw : raw));
}

std::string Currency::ToString() const {
  i128 v = raw_;
  bool negative = v < 0;
  if (negative) v = -v;
  std::string whole = std::to_string(static_cast<unsigned long long>(v / kScale));
  int frac = static_cast<int>(v % kScale);
  std::string out = negative ? "-" + whole : whole;
  if (frac != 0) {
    std::string f = std::to_string(frac);
    // The fraction is padded to four digits and its trailing zeros removed: raw 10500 gives
    // "0500", then "05", so "1.05".
    f = std::string(4 - f.size(), '0') + f;
    while (!f.empty() && f.back() == '0') f.pop_back();
    out += "." + f;
  }
  return out;
}

Currency Currency::operator-() const {
  if (raw_ == std::numeric_limits<std::int64_t>::min()) Overflow();
  return FromRaw(-raw_);
}

Currency& Currency::operator+=(Currency o) {
  if (__builtin_add_overflow(raw_, o.raw_, &raw_)) Overflow();
  return *this;
}

Currency& Currency::operator-=(Currency o) {
  if (__builtin_sub_overflow(raw_, o.raw_, &raw_)) Overflow();
  return *this;
}

Currency operator*(Currency a, Currency b) {
  // Raws carry scale 10^4 and their product 10^8, so one division restores it: 1.5 * 1.5 is 15000
  // * 15000 / 10000 = 22500, that is 2.25.
  return Currency::FromRaw(Narrow(DivRound(i128(a.Raw()) * b.Raw(), Currency::kScale, Rounding::HalfEven)));
}

Currency RoundToUnit(Currency v, std::int64_t unitYen, Rounding r) {
  // 1234.5 yen to units of 1000 toward zero is 12345000 / 10000000 = 1, and times the unit gives
  // 1000 yen.
  i128 unit = i128(unitYen) * Currency::kScale;
  return Currency::FromRaw(Narrow(DivRound(v.Raw(), unit, r) * unit));
}

Currency Fix(Currency v) { return RoundToUnit(v, 1, Rounding::TowardZero); }
Currency Int(Currency v) { return RoundToUnit(v, 1, Rounding::Down); }

Currency Round(Currency v, int digits) {
  if (digits < 0 || digits > 4) throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument");
  // digits = 2 divides by 100 raw: 1.235 is 12350, 123.5 rounds half to even to 124, so 1.24.
  i128 unit = Pow10(4 - digits);
  return Currency::FromRaw(Narrow(DivRound(v.Raw(), unit, Rounding::HalfEven) * unit));
}

Long CLng(Currency v) {
  // Half to even at whole yen: 2.5 gives 2 and 3.5 gives 4.
  i128 whole = DivRound(v.Raw(), Currency::kScale, Rounding::HalfEven);
  if (whole > std::numeric_limits<Long>::max() || whole < std::numeric_limits<Long>::min()) Overflow();
  return static_cast<Long>(whole);
}

Currency CCur(double v) {
  if (!std::isfinite(v)) Overflow();
  if (std::fabs(v * Currency::kScale) >= 9.2233720368547758e18) Overflow();
  // Round from the shortest decimal text that reads back as the same double, so
  // that 0.021 is 0.021 and 0.00005 is a tie, not 0.0000499999...
  char shortest[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(shortest, sizeof shortest, "%.*g", precision, v);
    if (std::strtod(shortest, nullptr) == v) break;
  }
  std::string text = shortest;
  std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos) return Currency::Parse(text);
  // Exponent form: shift the decimal point by hand.
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string mantissa = text.substr(0, e);
  bool negative = !mantissa.empty() && mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::size_t dot = mantissa.find('.');
  std::string digitsOnly = mantissa;
  int pointPos = static_cast<int>(dot == std::string::npos ? mantissa.size() : dot);
  if (dot != std::string::npos) digitsOnly.erase(dot, 1);
  pointPos += exponent;
  std::string plain;
  if (pointPos <= 0) {
    plain = "0." + std::string(-pointPos, '0') + digitsOnly;
  } else if (pointPos >= static_cast<int>(digitsOnly.size())) {
    plain = digitsOnly + std::string(pointPos - digitsOnly.size(), '0');
  } else {
    plain = digitsOnly.substr(0, pointPos) + "." + digitsOnly.substr(pointPos);
  }
  return Currency::Parse((negative ? "-" : "") + plain);
}

Currency DivideToYen(Currency v, std::int64_t divisor, Rounding r) {
  return Currency::FromRaw(Narrow(DivRound(v.Raw(), i128(divisor) * Currency::kScale, r) * Currency::kScale));
}

Currency MulDiv(Currency a, Currency b, Currency c, Rounding r) {
  // Scales cancel: (a*S)(b*S)/(c*S) is already the raw of a*b/c.
  return Currency::FromRaw(Narrow(DivRound(i128(a.Raw()) * b.Raw(), c.Raw(), r)));
}

Currency MulDivToYen(Currency a, Currency b, Currency c, Rounding r) {
  // raw(a*b/c) = a.raw*b.raw/c.raw; whole yen = that / kScale.
  return Currency::FromRaw(Narrow(DivRound(i128(a.Raw()) * b.Raw(), i128(c.Raw()) * Currency::kScale, r) * Currency::kScale));
}

Currency ApplyRate(Currency a, std::int64_t num, std::int64_t den, Rounding r) {
  // The rate stays an exact fraction: 10,000 yen at 21/1000 is 100000000 * 21 / 10000000 = 210
  // whole yen.
  return Currency::FromRaw(Narrow(DivRound(i128(a.Raw()) * num, i128(den) * Currency::kScale, r) * Currency::kScale));
}

std::string FormatThousands(Currency v) {
  const std::string s = v.ToString();
  const std::size_t start = (s[0] == '-') ? 1 : 0;
  const std::size_t dot = s.find('.');
  const std::size_t end = dot == std::string::npos ? s.size() : dot;
  std::string out = s.substr(0, start);
  for (std::size_t i = start; i < end; ++i) {
    // A comma goes before each digit that has a multiple of three digits still to its right,
    // skipping the sign: "-1234567.5" becomes "-1,234,567.5".
    if (i > start && (end - i) % 3 == 0) out.push_back(',');
    out.push_back(s[i]);
  }
  out.append(s, end, std::string::npos);
  return out;
}

}  // namespace rudoru21
