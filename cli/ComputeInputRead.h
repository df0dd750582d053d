#pragma once
// Reading the members of a description, for the files that parse its
// sections. Each raises InputError naming `path`.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "core/Currency.h"

namespace rudoru21::cli {

// "null", "true/false", "a number", "a text", "a list" or "an object".
std::string TypeName(const nlohmann::json& v);
// Rejects members of `object` that are not in `known`.
void RequireKnownMembers(const nlohmann::json& object, const std::string& path,
                         std::initializer_list<std::string_view> known);
const nlohmann::json& RequireObject(const nlohmann::json& v, const std::string& path);
bool ReadBool(const nlohmann::json& v, const std::string& path);
std::string ReadText(const nlohmann::json& v, const std::string& path);
// A whole number within [lo, hi]; integral floating-point values (5e6) count.
std::int64_t ReadWhole(const nlohmann::json& v, const std::string& path, std::int64_t lo, std::int64_t hi,
                       const char* what);
// An amount in whole yen up to kMaxInputYen (and down to -kMaxInputYen when
// allowNegative).
Currency ReadAmount(const nlohmann::json& v, const std::string& path, bool allowNegative);

}  // namespace rudoru21::cli
