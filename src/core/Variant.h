#pragma once
#include <string>
#include <variant>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The platform's variant type codes (VarType).
enum class VarType { Empty = 0, Null = 1, Integer = 2, Long = 3, Double = 5, Currency = 6, Date = 7, String = 8, Boolean = 11 };

// The automation variant, with the platform's conversion rules:
// - numeric conversions of Empty give 0, of Null raise 94 (invalid use of Null);
// - Boolean converts to -1 / 0; a number converts to Boolean as "not zero";
// - text converts to a number when it is a decimal number (sign, thousands
//   commas, exponent and spaces around it allowed) or "True"/"False" (-1/0),
//   otherwise raises 13 (type mismatch); to Currency it converts exactly;
// - a number converts to Date as its serial (6 outside the years 100..9999),
//   text through Date::Parse (13 when it is not a date);
// - conversions to whole numbers round half to even and raise 6 on overflow;
// - ToString gives "" for Empty, "True"/"False" for Booleans, decimal text
//   for numbers (Doubles with at most 15 significant digits, as the platform
//   shows them: "0.3", "1E+20", "1.5E-05") and "yyyy/mm/dd"
//   (plus " hh:nn:ss" when a time is set; "hh:nn:ss" alone for a time on the
//   zero day) for dates; Null raises 94.
class Variant {
 public:
  struct NullTag {};

  Variant() = default;
  static Variant Null() { return Variant(NullTag{}); }
  Variant(NullTag) : value_(NullTag{}) {}
  Variant(Integer v) : value_(v) {}
  Variant(Long v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(Currency v) : value_(v) {}
  Variant(Date v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}
  Variant(bool v) : value_(v) {}

  VarType Type() const {
    // In the order of value_'s alternatives.
    static constexpr VarType kTypes[] = {VarType::Empty, VarType::Null,     VarType::Integer,
                                         VarType::Long,  VarType::Double,   VarType::Currency,
                                         VarType::Date,  VarType::String,   VarType::Boolean};
    return kTypes[value_.index()];
  }
  bool IsEmpty() const { return Type() == VarType::Empty; }
  bool IsNull() const { return Type() == VarType::Null; }
  // True for numbers, Booleans, Empty and text that reads as a number (IsNumeric).
  bool IsNumeric() const;

  Integer ToInteger() const;
  Long ToLong() const;
  double ToDouble() const;
  Currency ToCurrency() const;
  Date ToDate() const;
  std::string ToString() const;
  bool ToBool() const;

  // Direct access when the type is known; nullptr otherwise.
  const std::string* IfString() const { return std::get_if<std::string>(&value_); }

  // Same type and same value (Empty == Empty, Null == Null).
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  std::variant<std::monostate, NullTag, Integer, Long, double, Currency, Date, std::string, bool> value_;
  static_assert(std::variant_size_v<decltype(value_)> == 9, "Type() names each alternative");
};

inline bool operator==(const Variant::NullTag&, const Variant::NullTag&) { return true; }

}  // namespace rudoru21
