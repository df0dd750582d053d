#pragma once
#include <optional>
#include <string>

#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// Calendar setting of the process-wide settings record (KoyomiKubun):
// WarekiDate is true for era years (0), SeirekiDate for Western years (1).
// Before the first LogRead the record holds 0, so WarekiDate is true.
Boolean WarekiDate();
Boolean SeirekiDate();

// The front end's date check hook: accepts every value (true), shows nothing.
Boolean DateValid(const Variant& iValue, const std::string& iCaption, const std::string& iItemName,
                  const std::optional<Variant>& iAttr = std::nullopt);

// Check digit of the 12-digit personal number (the 12th digit): 0 valid or
// empty text, 1 not 12 characters long, 2 wrong check digit. Raises
// RuntimeError 13 (type mismatch) when a character is not a digit 0-9; the
// error text never holds the number.
Long RoderCheckDigit(const std::string& sMyNum);
// Check digit of the 13-digit corporate number (the 1st digit): 0 valid or
// empty text, 1 not 13 characters long, 2 wrong check digit. Raises
// RuntimeError 13 when a character is not a digit 0-9.
Long HojinCheckDigit(const std::string& sMyNum);

// The check digits the rules above expect for the leading 11 digits of a
// personal number / the trailing 12 digits of a corporate number. Raise
// RuntimeError 5 on another length and 13 on a character that is not a digit.
int RoderExpectedCheckDigit(const std::string& first11Digits);
int HojinExpectedCheckDigit(const std::string& last12Digits);

}  // namespace rudoru21
