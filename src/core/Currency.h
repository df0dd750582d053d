#pragma once
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace rudoru21 {

// How a division or a scale change rounds its exact result.
enum class Rounding {
  HalfEven,      // banker's rounding: the platform's conversions
  TowardZero,    // Fix
  Down,          // Int (toward minus infinity)
  Up,            // toward plus infinity
  AwayFromZero,  // "round up" of a positive amount
};

// Money: a signed 64-bit count of 1/10,000 yen (the automation Currency type).
// Sums, differences and products are exact; a product keeps 4 decimals,
// rounded half to even. Overflow raises RuntimeError 6.
class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole yen. Implicit so that amounts compare and add with integer literals.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  constexpr Currency(T yen) : raw_(static_cast<std::int64_t>(yen) * kScale) {}
  // Doubles never become money silently: use CCur.
  Currency(double) = delete;
  Currency(float) = delete;

  static constexpr Currency FromRaw(std::int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  // Exact value of a decimal text such as "-1234.5678" or "0.021"; more than
  // 4 decimals round half to even. Raises 13 on text that is not a number.
  static Currency Parse(std::string_view text);

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool IsWhole() const { return raw_ % kScale == 0; }
  // The value truncated to whole yen, as an integer.
  constexpr std::int64_t WholeYen() const { return raw_ / kScale; }
  // Shortest decimal text: "1234", "-0.5", "12.0001".
  std::string ToString() const;

  friend constexpr auto operator<=>(Currency, Currency) = default;
  friend constexpr bool operator==(Currency, Currency) = default;

  Currency operator-() const;
  Currency& operator+=(Currency o);
  Currency& operator-=(Currency o);
  Currency& operator*=(Currency o) { return *this = *this * o; }
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  // Exact product rounded half to even to 4 decimals.
  friend Currency operator*(Currency a, Currency b);

 private:
  std::int64_t raw_ = 0;
};

// Whole-yen roundings.
Currency Fix(Currency v);                  // toward zero
Currency Int(Currency v);                  // down
Currency Round(Currency v, int digits = 0);  // half to even, digits 0..4
// Conversion to Long, half to even; raises 6 outside the Long range.
Long CLng(Currency v);
// Conversion of a double, half to even at 4 decimals; raises 6 outside the range.
Currency CCur(double v);

// v rounded to a multiple of `unitYen` whole yen (1000 for "whole 1,000 yen").
Currency RoundToUnit(Currency v, std::int64_t unitYen, Rounding r);
inline Currency FixToUnit(Currency v, std::int64_t unitYen) { return RoundToUnit(v, unitYen, Rounding::TowardZero); }
inline Currency IntToUnit(Currency v, std::int64_t unitYen) { return RoundToUnit(v, unitYen, Rounding::Down); }

// v / divisor rounded to whole yen (Fix(v / 2) is DivideToYen(v, 2, TowardZero)).
Currency DivideToYen(Currency v, std::int64_t divisor, Rounding r);
// a * b / c computed exactly, rounded to 1/10,000 yen. Raises 11 when c is 0.
Currency MulDiv(Currency a, Currency b, Currency c, Rounding r = Rounding::HalfEven);
// a * b / c computed exactly, rounded to whole yen.
Currency MulDivToYen(Currency a, Currency b, Currency c, Rounding r);
// a * rate rounded to whole yen, rate given as num/den (2.1 % is 21/1000).
Currency ApplyRate(Currency a, std::int64_t num, std::int64_t den, Rounding r);

inline Currency Max(Currency a, Currency b) { return a < b ? b : a; }
inline Currency Min(Currency a, Currency b) { return a < b ? a : b; }
inline Currency Abs(Currency a) { return a < Currency() ? -a : a; }

// "1,234,567" with thousands separators; decimals only when the value has them.
std::string FormatThousands(Currency v);

}  // namespace rudoru21
