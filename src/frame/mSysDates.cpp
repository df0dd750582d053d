#include "frame/mSysDates.h"

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "frame/mSYS.h"

namespace rudoru21 {

namespace {

[[noreturn]] void RaiseTypeMismatch() { throw RuntimeError(err::kTypeMismatch, "型が一致しません。"); }

// The number's length test counts characters (UTF-16 units). A text of the
// right length holding more bytes than characters has a non-ASCII character,
// which is not a digit.
bool HasLength(const std::string& s, std::size_t characters) {
  if (text::Len(s) != characters) return false;
  if (s.size() != characters) RaiseTypeMismatch();
  return true;
}

// A character of a number read as a digit. Only 0-9 are digits; the error
// text names no character, since the text may be a personal number.
int DigitAt(const std::string& digits, std::size_t index) {
  const char c = digits[index];
  if (c < '0' || c > '9') RaiseTypeMismatch();
  return c - '0';
}

}  // namespace

Boolean WarekiDate() { return SysBlock().Log.KoyomiKubun == 0; }
Boolean SeirekiDate() { return SysBlock().Log.KoyomiKubun == 1; }

Boolean DateValid(const Variant&, const std::string&, const std::string&, const std::optional<Variant>&) { return true; }

int RoderExpectedCheckDigit(const std::string& first11Digits) {
  if (first11Digits.size() != 11) throw RuntimeError(err::kInvalidProcedureCall, "11桁の数字ではありません。");
  // P(n) is the digit n places left of the check digit; weights 2..7, then 2..6.
  int sum = 0;
  for (int n = 1; n <= 11; ++n) {
    const int weight = n <= 6 ? n + 1 : n - 5;
    sum += DigitAt(first11Digits, static_cast<std::size_t>(11 - n)) * weight;
  }
  const int r = sum % 11;
  return r <= 1 ? 0 : 11 - r;
}

int HojinExpectedCheckDigit(const std::string& last12Digits) {
  if (last12Digits.size() != 12) throw RuntimeError(err::kInvalidProcedureCall, "12桁の数字ではありません。");
  // P(n) is the n-th digit from the right end; odd places weigh 1, even places 2.
  int sum = 0;
  for (int n = 1; n <= 12; ++n) {
    const int weight = n % 2 == 1 ? 1 : 2;
    sum += DigitAt(last12Digits, static_cast<std::size_t>(12 - n)) * weight;
  }
  return 9 - sum % 9;
}

Long RoderCheckDigit(const std::string& sMyNum) {
  if (sMyNum.empty()) return 0;
  if (!HasLength(sMyNum, 12)) return 1;
  const int expected = RoderExpectedCheckDigit(sMyNum.substr(0, 11));
  return DigitAt(sMyNum, 11) == expected ? 0 : 2;
}

Long HojinCheckDigit(const std::string& sMyNum) {
  if (sMyNum.empty()) return 0;
  if (!HasLength(sMyNum, 13)) return 1;
  const int expected = HojinExpectedCheckDigit(sMyNum.substr(1));
  return DigitAt(sMyNum, 0) == expected ? 0 : 2;
}

}  // namespace rudoru21
