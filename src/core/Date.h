#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace rudoru21 {

// The automation date: days since 1899-12-30 as a double, the fraction being
// the time of day. 0 means "no date" (stored as Null). Before 1899-12-30 the
// integer part counts days backwards while the fraction is still the time
// after midnight: -1.25 is 1899-12-29 06:00. Parts and formats read the time
// rounded to the nearest second, and raise 6 for a serial outside the years
// 100..9999; DateAdd results outside that range raise 5.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(double serial) : serial_(serial) {}

  constexpr double Serial() const { return serial_; }
  constexpr bool IsZero() const { return serial_ == 0.0; }

  // DateSerial with the platform's carrying: month 13 is January of the next
  // year, day 0 the last day of the previous month. Raises 5 outside 100..9999.
  static Date FromYmd(int year, int month, int day);
  // The same plus a time of day (hours, minutes, seconds carried likewise).
  static Date FromYmdHms(int year, int month, int day, int hour, int minute, int second);
  // True when year/month/day name a real calendar day (no carrying), year 100..9999.
  static bool IsValidYmd(int year, int month, int day);
  // Parses "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD", "YYYY/MM/DD" and
  // "YYYY/MM/DD HH:MM:SS" (month, day and time fields may have one digit,
  // spaces around are ignored), and "HH:MM:SS" alone as a time on the zero
  // day; nullopt for anything else or an invalid day or time.
  static std::optional<Date> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 1 = Sunday .. 7 = Saturday, as the platform's Weekday.
  int Weekday() const;

  // DateAdd("yyyy"/"m"): the day is clamped to the end of the target month
  // (2020-02-29 + 1 year = 2021-02-28, 2021-01-31 + 1 month = 2021-02-28);
  // the time of day is kept.
  Date AddYears(int years) const;
  Date AddMonths(int months) const;
  Date AddDays(int days) const;
  // The date part without the time.
  Date DateOnly() const;

  // Format with the tokens yyyy, mm, dd, hh, nn, ss (other characters copied):
  // "yyyymmddhhnnss", "yyyy/mm/dd hh:nn:ss", "yyyy/mm/dd".
  std::string Format(std::string_view pattern) const;
  // "YYYY-MM-DD HH:MM:SS", the form the data store keeps.
  std::string ToIso() const;

  friend constexpr auto operator<=>(Date, Date) = default;

 private:
  double serial_ = 0.0;
};

}  // namespace rudoru21
