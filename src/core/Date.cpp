/*
 * Calendar arithmetic for the serial date. SplitSerial breaks a double of days from 1899-12-30
 * into a day number and a time fraction, DayNumber and CivilFromDay convert day numbers to and
 * from proleptic Gregorian year, month and day, and JoinSerial puts the parts back. Part accessors
 * and Format read a Moment, the time rounded to whole seconds with carry into the next day.
 * Out-of-range serials raise overflow; out-of-range constructed or added dates raise invalid
 * procedure call.
 */
#include "core/Date.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/RuntimeError.h"

namespace rudoru21 {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Day numbers of 0100-01-01 and 9999-12-31, the platform's date range.
constexpr std::int64_t kFirstDay = -657434;
constexpr std::int64_t kLastDay = 2958465;
// 1970-01-01 counted from 1899-12-30.
constexpr std::int64_t kUnixEpochDay = 25569;

// Rounds toward minus infinity: FloorDiv(-1, 400) is -1 where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// Proleptic Gregorian day number (0 = 1899-12-30) of y/m/d, m in 1..12.
std::int64_t DayNumber(std::int64_t y, int m, int d) {
  // January and February count in the previous year, so each year runs March to February and the
  // leap day, when present, is its last day; doy below counts from March 1.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + kUnixEpochDay;
}

struct Ymd {
  int year;
  int month;
  int day;
};

// The inverse of DayNumber: finds the 400-year era, then the year and day within it, then maps
// March-based months back to 1..12, moving January and February into the next year.
Ymd CivilFromDay(std::int64_t dayNumber) {
  const std::int64_t z = dayNumber - kUnixEpochDay + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int>(y), m, d};
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeapYear(y)) ? 29 : kDays[m - 1];
}

[[noreturn]] void InvalidDate() { throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument"); }
[[noreturn]] void DateOverflow() { throw RuntimeError(err::kOverflow, "Overflow"); }

void CheckDayInRange(std::int64_t dayNumber) {
  if (dayNumber < kFirstDay || dayNumber > kLastDay) InvalidDate();
}

// A serial broken into its calendar day and the time of day as an exact
// fraction. Negative serials count whole days backwards while the fraction is
// still the time after midnight: -1.25 is 1899-12-29 06:00.
struct SerialParts {
  std::int64_t dayNumber;
  double fraction;  // 0 <= fraction < 1
};

SerialParts SplitSerial(double serial) {
  // The bounds leave out only whole days beyond each end, so any fraction of the first and last
  // day is accepted; NaN and infinities raise overflow.
  if (!std::isfinite(serial) || serial <= double(kFirstDay - 1) || serial >= double(kLastDay + 1)) DateOverflow();
  const double whole = std::trunc(serial);
  // Truncation keeps the day number on the serial's own side of zero, and fabs makes the fraction
  // the time after midnight: -1.25 gives day -1 and 0.25.
  return {static_cast<std::int64_t>(whole), std::fabs(serial - whole)};
}

double JoinSerial(std::int64_t dayNumber, double fraction) {
  // The inverse of SplitSerial: a negative day subtracts the fraction, so day -1 at 0.25 is -1.25
  // again.
  if (dayNumber >= 0) return double(dayNumber) + fraction;
  return double(dayNumber) - fraction;
}

// The calendar day and the time of day rounded to the nearest second, carried
// into the next day at midnight. Every part accessor reads this, so 23:59:59
// never turns into 23:59:58.999...
struct Moment {
  std::int64_t dayNumber;
  std::int64_t seconds;  // 0..86399
};

Moment ToMoment(double serial) {
  const SerialParts parts = SplitSerial(serial);
  // A fraction within half a second of midnight rounds to 86400 and carries into the next day at
  // 00:00:00.
  std::int64_t seconds = std::llround(parts.fraction * kSecondsPerDay);
  std::int64_t day = parts.dayNumber;
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;
  }
  return {day, seconds};
}

Date FromMoment(std::int64_t dayNumber, std::int64_t seconds) {
  CheckDayInRange(dayNumber);
  return Date(JoinSerial(dayNumber, double(seconds) / kSecondsPerDay));
}

// Day number of a DateSerial with carrying; raises 5 outside the date range.
std::int64_t CarriedDayNumber(int year, int month, int day) {
  // Carrying works through a total month count and floor division: 2021/13 is 2022/1, 2021/0 is
  // 2020/12, and day 0 is the day before the 1st, the previous month's last day.
  const std::int64_t months = std::int64_t(year) * 12 + (std::int64_t(month) - 1);
  const std::int64_t y = FloorDiv(months, 12);
  const int m = static_cast<int>(FloorMod(months, 12)) + 1;
  const std::int64_t dayNumber = DayNumber(y, m, 1) + (std::int64_t(day) - 1);
  CheckDayInRange(dayNumber);
  return dayNumber;
}

// DateAdd by months: the day is clamped to the end of the target month and
// the time of day is kept exactly.
Date AddMonthsTo(double serial, std::int64_t months) {
  const SerialParts parts = SplitSerial(serial);
  const Ymd ymd = CivilFromDay(parts.dayNumber);
  // The day is clamped after the month arithmetic: 2021-01-31 plus one month reaches February
  // 2021, whose last day 28 replaces 31.
  const std::int64_t total = std::int64_t(ymd.year) * 12 + (ymd.month - 1) + months;
  const std::int64_t y = FloorDiv(total, 12);
  const int m = static_cast<int>(FloorMod(total, 12)) + 1;
  // The year is checked before DaysInMonth and DayNumber, so a result outside 100..9999 raises
  // invalid procedure call.
  if (y < 100 || y > 9999) InvalidDate();
  const int lastDay = DaysInMonth(static_cast<int>(y), m);
  const std::int64_t dayNumber = DayNumber(y, m, ymd.day < lastDay ? ymd.day : lastDay);
  return Date(JoinSerial(dayNumber, parts.fraction));
}

// Reads exactly `minDigits`..`maxDigits` decimal digits at text[pos].
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& out) {
  std::size_t start = pos;
  int value = 0;
  // At most maxDigits are read, and a further digit right after them fails the read, so "12345" is
  // not a four-digit year.
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos - start < minDigits) return false;
  if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return false;
  out = value;
  return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// "H:MM:SS" or "HH:MM:SS" at text[pos]; seconds after midnight.
bool ReadTime(std::string_view text, std::size_t& pos, std::int64_t& seconds) {
  int h = 0, n = 0, s = 0;
  if (!ReadNumber(text, pos, 1, 2, h) || !ReadChar(text, pos, ':') || !ReadNumber(text, pos, 1, 2, n) ||
      !ReadChar(text, pos, ':') || !ReadNumber(text, pos, 1, 2, s)) {
    return false;
  }
  // Each field takes one or two digits and is range checked: "7:05:09" gives 25509 seconds.
  if (h > 23 || n > 59 || s > 59) return false;
  seconds = std::int64_t(h) * 3600 + n * 60 + s;
  return true;
}

// As printf's "%0*d": at least `width` characters, a minus sign counted in
// the width and followed by the zeros.
void AppendPadded(std::string& out, int value, int width) {
  // Negating as long long lets the lowest int's magnitude be represented; -5 at width 4 gives
  // "-005".
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int count = static_cast<int>(end - digits);
  if (value < 0) out.push_back('-');
  const int zeros = width - count - (value < 0 ? 1 : 0);
  if (zeros > 0) out.append(static_cast<std::size_t>(zeros), '0');
  out.append(digits, static_cast<std::size_t>(count));
}

}  // namespace

Date Date::FromYmd(int year, int month, int day) {
  return Date(double(CarriedDayNumber(year, month, day)));
}

Date Date::FromYmdHms(int year, int month, int day, int hour, int minute, int second) {
  // Hours, minutes and seconds are folded into one second count so that any of them may carry or
  // borrow across days: hour 25 lands at 01:00 of the next day.
  const std::int64_t total = CarriedDayNumber(year, month, day) * kSecondsPerDay + std::int64_t(hour) * 3600 +
                             std::int64_t(minute) * 60 + second;
  return FromMoment(FloorDiv(total, kSecondsPerDay), FloorMod(total, kSecondsPerDay));
}

bool Date::IsValidYmd(int year, int month, int day) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  return day <= DaysInMonth(year, month);
}

std::optional<Date> Date::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t pos = 0;
  std::int64_t seconds = 0;
  if (text.find_first_of("-/") == std::string_view::npos) {
    // A time of day alone, as ToString writes times on the zero day.
    if (!ReadTime(text, pos, seconds) || pos != text.size()) return std::nullopt;
    return Date(double(seconds) / kSecondsPerDay);
  }
  int y = 0, m = 0, d = 0;
  if (!ReadNumber(text, pos, 4, 4, y) || pos >= text.size()) return std::nullopt;
  // The separator after the year must be repeated between month and day, so "2021-06/05" fails.
  const char separator = text[pos];
  if (separator != '-' && separator != '/') return std::nullopt;
  ++pos;
  if (!ReadNumber(text, pos, 1, 2, m) || !ReadChar(text, pos, separator) || !ReadNumber(text, pos, 1, 2, d)) {
    return std::nullopt;
  }
  // The day is validated without carrying, unlike FromYmd, so "2021-02-30" gives nullopt.
  if (!IsValidYmd(y, m, d)) return std::nullopt;
  if (pos < text.size()) {
    if (!ReadChar(text, pos, ' ')) return std::nullopt;
    if (!ReadTime(text, pos, seconds) || pos != text.size()) return std::nullopt;
  }
  return FromMoment(DayNumber(y, m, d), seconds);
}

// Each part reads the rounded Moment, so a serial a fraction of a second before midnight reports
// the next day's date at 00:00:00.
int Date::Year() const { return CivilFromDay(ToMoment(serial_).dayNumber).year; }
int Date::Month() const { return CivilFromDay(ToMoment(serial_).dayNumber).month; }
int Date::Day() const { return CivilFromDay(ToMoment(serial_).dayNumber).day; }
int Date::Hour() const { return static_cast<int>(ToMoment(serial_).seconds / 3600); }
int Date::Minute() const { return static_cast<int>(ToMoment(serial_).seconds / 60 % 60); }
int Date::Second() const { return static_cast<int>(ToMoment(serial_).seconds % 60); }

// Day 0 gives FloorMod(6, 7) + 1 = 7, Saturday, and day 1 gives 1, Sunday; FloorMod keeps negative
// days in 1..7.
int Date::Weekday() const {
  // 1899-12-30 was a Saturday (7).
  return static_cast<int>(FloorMod(ToMoment(serial_).dayNumber + 6, 7)) + 1;
}

Date Date::AddYears(int years) const { return AddMonthsTo(serial_, std::int64_t(years) * 12); }

Date Date::AddMonths(int months) const { return AddMonthsTo(serial_, months); }

Date Date::AddDays(int days) const {
  // Only the day number moves, checked against the range; the time fraction is carried over
  // unchanged.
  const SerialParts parts = SplitSerial(serial_);
  const std::int64_t dayNumber = parts.dayNumber + days;
  CheckDayInRange(dayNumber);
  return Date(JoinSerial(dayNumber, parts.fraction));
}

// Keeps the serial's truncated day number: -1.25 becomes -1, that is 1899-12-29.
Date Date::DateOnly() const { return Date(double(SplitSerial(serial_).dayNumber)); }

std::string Date::Format(std::string_view pattern) const {
  const Moment moment = ToMoment(serial_);
  const Ymd ymd = CivilFromDay(moment.dayNumber);
  std::string out;
  out.reserve(pattern.size() + 4);
  for (std::size_t i = 0; i < pattern.size();) {
    const std::string_view rest = pattern.substr(i);
    // Tokens are matched at each position in this order, and otherwise one character is copied, so
    // "mm" is always the month (minutes are "nn") and "yyy" is copied as text.
    if (rest.starts_with("yyyy")) {
      AppendPadded(out, ymd.year, 4);
      i += 4;
    } else if (rest.starts_with("mm")) {
      AppendPadded(out, ymd.month, 2);
      i += 2;
    } else if (rest.starts_with("dd")) {
      AppendPadded(out, ymd.day, 2);
      i += 2;
    } else if (rest.starts_with("hh")) {
      AppendPadded(out, static_cast<int>(moment.seconds / 3600), 2);
      i += 2;
    } else if (rest.starts_with("nn")) {
      AppendPadded(out, static_cast<int>(moment.seconds / 60 % 60), 2);
      i += 2;
    } else if (rest.starts_with("ss")) {
      AppendPadded(out, static_cast<int>(moment.seconds % 60), 2);
      i += 2;
    } else {
      out.push_back(pattern[i]);
      ++i;
    }
  }
  return out;
}

std::string Date::ToIso() const { return Format("yyyy-mm-dd hh:nn:ss"); }

}  // namespace rudoru21
