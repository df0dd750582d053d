/*
 * Makes the desktop database's dialect functions callable from SQLite. CallFunction is the single
 * bridge for every table entry: it turns SQLite arguments into Variants with FromSqlite, calls the
 * entry's function, and hands the result back through SetResult, turning thrown errors into
 * statement errors. LIKE has its own entry point so it can keep its compiled pattern with the
 * statement. RegisterDialectFunctions walks the two tables and registers each name once for every
 * argument count it accepts.
 */
#include "store/DialectFunctions.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Variant.h"
#include "platform/Environment.h"
#include "store/DialectFormat.h"
#include "store/LikePattern.h"
#include "store/SqlLexer.h"

namespace rudoru21::store::detail {

namespace {

using Args = std::vector<Variant>;
using Function = Variant (*)(const Args&);

// Raises the platform's "Invalid procedure call or argument" error, which CallFunction passes on
// as the statement's error text.
[[noreturn]] void InvalidCall() { throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument"); }

// ---------------------------------------------------------------------------
// Values between SQLite and the engine.

Variant FromSqlite(sqlite3_value* v) {
  // Integers and floats keep their kind, NULL becomes Null, and every other type (text and blobs)
  // is read as UTF-8 text.
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return Variant::Null();
    case SQLITE_INTEGER: {
      const sqlite3_int64 n = sqlite3_value_int64(v);
      // An integer outside Long's range comes in as a Double instead of being cut down.
      if (n >= std::numeric_limits<Long>::min() && n <= std::numeric_limits<Long>::max()) {
        return Variant(static_cast<Long>(n));
      }
      return Variant(static_cast<double>(n));
    }
    case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
    default: {
      // sqlite3_value_text is called before sqlite3_value_bytes so that the byte count is the
      // length of the UTF-8 text just produced.
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return Variant(std::string(text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
  }
}

// Writes a Variant as the SQLite result: Empty as zero-length text, Boolean as -1 or 0, Date as
// its ISO text, and Currency as an integer when it is a whole number of yen, else as a real.
void SetResult(sqlite3_context* ctx, const Variant& value) {
  switch (value.Type()) {
    case VarType::Empty: sqlite3_result_text(ctx, "", 0, SQLITE_STATIC); return;
    case VarType::Null: sqlite3_result_null(ctx); return;
    case VarType::Integer:
    case VarType::Long: sqlite3_result_int64(ctx, value.ToLong()); return;
    case VarType::Boolean: sqlite3_result_int(ctx, value.ToBool() ? -1 : 0); return;
    case VarType::Double: sqlite3_result_double(ctx, value.ToDouble()); return;
    case VarType::Currency: {
      const Currency c = value.ToCurrency();
      if (c.IsWhole()) {
        sqlite3_result_int64(ctx, c.WholeYen());
      } else {
        sqlite3_result_double(ctx, c.ToDouble());
      }
      return;
    }
    case VarType::Date: {
      const std::string iso = value.ToDate().ToIso();
      // SQLITE_TRANSIENT makes SQLite copy the text, because `iso` goes away when this case
      // returns.
      sqlite3_result_text(ctx, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
      return;
    }
    case VarType::String: {
      const std::string& s = *value.IfString();
      sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

// The table's function pointer travels as the registration's user data. Any exception it throws
// becomes an error on this call instead of escaping into SQLite.
void CallFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto fn = reinterpret_cast<Function>(sqlite3_user_data(ctx));
  try {
    Args args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.push_back(FromSqlite(argv[i]));
    SetResult(ctx, fn(args));
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// Whole numbers an argument gives (Null raises 94).
long Whole(const Variant& v) { return v.ToLong(); }
// A length argument: 0 is allowed, and a negative number raises Invalid procedure call.
std::size_t Count(const Variant& v) {
  const long n = Whole(v);
  if (n < 0) InvalidCall();
  return static_cast<std::size_t>(n);
}
// A 1-based start position: 0 or less raises Invalid procedure call.
std::size_t Position(const Variant& v) {
  const long n = Whole(v);
  if (n < 1) InvalidCall();
  return static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------------------
// Null handling and text.

Variant Nz(const Args& a) {
  // Returns the first argument unless it is Null. Otherwise it returns the second argument as it
  // stands, even a Null one, or zero-length text when there is no second argument.
  if (!a[0].IsNull()) return a[0];
  return a.size() > 1 ? a[1] : Variant(std::string());
}

Variant IsNullFn(const Args& a) { return Variant(a[0].IsNull()); }

Variant Len(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  return Variant(static_cast<Long>(text::Len(a[0].ToString())));
}

Variant Left(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  return Variant(text::Left(a[0].ToString(), Count(a[1])));
}

Variant Right(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  return Variant(text::Right(a[0].ToString(), Count(a[1])));
}

Variant Mid(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  const std::size_t start = Position(a[1]);
  if (a.size() < 3) return Variant(text::Mid(a[0].ToString(), start));
  return Variant(text::Mid(a[0].ToString(), start, Count(a[2])));
}

// InStr(s, find), InStr(start, s, find) or InStr(start, s, find, compare).
Variant InStr(const Args& a) {
  // With three or more arguments the first one is the start position, so `s` and `find` move one
  // place right. The start is read before the Null check, so a Null start raises instead of giving
  // Null.
  const bool withStart = a.size() >= 3;
  const std::size_t start = withStart ? Position(a[0]) : 1;
  const Variant& s = a[withStart ? 1 : 0];
  const Variant& find = a[withStart ? 2 : 1];
  if (s.IsNull() || find.IsNull()) return Variant::Null();
  // Only an explicit compare argument of 0 compares exactly. Without one, both texts are
  // lowercased before the search.
  const bool binary = a.size() >= 4 && Whole(a[3]) == 0;
  const std::string haystack = binary ? s.ToString() : text::LCase(s.ToString());
  const std::string needle = binary ? find.ToString() : text::LCase(find.ToString());
  return Variant(static_cast<Long>(text::InStr(start, haystack, needle)));
}

// One wrapper for every text-to-text function in the table: a Null argument gives Null, anything
// else goes through its text form.
template <std::string (*Fn)(std::string_view)>
Variant TextFunction(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  return Variant(Fn(a[0].ToString()));
}

// ---------------------------------------------------------------------------
// Numbers and conversions.

// &H and &O numbers: 16-bit when they fit in 4 hex (6 octal) digits, as the
// platform reads them, else 32-bit.
double RadixNumber(std::string_view digits, int radix) {
  // Reads digits until the first one that is not valid for the radix, so "&H1FZ" reads as 0x1F.
  // More than 11 digits raises. The value is then read as signed 16-bit, or signed 32-bit when it
  // is larger: "&HFFFF" gives -1, "&H10000" gives 65536, and anything above 0xFFFFFFFF overflows.
  std::uint64_t value = 0;
  std::size_t used = 0;
  for (char c : digits) {
    const int d = (c >= '0' && c <= '9') ? c - '0' : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : 99;
    if (d >= radix) break;
    value = value * radix + static_cast<std::uint64_t>(d);
    if (++used > 11) InvalidCall();
  }
  if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
  if (value <= 0xFFFFFFFFull) return static_cast<double>(static_cast<std::int32_t>(value));
  throw RuntimeError(err::kOverflow, "Overflow");
}

Variant Val(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  std::string s;
  // Every space, tab, CR and LF is removed, including those between digits, so "1 2 3" reads as
  // 123.
  for (char c : a[0].ToString()) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = static_cast<char>(s[1] | 0x20);
    if (kind == 'h') return Variant(RadixNumber(std::string_view(s).substr(2), 16));
    if (kind == 'o') return Variant(RadixNumber(std::string_view(s).substr(2), 8));
    // "&" followed by anything other than H or O reads the rest as octal, so "&17" gives 15.
    return Variant(RadixNumber(std::string_view(s).substr(1), 8));
  }
  // Sign, digits, point, digits, exponent (E or D): the longest such start.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const auto digits = [&] {
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  };
  digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits();
  }
  // Only the leading run that looks like a number is kept. "12abc" gives 12, and text with no
  // digits gives 0 (strtod of "" or "-").
  std::string number = s.substr(0, i);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t expStart = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    // An exponent counts only when digits follow it. "1.5D2" becomes "1.5e2" and gives 150, while
    // "3e" stays "3".
    if (j > expStart) {
      number += 'e';
      number.append(s, i + 1, j - i - 1);
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  // An out-of-range exponent such as "1e999" makes strtod give infinity, which raises Overflow.
  if (!std::isfinite(value)) throw RuntimeError(err::kOverflow, "Overflow");
  return Variant(value);
}

// The number's text with a space before it for a number that is not negative
// (" 12", "-3", " .5").
Variant Str(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  // Text is turned into a Double first so that it gets a number's text form. Other kinds use their
  // own text.
  const Variant number = a[0].IfString() != nullptr ? Variant(a[0].ToDouble()) : a[0];
  std::string text = number.ToString();
  // A leading zero before the point is dropped ("0.5" becomes ".5", "-0.5" becomes "-.5") before
  // the sign space is added.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  if (text[0] != '-') text.insert(text.begin(), ' ');
  return Variant(std::move(text));
}

// A conversion of Null gives Null: a query should not fail as a whole for one
// row's missing value.
template <auto Convert>
Variant Conversion(const Args& a) {
  // `Convert` is a pointer to a Variant member such as ToLong, called on the argument that is not
  // Null.
  if (a[0].IsNull()) return Variant::Null();
  return Variant((a[0].*Convert)());
}

// ---------------------------------------------------------------------------
// Dates.

template <int (Date::*Part)() const>
Variant DatePart(const Args& a) {
  if (a[0].IsNull()) return Variant::Null();
  // `Part` is a pointer to a Date accessor. Its int result is widened to Long for the Variant.
  return Variant(static_cast<Long>((a[0].ToDate().*Part)()));
}

Variant DateSerial(const Args& a) {
  return Variant(Date::FromYmd(static_cast<int>(Whole(a[0])), static_cast<int>(Whole(a[1])),
                               static_cast<int>(Whole(a[2]))));
}

constexpr std::int64_t kSecondsPerDay = 86400;

// Seconds since 1899-12-30 00:00 of the date's calendar day and time.
std::int64_t TotalSeconds(Date d) {
  // The whole day number from the date's serial, multiplied out to seconds, plus the time of day
  // rebuilt from its parts.
  const auto day = static_cast<std::int64_t>(d.DateOnly().Serial());
  return day * kSecondsPerDay + d.Hour() * 3600 + d.Minute() * 60 + d.Second();
}

Date FromTotalSeconds(std::int64_t total) {
  // Division in C++ truncates toward zero, so a negative remainder moves back one day. For
  // example, -1 becomes day -1 with 86399 seconds, which is 1899-12-29 23:59:59. The remainder is
  // passed in as seconds, with hour and minute 0.
  std::int64_t day = total / kSecondsPerDay;
  std::int64_t rest = total % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --day;
  }
  const Date midnight(static_cast<double>(day));
  return Date::FromYmdHms(midnight.Year(), midnight.Month(), midnight.Day(), 0, 0, static_cast<int>(rest));
}

std::string Interval(const Variant& v) { return text::LCase(v.ToString()); }

Variant DateAdd(const Args& a) {
  if (a[2].IsNull()) return Variant::Null();
  // Intervals are compared in lowercase, so "YYYY" and "yyyy" are the same.
  const std::string interval = Interval(a[0]);
  const long n = Whole(a[1]);
  const Date d = a[2].ToDate();
  // Years, quarters and months go through the calendar, so month ends are handled by Date. Every
  // other interval is a fixed number of seconds added to TotalSeconds.
  if (interval == "yyyy") return Variant(d.AddYears(static_cast<int>(n)));
  if (interval == "q") return Variant(d.AddMonths(static_cast<int>(n * 3)));
  if (interval == "m") return Variant(d.AddMonths(static_cast<int>(n)));
  std::int64_t seconds = 0;
  // "y" (day of year), "d" and "w" (weekday) all add whole days, and "ww" adds weeks. An unknown
  // interval raises Invalid procedure call.
  if (interval == "y" || interval == "d" || interval == "w") seconds = std::int64_t{n} * kSecondsPerDay;
  else if (interval == "ww") seconds = std::int64_t{n} * 7 * kSecondsPerDay;
  else if (interval == "h") seconds = std::int64_t{n} * 3600;
  else if (interval == "n") seconds = std::int64_t{n} * 60;
  else if (interval == "s") seconds = n;
  else InvalidCall();
  return Variant(FromTotalSeconds(TotalSeconds(d) + seconds));
}

// Rounds toward minus infinity. FloorDiv(-1, 7) is -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// DateDiff counts the boundaries crossed between d1 and d2 (negative when d2
// is earlier): calendar years, quarters, months, days, weeks starting on
// firstDayOfWeek (1 = Sunday), hours, minutes, seconds; "w" counts whole
// spans of seven days.
Variant DateDiff(const Args& a) {
  if (a[1].IsNull() || a[2].IsNull()) return Variant::Null();
  const std::string interval = Interval(a[0]);
  const Date d1 = a[1].ToDate();
  const Date d2 = a[2].ToDate();
  const std::int64_t s1 = TotalSeconds(d1), s2 = TotalSeconds(d2);
  const std::int64_t day1 = FloorDiv(s1, kSecondsPerDay), day2 = FloorDiv(s2, kSecondsPerDay);
  std::int64_t result = 0;
  // Calendar intervals compare only the year, quarter or month numbers. From 2020-12-31 to
  // 2021-01-01 is 1 year, 1 quarter and 1 month.
  if (interval == "yyyy") result = d2.Year() - d1.Year();
  else if (interval == "q") result = (d2.Year() * 4 + (d2.Month() - 1) / 3) - (d1.Year() * 4 + (d1.Month() - 1) / 3);
  else if (interval == "m") result = (d2.Year() * 12 + d2.Month()) - (d1.Year() * 12 + d1.Month());
  else if (interval == "y" || interval == "d") result = day2 - day1;
  else if (interval == "w") result = (day2 - day1) / 7;
  else if (interval == "ww") {
    // Day 1 (1899-12-31) is a Sunday, so day k falls on weekday ((k - 1) mod 7) + 1.
    const std::int64_t first = a.size() >= 4 && !a[3].IsNull() && Whole(a[3]) != 0 ? Whole(a[3]) : 1;
    // Missing, Null or 0 means Sunday (1). Any other value outside 1..7 raises.
    if (first < 1 || first > 7) InvalidCall();
    // Counts the week starts crossed. With first = 1, day k starts a week when (k - 1) is a
    // multiple of 7. From day 7 (a Saturday) to day 8 (a Sunday) this gives FloorDiv(7,7) -
    // FloorDiv(6,7) = 1.
    result = FloorDiv(day2 - first, 7) - FloorDiv(day1 - first, 7);
  } else if (interval == "h") result = FloorDiv(s2, 3600) - FloorDiv(s1, 3600);
  else if (interval == "n") result = FloorDiv(s2, 60) - FloorDiv(s1, 60);
  else if (interval == "s") result = s2 - s1;
  else InvalidCall();
  // The count is worked out in 64 bits and raises Overflow when it does not fit in a Long, as a
  // seconds count over a long span can do.
  if (result < std::numeric_limits<Long>::min() || result > std::numeric_limits<Long>::max()) {
    throw RuntimeError(err::kOverflow, "Overflow");
  }
  return Variant(static_cast<Long>(result));
}

Variant Now(const Args&) { return Variant(platform::Now()); }
Variant Today(const Args&) { return Variant(platform::Now().DateOnly()); }

// A missing or Null format is passed on as an empty format, which gives the value's own text.
Variant Format(const Args& a) { return FormatValue(a[0], a.size() > 1 && !a[1].IsNull() ? a[1].ToString() : ""); }

// ---------------------------------------------------------------------------
// LIKE: like(pattern, text). The compiled pattern is kept with the statement
// while the pattern stays the same.

void DeletePattern(void* p) { delete static_cast<LikePattern*>(p); }

// SQLite calls like(pattern, text) for "text LIKE pattern", so argv[0] is the pattern. A Null on
// either side gives Null, and a match gives -1.
void LikeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  const std::string_view text(value == nullptr ? "" : value, static_cast<std::size_t>(sqlite3_value_bytes(argv[1])));
  try {
    // Auxdata slot 0 belongs to the pattern argument. When it is still there, the pattern compiled
    // on an earlier row is reused.
    if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(ctx, 0))) {
      sqlite3_result_int(ctx, kept->Matches(text) ? -1 : 0);
      return;
    }
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    auto pattern = std::make_unique<LikePattern>(
        std::string_view(p == nullptr ? "" : p, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))));
    // The result is set before the pattern is handed over, because sqlite3_set_auxdata becomes its
    // owner and may delete it with DeletePattern at any time, even right away.
    sqlite3_result_int(ctx, pattern->Matches(text) ? -1 : 0);
    sqlite3_set_auxdata(ctx, 0, pattern.release(), DeletePattern);
  } catch (const RuntimeError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  }
}

// One dialect function: its SQL name, the lowest and highest argument counts it accepts, and its
// implementation.
struct Entry {
  const char* name;
  int minArgs;
  int maxArgs;
  Function fn;
};

// These functions get the same result for the same arguments, so they are registered as
// deterministic.
constexpr Entry kFunctions[] = {
    {"Nz", 1, 2, Nz},
    {"IsNull", 1, 1, IsNullFn},
    {"Len", 1, 1, Len},
    {"Left", 2, 2, Left},
    {"Right", 2, 2, Right},
    {"Mid", 2, 3, Mid},
    {"InStr", 2, 4, InStr},
    {"UCase", 1, 1, TextFunction<text::UCase>},
    {"LCase", 1, 1, TextFunction<text::LCase>},
    {"Trim", 1, 1, TextFunction<text::Trim>},
    {"LTrim", 1, 1, TextFunction<text::LTrim>},
    {"RTrim", 1, 1, TextFunction<text::RTrim>},
    {"Val", 1, 1, Val},
    {"Str", 1, 1, Str},
    {"CStr", 1, 1, Conversion<&Variant::ToString>},
    {"CInt", 1, 1, Conversion<&Variant::ToInteger>},
    {"CLng", 1, 1, Conversion<&Variant::ToLong>},
    {"CDbl", 1, 1, Conversion<&Variant::ToDouble>},
    {"CCur", 1, 1, Conversion<&Variant::ToCurrency>},
    {"CDate", 1, 1, Conversion<&Variant::ToDate>},
    {"Year", 1, 1, DatePart<&Date::Year>},
    {"Month", 1, 1, DatePart<&Date::Month>},
    {"Day", 1, 1, DatePart<&Date::Day>},
    {"Hour", 1, 1, DatePart<&Date::Hour>},
    {"Minute", 1, 1, DatePart<&Date::Minute>},
    {"Second", 1, 1, DatePart<&Date::Second>},
    {"Weekday", 1, 1, DatePart<&Date::Weekday>},
    {"DateSerial", 3, 3, DateSerial},
    {"DateAdd", 3, 3, DateAdd},
    {"DateDiff", 3, 4, DateDiff},
    {"Format", 1, 2, Format},
};

// The clock: Now() and Date() (in place of SQLite's date(), whose text is
// not the store's) change from call to call.
constexpr Entry kClockFunctions[] = {
    {"Now", 0, 0, Now},
    {"Date", 0, 0, Today},
};

}  // namespace

void RegisterDialectFunctions(sqlite3* db) {
  // SQLITE_DETERMINISTIC lets SQLite evaluate a call with constant arguments only once. The clock
  // functions below leave it out for that reason.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  for (const Entry& e : kFunctions) {
    // SQLite matches a function by name and argument count, so each count from minArgs to maxArgs
    // gets its own registration.
    for (int n = e.minArgs; n <= e.maxArgs; ++n) {
      sqlite3_create_function_v2(db, e.name, n, kFlags, reinterpret_cast<void*>(e.fn), CallFunction, nullptr, nullptr,
                                 nullptr);
    }
  }
  for (const Entry& e : kClockFunctions) {
    sqlite3_create_function_v2(db, e.name, 0, SQLITE_UTF8, reinterpret_cast<void*>(e.fn), CallFunction, nullptr,
                               nullptr, nullptr);
  }
  // Only the two-argument form replaces SQLite's like. The three-argument form that ESCAPE uses
  // stays SQLite's own.
  sqlite3_create_function_v2(db, "like", 2, kFlags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
}

}  // namespace rudoru21::store::detail
