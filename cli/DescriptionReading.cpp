#include "DescriptionReading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ComputeInput.h"

namespace rudoru21::cli::reading {

namespace {

// The longest piece of an offending token quoted in a message.
constexpr std::size_t kQuotedTokenBytes = 40;

std::string Quoted(const std::string& token) {
  if (token.size() <= kQuotedTokenBytes) return token;
  return token.substr(0, kQuotedTokenBytes) + "... (" + std::to_string(token.size()) + " characters)";
}

// Builds the document from the parser's events while it knows the path of
// the member being read, so that what the parser refuses (and a member named
// twice, which it would take silently) is reported against that member.
class DescriptionBuilder : public nlohmann::json_sax<json> {
 public:
  json Result() { return std::move(root_); }

  bool null() override { return Put(json(nullptr)); }
  bool boolean(bool value) override { return Put(json(value)); }
  bool number_integer(number_integer_t value) override { return Put(json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Put(json(value)); }
  bool string(string_t& value) override { return Put(json(std::move(value))); }
  bool binary(binary_t&) override { throw InputError(ValuePath(), "must not be binary data"); }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool key(string_t& name) override {
    Level& level = open_.back();
    if (level.container->contains(name)) {
      throw InputError(Join(level.path, name), "appears twice in one object (each member is given once)");
    }
    level.key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    if (dynamic_cast<const json::out_of_range*>(&e) != nullptr) {
      throw InputError(ValuePath(), "is a number too large to read (got " + Quoted(token) + ")");
    }
    const std::string at = open_.empty() || ValuePath().empty() ? "" : " (in " + ValuePath() + ")";
    throw InputError("", "not valid JSON at byte " + std::to_string(position) + at + ": " + ParserMessage(e));
  }

 private:
  struct Level {
    json* container = nullptr;
    std::string path;  // of the container itself ("" for the whole text)
    std::string key;   // the member being read, for an object
  };

  static std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }

  // The message of the parser without its own prefix ("[json.exception...] ").
  static std::string ParserMessage(const nlohmann::detail::exception& e) {
    const std::string what = e.what();
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
  }

  // The path of the value the parser is reading now.
  std::string ValuePath() const {
    if (open_.empty()) return "";
    const Level& level = open_.back();
    if (level.container->is_array()) return level.path + "[" + std::to_string(level.container->size()) + "]";
    return Join(level.path, level.key);
  }

  // Places a value where the parser is and returns it.
  json& Place(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return root_;
    }
    Level& level = open_.back();
    if (level.container->is_array()) {
      level.container->push_back(std::move(value));
      return level.container->back();
    }
    json& member = (*level.container)[level.key];
    member = std::move(value);
    level.key.clear();  // until the next member's name, a fault lies in the object itself
    return member;
  }

  bool Put(json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(json empty) {
    const std::string path = ValuePath();
    if (open_.size() >= kMaxNesting) {
      throw InputError(path, "nests lists and objects deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    json& container = Place(std::move(empty));
    open_.push_back({&container, path, {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  json root_;
  std::vector<Level> open_;
};

}  // namespace

json ParseDescriptionJson(const std::string& text) {
  // The parser would take a NUL byte for the end of the text and pass over
  // whatever follows it.
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
    throw InputError("", "not valid JSON at byte " + std::to_string(nul + 1) + ": a NUL byte (a description is JSON text)");
  }
  DescriptionBuilder builder;
  json::sax_parse(text, &builder);
  return builder.Result();
}

std::string TypeName(const json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "true/false";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "a list";
  return "an object";
}

void RequireKnownMembers(const json& object, const std::string& path, std::initializer_list<std::string_view> known) {
  RequireKnownMembers(object, path, std::span<const std::string_view>(known.begin(), known.size()));
}

void RequireKnownMembers(const json& object, const std::string& path, std::span<const std::string_view> known) {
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
  // The magnitude in unsigned arithmetic: the most negative number has no
  // positive counterpart.
  const std::uint64_t magnitude = n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  const std::string digits = std::to_string(magnitude);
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
  const std::int64_t lo = allowNegative ? kMinInputYen : 0;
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
  // The range first, so that the exact reading below never meets a number
  // beyond what an amount holds.
  const double approximate = v.get<double>();
  if (approximate < static_cast<double>(lo) - 1 || approximate > static_cast<double>(hi) + 1) {
    throw InputError(path, expected + " (got " + Quoted(text) + ")");
  }
  const Currency value = Currency::Parse(text);
  if (value < Currency(lo) || value > Currency(hi)) throw InputError(path, expected + " (got " + text + ")");
  return value;
}

const json& RequireList(const json& v, const std::string& path) {
  if (!v.is_array()) throw InputError(path, "must be a list, not " + TypeName(v));
  return v;
}

namespace {

// The number the digits text[from, from + count) spell, or -1 when one of
// them is not a digit.
int DigitsAt(const std::string& text, std::size_t from, std::size_t count) {
  int n = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

}  // namespace

Date ReadDate(const json& v, const std::string& path, int firstYear, int lastYear) {
  const std::string text = ReadText(v, path);
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
  const int y = shaped ? DigitsAt(text, 0, 4) : -1;
  const int m = shaped ? DigitsAt(text, 5, 2) : -1;
  const int d = shaped ? DigitsAt(text, 8, 2) : -1;
  if (y < 0 || m < 0 || d < 0 || !Date::IsValidYmd(y, m, d) || y < firstYear || y > lastYear) {
    const std::string years = firstYear == lastYear ? "of " + std::to_string(firstYear)
                                                    : "from " + std::to_string(firstYear) + " to " + std::to_string(lastYear);
    throw InputError(path, "must be a date YYYY-MM-DD " + years + " (got \"" + Quoted(text) + "\")");
  }
  return Date::FromYmd(y, m, d);
}

}  // namespace rudoru21::cli::reading
