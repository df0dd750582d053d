#pragma once
// Reading the members of a return description (JSON) with the errors the
// command reports: each names the member's path ("income[1].receipts") and
// what it must be.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Currency.h"
#include "core/Date.h"

namespace rudoru21::cli::reading {

using nlohmann::json;

// The deepest nesting of lists and objects a description may have.
inline constexpr std::size_t kMaxNesting = 32;

// Parses the text of a description (JSON). Raises InputError for text that is
// not JSON, a member named twice in one object, a number too large to read
// and nesting deeper than kMaxNesting, naming the member where it can.
json ParseDescriptionJson(const std::string& text);

// "null", "true/false", "a number", "a text", "a list", "an object".
std::string TypeName(const json& v);
// 1234567 -> "1,234,567".
std::string Grouped(std::int64_t n);

// Rejects members of `object` that are not in `known`.
void RequireKnownMembers(const json& object, const std::string& path, std::initializer_list<std::string_view> known);
void RequireKnownMembers(const json& object, const std::string& path, std::span<const std::string_view> known);
const json& RequireObject(const json& v, const std::string& path);
const json& RequireList(const json& v, const std::string& path);
bool ReadBool(const json& v, const std::string& path);
std::string ReadText(const json& v, const std::string& path);
// A text of at most `maxBytes` bytes.
std::string ReadShortText(const json& v, const std::string& path, std::size_t maxBytes = 200);
// A whole number within [lo, hi]; integral floating-point values (5e6) count.
// `what` names it in the message ("an amount in whole yen").
std::int64_t ReadWhole(const json& v, const std::string& path, std::int64_t lo, std::int64_t hi, const char* what);
// An amount in whole yen up to kMaxInputYen, negative (down to kMinInputYen)
// only when allowed.
Currency ReadAmount(const json& v, const std::string& path, bool allowNegative);
// A number from lo to hi with at most `decimals` decimals (an area, a ratio).
Currency ReadDecimal(const json& v, const std::string& path, int decimals, std::int64_t lo, std::int64_t hi,
                     const char* what);
// A date "YYYY-MM-DD" (digits only) of a year from firstYear to lastYear.
Date ReadDate(const json& v, const std::string& path, int firstYear, int lastYear);

}  // namespace rudoru21::cli::reading
