// JSON-RPC 2.0 over the class factory: objects by handle, members by name.
#include "ServeSession.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/RuntimeError.h"
#include "core/Variant.h"
#include "core/VariantArray.h"
#include "frame/LateBound.h"

namespace rudoru21::cli {

using Json = nlohmann::json;

namespace {

// The error codes of JSON-RPC 2.0; an engine error carries the engine's own
// error number as its code instead.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;

// The largest whole-yen amount Currency holds.
constexpr std::int64_t kMaxWholeYen = std::numeric_limits<std::int64_t>::max() / 10000;

struct RpcError {
  int code;
  std::string message;
  Json data = nullptr;
};

[[noreturn]] void InvalidParams(const std::string& message) { throw RpcError{kInvalidParams, message}; }

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ErrorResponse(const Json& id, const RpcError& e) {
  Json error = {{"code", e.code}, {"message", e.message}};
  if (!e.data.is_null()) error["data"] = e.data;
  return {{"jsonrpc", "2.0"}, {"error", error}, {"id", id}};
}

// ---- Values ----

Json DateToJson(Date d) {
  if (d.IsZero()) return nullptr;
  const bool timed = d.Hour() != 0 || d.Minute() != 0 || d.Second() != 0;
  return d.Format(timed ? "yyyy-mm-ddThh:nn:ss" : "yyyy-mm-dd");
}

// Whole-yen amounts are exact JSON numbers (every one fits a double's
// 53 bits); an amount with a fraction of a yen is its exact decimal text.
Json CurrencyToJson(Currency c) {
  if (c.IsWhole()) return c.WholeYen();
  return c.ToString();
}

Json VariantToJson(const Variant& v) {
  switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null:
      return nullptr;
    case VarType::Integer:
    case VarType::Long:
      return v.ToLong();
    case VarType::Double: {
      const double d = v.ToDouble();
      return std::isfinite(d) ? Json(d) : Json(nullptr);
    }
    case VarType::Currency:
      return CurrencyToJson(v.ToCurrency());
    case VarType::Date:
      return DateToJson(v.ToDate());
    case VarType::String:
      return v.ToString();
    case VarType::Boolean:
      return v.ToBool();
  }
  return nullptr;
}

Json ArrayToJson(const VariantArray& a) {
  Json rows = Json::array();
  if (!a.IsDimensioned()) return rows;
  for (Long r = 0; r <= a.UBound(1); ++r) {
    Json row = Json::array();
    for (Long c = 0; c <= a.UBound(2); ++c) row.push_back(VariantToJson(a(r, c)));
    rows.push_back(std::move(row));
  }
  return rows;
}

Variant ScalarToVariant(const Json& j, const std::string& where) {
  switch (j.type()) {
    case Json::value_t::null:
      return Variant::Null();
    case Json::value_t::boolean:
      return Variant(j.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxWholeYen)) {
        return Variant(j.get<double>());
      }
      const std::int64_t n = j.get<std::int64_t>();
      if (n >= std::numeric_limits<Long>::min() && n <= std::numeric_limits<Long>::max()) {
        return Variant(static_cast<Long>(n));
      }
      if (n >= -kMaxWholeYen && n <= kMaxWholeYen) return Variant(Currency(n));
      return Variant(j.get<double>());
    }
    case Json::value_t::number_float:
      return Variant(j.get<double>());
    case Json::value_t::string:
      return Variant(j.get<std::string>());
    default:
      InvalidParams(where + " must be a number, a text, true, false or null");
  }
}

VariantArray JsonToArray(const Json& rows, const std::string& where) {
  VariantArray a;
  if (rows.empty()) return a;
  std::size_t columns = 0;
  for (const Json& row : rows) {
    if (!row.is_array()) InvalidParams(where + " must be an array of rows (arrays)");
    columns = std::max(columns, row.size());
  }
  if (columns == 0) InvalidParams(where + " has rows without cells");
  a.ReDim(static_cast<Long>(rows.size() - 1), static_cast<Long>(columns - 1));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      a(static_cast<Long>(r), static_cast<Long>(c)) = ScalarToVariant(rows[r][c], where);
    }
  }
  return a;
}

// Parses one request; `repeated` gets the name of the first member given
// twice in one object (the request's own or one inside its params), "" when
// there is none.
Json ParseNamingRepeatedMember(std::string_view line, std::string& repeated) {
  std::vector<std::set<std::string>> open;
  return Json::parse(line, [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && repeated.empty()) {
          repeated = parsed.get<std::string>();
        }
        break;
      default:
        break;
    }
    return true;
  });
}

}  // namespace

struct ServeSession::Impl {
  std::map<std::int64_t, std::unique_ptr<AutomationObject>> objects;
  std::int64_t nextHandle = 1;

  AutomationObject& ObjectOf(const Json& handle, const std::string& where) {
    if (!handle.is_number_integer()) InvalidParams(where + " must be an object handle (a whole number)");
    auto it = objects.find(handle.get<std::int64_t>());
    if (it == objects.end()) {
      InvalidParams(where + ": no object " + handle.dump() + " (never created, or released)");
    }
    return *it->second;
  }

  LateBoundValue ToArgument(const Json& j, const std::string& where) {
    if (j.is_object()) {
      if (j.size() != 1 || !j.contains("object")) InvalidParams(where + " must be {\"object\": HANDLE} or a value");
      return LateBoundValue(&ObjectOf(j["object"], where));
    }
    if (j.is_array()) return LateBoundValue(JsonToArray(j, where));
    return LateBoundValue(ScalarToVariant(j, where));
  }

  Json ToJson(const LateBoundValue& v) {
    switch (v.kind) {
      case LateBoundValue::Kind::Array:
        return ArrayToJson(v.array);
      case LateBoundValue::Kind::Object:
        for (const auto& [handle, object] : objects) {
          if (object.get() == v.object) return {{"object", handle}};
        }
        return nullptr;
      case LateBoundValue::Kind::Value:
        break;
    }
    return VariantToJson(v.value);
  }

  std::vector<LateBoundValue> Arguments(const Json& params) {
    std::vector<LateBoundValue> args;
    if (!params.contains("args")) return args;
    const Json& list = params["args"];
    if (!list.is_array()) InvalidParams("args must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
      args.push_back(ToArgument(list[i], "args[" + std::to_string(i) + "]"));
    }
    return args;
  }

  static std::string NameOf(const Json& params) {
    if (!params.contains("name") || !params["name"].is_string() || params["name"].get<std::string>().empty()) {
      InvalidParams("name must be the member's name");
    }
    return params["name"].get<std::string>();
  }

  Json Create(const Json& params) {
    if (!params.contains("class") || !params["class"].is_string()) InvalidParams("class must be a registered class name");
    std::unique_ptr<AutomationObject> object = CreateObject(params["class"].get<std::string>());
    const std::int64_t handle = nextHandle++;
    objects.emplace(handle, std::move(object));
    return {{"object", handle}};
  }

  Json Release(const Json& params) {
    ObjectOf(params.value("object", Json()), "object");
    objects.erase(params["object"].get<std::int64_t>());
    return true;
  }

  Json Invoke(const Json& params, const std::string& member, std::vector<LateBoundValue> args, bool reportOutputs) {
    AutomationObject& object = ObjectOf(params.value("object", Json()), "object");
    LateBoundResult result = CallByName(object, member, args);
    if (!reportOutputs || !result.hasOutputs) return ToJson(result.value);
    Json after = Json::array();
    for (const LateBoundValue& a : args) after.push_back(ToJson(a));
    return {{"value", ToJson(result.value)}, {"args", after}};
  }

  Json Get(const Json& params) { return Invoke(params, NameOf(params), Arguments(params), false); }

  Json Set(const Json& params) {
    if (!params.contains("value")) InvalidParams("value is missing");
    std::vector<LateBoundValue> args = Arguments(params);
    args.push_back(ToArgument(params["value"], "value"));
    Invoke(params, "Set" + NameOf(params), std::move(args), false);
    return nullptr;
  }

  Json Call(const Json& params) { return Invoke(params, NameOf(params), Arguments(params), true); }

  static Json Classes() { return RegisteredClassNames(); }

  Json Members(const Json& params) { return MemberNames(ObjectOf(params.value("object", Json()), "object")); }

  Json Dispatch(const std::string& method, const Json& params) {
    if (method == "classes") return Classes();
    if (!params.is_object()) InvalidParams("params must be an object of named parameters");
    if (method == "create") return Create(params);
    if (method == "release") return Release(params);
    if (method == "get") return Get(params);
    if (method == "set") return Set(params);
    if (method == "call") return Call(params);
    if (method == "members") return Members(params);
    throw RpcError{kMethodNotFound, "Method not found: " + method};
  }
};

ServeSession::ServeSession() : impl_(std::make_unique<Impl>()) {}
ServeSession::~ServeSession() = default;

std::string ServeSession::TooLarge() {
  return Dump(ErrorResponse(nullptr, {kInvalidRequest, "Invalid Request: larger than " +
                                                           std::to_string(kServeRequestCap) + " bytes"}));
}

std::optional<std::string> ServeSession::Answer(std::string_view line) {
  // The parser would take a NUL byte for the end of the text and the last of
  // a member named twice for the member.
  if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
    return Dump(ErrorResponse(nullptr, {kParseError, "Parse error: a NUL byte at byte " + std::to_string(nul + 1) +
                                                         " (a request is JSON text)"}));
  }
  Json request;
  std::string repeated;
  try {
    request = ParseNamingRepeatedMember(line, repeated);
  } catch (const Json::exception& e) {
    return Dump(ErrorResponse(nullptr, {kParseError, std::string("Parse error: ") + e.what()}));
  }
  if (!repeated.empty()) {
    return Dump(ErrorResponse(nullptr, {kInvalidRequest, "Invalid Request: the member \"" + repeated +
                                                             "\" is given twice (each member is given once)"}));
  }
  const bool valid = request.is_object() && request.value("jsonrpc", Json()) == "2.0" && request.contains("method") &&
                     request["method"].is_string();
  const Json id = request.is_object() ? request.value("id", Json()) : Json();
  if (!id.is_null() && !id.is_string() && !id.is_number()) {
    return Dump(ErrorResponse(nullptr, {kInvalidRequest, "Invalid Request: id must be a text, a number or null, not " +
                                                             std::string(id.type_name())}));
  }
  if (!valid) {
    const char* why = request.is_array() ? "Invalid Request: one request at a time (no batches)"
                                         : "Invalid Request: expected {\"jsonrpc\": \"2.0\", \"method\": ..., \"id\": ...}";
    return Dump(ErrorResponse(id, {kInvalidRequest, why}));
  }
  const bool notification = !request.contains("id");
  Json response;
  try {
    const Json params = request.value("params", Json::object());
    response = {{"jsonrpc", "2.0"}, {"result", impl_->Dispatch(request["method"].get<std::string>(), params)}, {"id", id}};
  } catch (const RpcError& e) {
    response = ErrorResponse(id, e);
  } catch (const RuntimeError& e) {
    response = ErrorResponse(id, {static_cast<int>(e.Number()), e.Description(),
                                  {{"number", e.Number()}, {"description", e.Description()}}});
  } catch (const std::exception& e) {
    response = ErrorResponse(id, {kInternalError, std::string("Internal error: ") + e.what()});
  }
  if (notification) return std::nullopt;
  return Dump(response);
}

}  // namespace rudoru21::cli
