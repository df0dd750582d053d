#include "DescriptionReading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ComputeInput.h"

namespace rudoru21::cli::reading {

std::string TypeName(const json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "true/false";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "a list";
  return "an object";
}

void RequireKnownMembers(const json& object, const std::string& path, std::initializer_list<std::string_view> known) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
      std::string names;
      for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
      throw InputError(path.empty() ? it.key() : path + "." + it.key(), "unknown member (known: " + names + ")");
    }
  }
}

const json& RequireObject(const json& v, const std::string& path) {
  if (!v.is_object()) throw InputError(path, "must be an object, not " + TypeName(v));
  return v;
}

bool ReadBool(const json& v, const std::string& path) {
  if (!v.is_boolean()) throw InputError(path, "must be true or false, not " + TypeName(v));
  return v.get<bool>();
}

std::string ReadText(const json& v, const std::string& path) {
  if (!v.is_string()) throw InputError(path, "must be a text, not " + TypeName(v));
  return v.get<std::string>();
}

std::string ReadShortText(const json& v, const std::string& path, std::size_t maxBytes) {
  std::string text = ReadText(v, path);
  if (text.size() > maxBytes) throw InputError(path, "is too long (at most " + std::to_string(maxBytes) + " bytes)");
  return text;
}

std::string Grouped(std::int64_t n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (n < 0 ? "-" : "") + out;
}

std::int64_t ReadWhole(const json& v, const std::string& path, std::int64_t lo, std::int64_t hi, const char* what) {
  const auto outOfRange = [&](const std::string& got) {
    return InputError(path, std::string("must be ") + what + " from " + Grouped(lo) + " to " + Grouped(hi) + " (got " + got + ")");
  };
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) throw outOfRange(v.dump());
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) throw InputError(path, std::string("must be ") + what + " (got " + v.dump() + ", not a whole number)");
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) throw outOfRange(v.dump());
    return static_cast<std::int64_t>(d);
  }
  if (!v.is_number_integer()) throw InputError(path, std::string("must be ") + what + ", not " + TypeName(v));
  const std::int64_t n = v.get<std::int64_t>();
  if (n < lo || n > hi) throw outOfRange(Grouped(n));
  return n;
}

Currency ReadAmount(const json& v, const std::string& path, bool allowNegative) {
  const std::int64_t lo = allowNegative ? -kMaxInputYen : 0;
  return Currency(ReadWhole(v, path, lo, kMaxInputYen, "an amount in whole yen"));
}

Currency ReadDecimal(const json& v, const std::string& path, int decimals, std::int64_t lo, std::int64_t hi,
                     const char* what) {
  const std::string expected = std::string("must be ") + what + " from " + Grouped(lo) + " to " + Grouped(hi) +
                               " with at most " + std::to_string(decimals) + " decimals";
  if (!v.is_number()) throw InputError(path, expected + ", not " + TypeName(v));
  const std::string text = v.dump();
  const std::size_t point = text.find('.');
  const bool plain = text.find_first_of("eE") == std::string::npos;
  if (!plain || (point != std::string::npos && text.size() - point - 1 > static_cast<std::size_t>(decimals))) {
    throw InputError(path, expected + " (got " + text + ")");
  }
  const Currency value = Currency::Parse(text);
  if (value < Currency(lo) || value > Currency(hi)) throw InputError(path, expected + " (got " + text + ")");
  return value;
}

const json& RequireList(const json& v, const std::string& path) {
  if (!v.is_array()) throw InputError(path, "must be a list, not " + TypeName(v));
  return v;
}

Date ReadDate(const json& v, const std::string& path, int firstYear, int lastYear) {
  const std::string text = ReadText(v, path);
  int y = 0, m = 0, d = 0;
  char extra = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3 || text[4] != '-' ||
      text[7] != '-' || !Date::IsValidYmd(y, m, d) || y < firstYear || y > lastYear) {
    const std::string years = firstYear == lastYear ? "of " + std::to_string(firstYear)
                                                    : "from " + std::to_string(firstYear) + " to " + std::to_string(lastYear);
    throw InputError(path, "must be a date YYYY-MM-DD " + years + " (got \"" + text + "\")");
  }
  return Date::FromYmd(y, m, d);
}

}  // namespace rudoru21::cli::reading
