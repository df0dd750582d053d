#include "store/DialectFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "store/SqlLexer.h"

namespace rudoru21::store {

namespace {

// ---------------------------------------------------------------------------
// Exact decimal digits of a number.

struct Decimal {
  bool negative = false;
  std::string whole;     // no leading zeros ("" for 0)
  std::string fraction;  // no trailing zeros

  bool IsZero() const { return whole.empty() && fraction.empty(); }
  void Normalise() {
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
};

Decimal DecimalFromPlain(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  d.whole = std::string(text.substr(0, point));
  if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
  d.Normalise();
  return d;
}

// A double to 15 significant digits, as the platform shows doubles.
Decimal DecimalFromDouble(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", v);
  const std::string text(buffer);
  const auto e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  Decimal d;
  std::string mantissa = text.substr(0, e);
  if (mantissa.front() == '-') {
    d.negative = true;
    mantissa.erase(0, 1);
  }
  mantissa.erase(1, 1);  // the point after the first digit
  if (exponent >= 0) {
    if (mantissa.size() < static_cast<std::size_t>(exponent) + 1) mantissa.append(exponent + 1 - mantissa.size(), '0');
    d.whole = mantissa.substr(0, exponent + 1);
    d.fraction = mantissa.substr(exponent + 1);
  } else {
    d.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  d.Normalise();
  return d;
}

Decimal DecimalOf(const Variant& v) {
  switch (v.Type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Currency:
    case VarType::Boolean: return DecimalFromPlain(v.ToCurrency().ToString());
    default: {
      const double d = v.ToDouble();
      if (!std::isfinite(d)) throw RuntimeError(err::kOverflow, "Overflow");
      return DecimalFromDouble(d);
    }
  }
}

// Rounds half away from zero to `places` decimals.
void RoundDecimal(Decimal& d, std::size_t places) {
  if (d.fraction.size() <= places) return;
  const bool up = d.fraction[places] >= '5';
  std::string digits = d.whole + d.fraction.substr(0, places);
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  d.whole = digits.substr(0, digits.size() - places);
  d.fraction = digits.substr(digits.size() - places);
  d.Normalise();
}

void TimesHundred(Decimal& d) {
  std::string fraction = d.fraction;
  if (fraction.size() < 2) fraction.append(2 - fraction.size(), '0');
  d.whole += fraction.substr(0, 2);
  d.fraction = fraction.substr(2);
  d.Normalise();
}

// ---------------------------------------------------------------------------
// Format texts: sections, literals.

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t CharLength(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(n, s.size() - i);
}

// Reads a literal at s[i] ("text" or \c); true when there was one.
bool ReadLiteral(std::string_view s, std::size_t& i, std::string& out) {
  if (s[i] == '"') {
    const auto close = s.find('"', i + 1);
    const std::size_t end = close == std::string_view::npos ? s.size() : close;
    out.append(s.substr(i + 1, end - i - 1));
    i = end == s.size() ? end : end + 1;
    return true;
  }
  if (s[i] == '\\' && i + 1 < s.size()) {
    const std::size_t n = CharLength(s, i + 1);
    out.append(s.substr(i + 1, n));
    i += 1 + n;
    return true;
  }
  return false;
}

std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '"') quoted = !quoted;
    if (!quoted && format[i] == '\\') ++i;
    else if (!quoted && format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

bool IsDateLetter(char c) {
  switch (c | 0x20) {
    case 'y':
    case 'm':
    case 'd':
    case 'h':
    case 'n':
    case 's':
    case 'q':
    case 'w':
    case 'a': return true;
    default: return false;
  }
}

// Whether a custom format is a date format: date letters and no digit placeholders.
bool IsDateFormat(std::string_view format) {
  bool dateLetter = false;
  std::string ignored;
  for (std::size_t i = 0; i < format.size();) {
    if (ReadLiteral(format, i, ignored)) continue;
    if (format[i] == '0' || format[i] == '#') return false;
    dateLetter = dateLetter || IsDateLetter(format[i]);
    ++i;
  }
  return dateLetter;
}

// ---------------------------------------------------------------------------
// Numbers.

struct NumberSection {
  std::string prefix;
  std::string suffix;
  bool placeholders = false;
  bool point = false;
  bool grouping = false;
  bool percent = false;
  std::size_t minWhole = 0;
  std::size_t minFraction = 0;
  std::size_t maxFraction = 0;
};

NumberSection ParseNumberSection(std::string_view s) {
  NumberSection n;
  bool started = false;  // a placeholder or the point was seen
  for (std::size_t i = 0; i < s.size();) {
    std::string& literals = started ? n.suffix : n.prefix;
    if (ReadLiteral(s, i, literals)) continue;
    const char c = s[i];
    if (c == '0' || c == '#') {
      started = n.placeholders = true;
      if (n.point) {
        ++n.maxFraction;
        if (c == '0') n.minFraction = n.maxFraction;
      } else if (c == '0') {
        ++n.minWhole;
      }
      n.suffix.clear();  // literals between placeholders are not shown
    } else if (c == '.' && !n.point) {
      started = n.point = true;
      n.suffix.clear();
    } else if (c == ',' && started && !n.point) {
      n.grouping = true;
    } else {
      if (c == '%') n.percent = true;
      literals += c;
    }
    ++i;
  }
  return n;
}

std::string Grouped(const std::string& whole) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

std::string RenderNumber(Decimal d, const NumberSection& n, bool withSign) {
  if (!n.placeholders && !n.point) return n.prefix + n.suffix;
  if (n.percent) TimesHundred(d);
  RoundDecimal(d, n.maxFraction);
  std::string whole = d.whole;
  if (whole.size() < n.minWhole) whole.insert(0, n.minWhole - whole.size(), '0');
  if (n.grouping) whole = Grouped(whole);
  std::string fraction = d.fraction;
  if (fraction.size() < n.minFraction) fraction.append(n.minFraction - fraction.size(), '0');
  const bool sign = withSign && d.negative && !d.IsZero();
  return (sign ? "-" : "") + n.prefix + whole + (n.point ? "." + fraction : "") + n.suffix;
}

std::string FormatNumber(const Variant& value, std::string_view format) {
  const Decimal d = DecimalOf(value);
  const auto sections = Sections(format);
  if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    return RenderNumber(d, ParseNumberSection(sections[2]), false);
  }
  if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
    Decimal magnitude = d;
    magnitude.negative = false;
    return RenderNumber(magnitude, ParseNumberSection(sections[1]), false);
  }
  return RenderNumber(d, ParseNumberSection(sections[0]), true);
}

// ---------------------------------------------------------------------------
// Dates.

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kJapaneseDayNames[] = {"日", "月", "火", "水", "木", "金", "土"};

bool StartsWithNoCase(std::string_view s, std::size_t i, std::string_view word) {
  return s.size() - i >= word.size() && EqualsNoCase(s.substr(i, word.size()), word);
}

std::string Padded(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

int DayOfYear(Date d) { return static_cast<int>(d.DateOnly().Serial() - Date::FromYmd(d.Year(), 1, 1).Serial()) + 1; }

int WeekOfYear(Date d) {
  const int firstWeekday = Date::FromYmd(d.Year(), 1, 1).Weekday();
  return (DayOfYear(d) - 1 + firstWeekday - 1) / 7 + 1;
}

bool HasHalfDayMark(std::string_view format) {
  std::string ignored;
  for (std::size_t i = 0; i < format.size();) {
    if (ReadLiteral(format, i, ignored)) continue;
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p")) return true;
    ++i;
  }
  return false;
}

// The next date letter after position i (skipping other characters), or 0.
char NextDateLetter(std::string_view s, std::size_t i) {
  for (; i < s.size(); ++i) {
    if (IsDateLetter(s[i])) return static_cast<char>(s[i] | 0x20);
  }
  return 0;
}

std::string FormatDate(Date d, std::string_view format) {
  const bool twelveHour = HasHalfDayMark(format);
  std::string out;
  bool afterHour = false;
  for (std::size_t i = 0; i < format.size();) {
    if (ReadLiteral(format, i, out)) continue;
    if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p")) {
      const bool full = StartsWithNoCase(format, i, "am/pm");
      const bool upper = format[i] == 'A';
      const std::string mark = d.Hour() < 12 ? (full ? "am" : "a") : (full ? "pm" : "p");
      out += upper ? (mark == "am" ? "AM" : mark == "pm" ? "PM" : mark == "a" ? "A" : "P") : mark;
      i += full ? 5 : 3;
      continue;
    }
    const char c = static_cast<char>(format[i] | 0x20);
    if (!IsDateLetter(format[i])) {
      const std::size_t n = CharLength(format, i);
      out.append(format.substr(i, n));
      i += n;
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && (format[i + run] | 0x20) == c) ++run;
    const std::size_t next = i + run;
    switch (c) {
      case 'y':
        out += run == 1 ? std::to_string(DayOfYear(d)) : run == 2 ? Padded(d.Year() % 100, 2) : Padded(d.Year(), 4);
        break;
      case 'm':
        if (run <= 2 && (afterHour || NextDateLetter(format, next) == 's')) {
          out += Padded(d.Minute(), run);
        } else if (run <= 2) {
          out += Padded(d.Month(), run);
        } else {
          const std::string name = kMonthNames[d.Month() - 1];
          out += run == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'd':
        if (run <= 2) {
          out += Padded(d.Day(), run);
        } else {
          const std::string name = kDayNames[d.Weekday() - 1];
          out += run == 3 ? name.substr(0, 3) : run == 4 ? name : d.Format("yyyy/mm/dd");
        }
        break;
      case 'a':
        if (run >= 3) out += std::string(kJapaneseDayNames[d.Weekday() - 1]) + (run >= 4 ? "曜日" : "");
        else out.append(format.substr(i, run));
        break;
      case 'w': out += std::to_string(run == 1 ? d.Weekday() : WeekOfYear(d)); break;
      case 'q': out += std::to_string((d.Month() - 1) / 3 + 1); break;
      case 'h': {
        int hour = d.Hour();
        if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
        out += Padded(hour, std::min<std::size_t>(run, 2));
        break;
      }
      case 'n': out += Padded(d.Minute(), std::min<std::size_t>(run, 2)); break;
      case 's': out += Padded(d.Second(), std::min<std::size_t>(run, 2)); break;
      default: break;
    }
    afterHour = c == 'h';
    i = next;
  }
  return out;
}

// ---------------------------------------------------------------------------
// Named formats.

struct Named {
  std::string_view name;
  std::string_view format;  // a custom format, or "" for a rule of its own
  bool date;
};

constexpr Named kNamedFormats[] = {
    {"General Date", "", true},          {"Long Date", "yyyy\"年\"m\"月\"d\"日\"", true},
    {"Medium Date", "yy-mm-dd", true},   {"Short Date", "yyyy/mm/dd", true},
    {"Long Time", "h:nn:ss", true},      {"Medium Time", "hh:nn AM/PM", true},
    {"Short Time", "hh:nn", true},       {"General Number", "", false},
    {"Currency", "¥#,##0;-¥#,##0", false}, {"Fixed", "0.00", false},
    {"Standard", "#,##0.00", false},     {"Percent", "0.00%", false},
};

const Named* FindNamed(std::string_view format) {
  for (const Named& n : kNamedFormats) {
    if (EqualsNoCase(n.name, format)) return &n;
  }
  return nullptr;
}

// "Yes/No", "True/False", "On/Off": the first word for a value that is not 0.
std::optional<std::string> TruthWords(const Variant& value, std::string_view format) {
  for (std::string_view words : {"Yes/No", "True/False", "On/Off"}) {
    if (EqualsNoCase(words, format)) {
      const auto slash = words.find('/');
      return std::string(value.ToBool() ? words.substr(0, slash) : words.substr(slash + 1));
    }
  }
  return std::nullopt;
}

std::optional<Date> AsDate(const Variant& value) {
  switch (value.Type()) {
    case VarType::Date: return value.ToDate();
    case VarType::String:
      if (auto d = Date::Parse(*value.IfString())) return d;
      if (!value.IsNumeric()) return std::nullopt;
      return Date(value.ToDouble());
    default: return value.ToDate();
  }
}

bool IsDateText(const Variant& value) {
  return value.Type() == VarType::Date || (value.IfString() != nullptr && Date::Parse(*value.IfString()));
}

}  // namespace

Variant FormatValue(const Variant& value, std::string_view format) {
  if (value.IsNull()) return Variant::Null();
  if (format.empty()) return Variant(IsDateText(value) ? Variant(*AsDate(value)).ToString() : value.ToString());
  if (value.Type() == VarType::String && !value.IsNumeric() && !IsDateText(value)) return value;
  if (auto words = TruthWords(value, format)) return Variant(*words);
  const Named* named = FindNamed(format);
  const bool dateFormat = named != nullptr ? named->date : IsDateFormat(format);
  if (dateFormat) {
    const auto date = AsDate(value);
    if (!date) return Variant(value.ToString());
    if (named != nullptr && named->format.empty()) return Variant(Variant(*date).ToString());
    return Variant(FormatDate(*date, named != nullptr ? named->format : format));
  }
  if (!value.IsNumeric()) return Variant(value.ToString());
  if (named != nullptr && named->format.empty()) {
    return Variant(value.IfString() != nullptr ? Variant(value.ToDouble()).ToString() : value.ToString());
  }
  return Variant(FormatNumber(value, named != nullptr ? named->format : format));
}

}  // namespace rudoru21::store
