#include "frame/LateBound.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "core/Text.h"

#include "frame/EngineWiring.h"

namespace rudoru21 {
namespace {

// The forms of each member of a class, by lower-case member name, in the
// order the class declares them.
using MemberIndex = std::map<std::string, std::vector<latebound::Member>>;

std::map<std::type_index, MemberIndex>& Tables() {
  static std::map<std::type_index, MemberIndex> tables;
  return tables;
}

const std::vector<latebound::Member>* FormsOf(AutomationObject& object, std::string_view name) {
  EnsureEngineWired();
  auto table = Tables().find(std::type_index(object.TargetType()));
  if (table == Tables().end()) return nullptr;
  auto forms = table->second.find(text::AsciiLower(name));
  return forms == table->second.end() ? nullptr : &forms->second;
}

// A decimal number as text: an optional sign, digits, an optional fraction.
bool IsDecimalText(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++digits;
  }
  return digits > 0 && i == s.size();
}

// "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" or "YYYY-MM-DD HH:MM:SS".
std::optional<Date> IsoDate(std::string text) {
  if (text.size() != 10 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  if (text.size() == 19) {
    if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
    text[10] = ' ';
  }
  return Date::Parse(text);
}

}  // namespace

namespace latebound {

void RegisterMembers(std::type_index type, std::vector<Member> members) {
  MemberIndex& index = Tables()[type];
  index.clear();
  for (Member& m : members) index[text::AsciiLower(m.name)].push_back(std::move(m));
}

LateBoundValue ToLateBound(Long v) { return Variant(v); }
LateBoundValue ToLateBound(Integer v) { return Variant(v); }
LateBoundValue ToLateBound(bool v) { return Variant(v); }
LateBoundValue ToLateBound(double v) { return Variant(v); }
LateBoundValue ToLateBound(Currency v) { return Variant(v); }
LateBoundValue ToLateBound(Date v) { return Variant(v); }
LateBoundValue ToLateBound(std::string v) { return Variant(std::move(v)); }
LateBoundValue ToLateBound(Variant v) { return LateBoundValue(std::move(v)); }
LateBoundValue ToLateBound(VariantArray v) { return LateBoundValue(std::move(v)); }

}  // namespace latebound

bool HasMemberNamed(AutomationObject& object, std::string_view name) { return FormsOf(object, name) != nullptr; }

std::vector<std::string> MemberNames(AutomationObject& object) {
  EnsureEngineWired();
  std::vector<std::string> names;
  auto table = Tables().find(std::type_index(object.TargetType()));
  if (table == Tables().end()) return names;
  for (const auto& [key, forms] : table->second) names.push_back(forms.front().name);
  return names;
}

LateBoundResult CallByName(AutomationObject& object, std::string_view name, std::vector<LateBoundValue>& args) {
  const std::vector<latebound::Member>* forms = FormsOf(object, name);
  if (forms == nullptr) {
    throw RuntimeError(err::kNoSuchMember,
                       "Object doesn't support this property or method: " + object.ClassName() + "." + std::string(name));
  }
  std::optional<LateBoundCall::ArgumentMismatch> mismatch;
  for (const latebound::Member& form : *forms) {
    if (form.arity != args.size()) continue;
    try {
      return form.call(object.Self(), args);
    } catch (const LateBoundCall::ArgumentMismatch& m) {
      if (!mismatch) mismatch = m;
    }
  }
  if (!mismatch) {
    throw RuntimeError(err::kWrongArgumentCount, "Wrong number of arguments or invalid property assignment: " +
                                                     object.ClassName() + "." + std::string(name) + " does not take " +
                                                     std::to_string(args.size()) + " argument(s)");
  }
  throw RuntimeError(err::kTypeMismatch, "Type mismatch: argument " + std::to_string(mismatch->index + 1) + " of " +
                                             object.ClassName() + "." + std::string(name) + " must be " +
                                             mismatch->expected);
}

// ---- LateBoundCall ----

LateBoundCall::~LateBoundCall() = default;

void LateBoundCall::WriteBack() {
  for (auto& [index, slot] : slots_) slot->WriteBack(args_[index]);
}

void LateBoundCall::Mismatch(std::size_t i, const char* expected) const { throw ArgumentMismatch{i, expected}; }

bool LateBoundCall::IsNull(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  return a.kind == LateBoundValue::Kind::Value && (a.value.IsNull() || a.value.IsEmpty());
}

namespace {

// The argument's Variant when it holds a number (not a Boolean or text).
const Variant* NumberIn(const LateBoundValue& a) {
  if (a.kind != LateBoundValue::Kind::Value) return nullptr;
  switch (a.value.Type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Currency:
      return &a.value;
    default:
      return nullptr;
  }
}

}  // namespace

Long LateBoundCall::WholeNumber(std::size_t i) const {
  const Variant* v = NumberIn(args_[i]);
  if (v == nullptr || std::trunc(v->ToDouble()) != v->ToDouble()) Mismatch(i, "a whole number");
  return v->ToLong();  // raises 6 beyond the Long range
}

double LateBoundCall::Number(std::size_t i) const {
  const Variant* v = NumberIn(args_[i]);
  if (v == nullptr) Mismatch(i, "a number");
  return v->ToDouble();
}

bool LateBoundCall::Boolean(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  if (a.kind == LateBoundValue::Kind::Value && a.value.Type() == VarType::Boolean) return a.value.ToBool();
  Mismatch(i, "true or false");
}

namespace {

// An amount holds four decimals (1/10,000 yen).
constexpr std::size_t kAmountDecimals = 4;
constexpr const char* kAmountExpected = "an amount (a number or a decimal text with at most four decimals)";

// Decimal places of a decimal text, trailing zeros not counted.
std::size_t DecimalPlaces(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return 0;
  const std::size_t last = text.find_last_not_of('0');
  return last == std::string_view::npos || last <= point ? 0 : last - point;
}

// Whether `amount`, converted from `d`, is `d` itself: a number with more
// decimals than an amount holds would be rounded.
bool IsExactAmount(double d, Currency amount) { return std::strtod(amount.ToString().c_str(), nullptr) == d; }

}  // namespace

Currency LateBoundCall::Money(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  if (const Variant* v = NumberIn(a)) {
    const Currency amount = v->ToCurrency();  // raises 6 beyond the Currency range
    if (v->Type() == VarType::Double && !IsExactAmount(v->ToDouble(), amount)) Mismatch(i, kAmountExpected);
    return amount;
  }
  if (a.kind == LateBoundValue::Kind::Value) {
    if (const std::string* s = a.value.IfString();
        s != nullptr && IsDecimalText(*s) && DecimalPlaces(*s) <= kAmountDecimals) {
      return Currency::Parse(*s);
    }
  }
  Mismatch(i, kAmountExpected);
}

Date LateBoundCall::DateValue(std::size_t i) const {
  if (IsNull(i)) return Date();
  const LateBoundValue& a = args_[i];
  if (a.kind == LateBoundValue::Kind::Value) {
    if (a.value.Type() == VarType::Date) return a.value.ToDate();
    if (const std::string* s = a.value.IfString()) {
      if (std::optional<Date> d = IsoDate(*s)) return *d;
    }
  }
  Mismatch(i, "a date (YYYY-MM-DD) or null");
}

std::string LateBoundCall::Text(std::size_t i) const { return std::string(TextView(i)); }

std::string_view LateBoundCall::TextView(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  if (a.kind == LateBoundValue::Kind::Value) {
    if (const std::string* s = a.value.IfString()) return *s;
  }
  Mismatch(i, "a text");
}

Variant LateBoundCall::AnyValue(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  if (a.kind == LateBoundValue::Kind::Value) return a.value;
  Mismatch(i, "a value (not an array or an object)");
}

VariantArray LateBoundCall::Array(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  if (a.kind == LateBoundValue::Kind::Array) return a.array;
  Mismatch(i, "an array");
}

AutomationObject* LateBoundCall::Object(std::size_t i) const {
  const LateBoundValue& a = args_[i];
  if (a.kind == LateBoundValue::Kind::Object) return a.object;
  if (IsNull(i)) return nullptr;
  Mismatch(i, "an object");
}

}  // namespace rudoru21
