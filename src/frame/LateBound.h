#pragma once
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/RuntimeError.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "core/VariantArray.h"
#include "frame/ClassFactory.h"

namespace rudoru21 {

// Any public member of a class the factory creates, reached by its name with
// a list of arguments, as an automation client reaches it: properties are
// the getter Name(index...) and the setter SetName(index..., value), methods
// are called with their arguments, by-reference arguments come back changed.
// The member tables are generated from the class headers when the engine is
// built, so every registered class is reachable without code of its own.

// A value handed to a member or returned from it: a Variant, a
// two-dimensional array, or an engine object (for a parameter of a class
// type, such as CDB.Initial's CSYS).
struct LateBoundValue {
  enum class Kind { Value, Array, Object };

  LateBoundValue() = default;
  LateBoundValue(Variant v) : value(std::move(v)) {}
  explicit LateBoundValue(VariantArray a) : kind(Kind::Array), array(std::move(a)) {}
  explicit LateBoundValue(AutomationObject* o) : kind(Kind::Object), object(o) {}

  Kind kind = Kind::Value;
  Variant value;
  VariantArray array;
  AutomationObject* object = nullptr;
};

// The error numbers of a late-bound call, besides 438 (no such member) and
// what the member itself raises.
namespace err {
// "Wrong number of arguments or invalid property assignment".
inline constexpr long kWrongArgumentCount = 450;
}  // namespace err

// What a late-bound call returned. `hasOutputs` is set when the member takes
// arguments by reference: the argument list then holds their new values.
struct LateBoundResult {
  LateBoundValue value;
  bool hasOutputs = false;
};

// Calls the member `name` (case does not matter) of the object with `args`.
// The first form of the member (overloads and forms with fewer trailing
// default arguments) whose parameters accept the arguments runs. Raises
// RuntimeError 438 when the class has no such member, 450 when no form takes
// that many arguments, 13 when none accepts their types; whatever the member
// raises passes through.
LateBoundResult CallByName(AutomationObject& object, std::string_view name, std::vector<LateBoundValue>& args);

// True when the class has a member of that name.
bool HasMemberNamed(AutomationObject& object, std::string_view name);

// The names of the members the object's class has, as declared, in
// alphabetical order (case ignored); empty for an object without a table.
std::vector<std::string> MemberNames(AutomationObject& object);

// The argument list during one call, converted strictly to each parameter's
// type: a whole number for Long and Integer (not a Boolean or text), a
// Boolean for Boolean, text for text, a number or a decimal text such as
// "1234.5" for Currency, ISO text "YYYY-MM-DD" (or "YYYY-MM-DDTHH:MM:SS")
// or Null for a Date (Null is the zero date), anything but an array or an
// object for Variant, an array for VariantArray, an object of the class for a
// class parameter. A mismatch raises ArgumentMismatch, before the member runs.
class LateBoundCall {
 public:
  struct ArgumentMismatch {
    std::size_t index;
    std::string expected;
  };

  explicit LateBoundCall(std::vector<LateBoundValue>& args) : args_(args) {}
  LateBoundCall(const LateBoundCall&) = delete;
  LateBoundCall& operator=(const LateBoundCall&) = delete;
  ~LateBoundCall();

  // The argument i as the parameter type P.
  template <class P>
  decltype(auto) Get(std::size_t i);

  // Copies the by-reference arguments back into the argument list.
  void WriteBack();

 private:
  template <class D>
  D ValueOf(std::size_t i);
  template <class D>
  D* ObjectOf(std::size_t i);
  template <class D>
  D& Slot(std::size_t i);

  [[noreturn]] void Mismatch(std::size_t i, const char* expected) const;
  Long WholeNumber(std::size_t i) const;
  double Number(std::size_t i) const;
  bool Boolean(std::size_t i) const;
  Currency Money(std::size_t i) const;
  Date DateValue(std::size_t i) const;
  std::string Text(std::size_t i) const;
  std::string_view TextView(std::size_t i) const;
  Variant AnyValue(std::size_t i) const;
  VariantArray Array(std::size_t i) const;
  AutomationObject* Object(std::size_t i) const;
  bool IsNull(std::size_t i) const;

  struct SlotBase {
    virtual ~SlotBase() = default;
    virtual void WriteBack(LateBoundValue& arg) = 0;
  };
  template <class D>
  struct TypedSlot;

  std::vector<LateBoundValue>& args_;
  std::vector<std::pair<std::size_t, std::unique_ptr<SlotBase>>> slots_;
};

namespace latebound {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
  using Inner = T;
};

// The value types a member takes or returns by name.
template <class D>
concept ValueType = std::same_as<D, Long> || std::same_as<D, Integer> || std::same_as<D, int> ||
                    std::same_as<D, bool> || std::same_as<D, double> || std::same_as<D, Currency> ||
                    std::same_as<D, Date> || std::same_as<D, std::string> || std::same_as<D, Variant> ||
                    std::same_as<D, VariantArray> || std::is_enum_v<D>;

template <class T>
concept Complete = requires { sizeof(T); };

// A parameter type the argument list can supply.
template <class P>
concept Passable = [] {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_pointer_v<D>) {
    using O = std::remove_cv_t<std::remove_pointer_t<D>>;
    return std::is_class_v<O> && Complete<O>;
  } else if constexpr (IsOptional<D>::value) {
    return ValueType<typename IsOptional<D>::Inner> &&
           !(std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>);
  } else if constexpr (std::same_as<D, std::string_view>) {
    return true;
  } else if constexpr (ValueType<D>) {
    return true;
  } else {
    return std::is_class_v<D> && Complete<D> && std::is_reference_v<P>;
  }
}();

// A result type that maps to a LateBoundValue.
template <class R>
concept Representable = [] {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_void_v<D>) {
    return true;
  } else if constexpr (IsOptional<D>::value) {
    return ValueType<typename IsOptional<D>::Inner>;
  } else {
    return ValueType<D> || std::same_as<D, std::string_view> || std::same_as<D, const char*>;
  }
}();

// A by-reference parameter whose new value goes back to the caller.
template <class P>
inline constexpr bool kIsOutput = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
                                  (ValueType<std::remove_cvref_t<P>> || std::is_class_v<std::remove_cvref_t<P>>);

LateBoundValue ToLateBound(Long v);
LateBoundValue ToLateBound(Integer v);
LateBoundValue ToLateBound(bool v);
LateBoundValue ToLateBound(double v);
LateBoundValue ToLateBound(Currency v);
LateBoundValue ToLateBound(Date v);
LateBoundValue ToLateBound(std::string v);
LateBoundValue ToLateBound(Variant v);
LateBoundValue ToLateBound(VariantArray v);

template <class R>
LateBoundValue Convert(R&& r) {
  using D = std::remove_cvref_t<R>;
  if constexpr (IsOptional<D>::value) {
    return r ? Convert(*r) : LateBoundValue(Variant::Null());
  } else if constexpr (std::is_enum_v<D> || std::same_as<D, int>) {
    return ToLateBound(static_cast<Long>(r));
  } else if constexpr (std::same_as<D, std::string_view> || std::same_as<D, const char*>) {
    return ToLateBound(std::string(r));
  } else {
    return ToLateBound(D(std::forward<R>(r)));
  }
}

// One form of a member: its name, how many arguments it takes and the
// function that converts them and calls it.
struct Member {
  std::string name;
  std::size_t arity;
  bool hasOutputs;
  LateBoundResult (*call)(void* self, std::vector<LateBoundValue>& args);
};

void RegisterMembers(std::type_index type, std::vector<Member> members);

}  // namespace latebound

// The member table of class C, filled by the generated code: one Add per
// form of a member, with the parameter types as declared and a lambda that
// forwards its arguments to the member. A form whose parameter or result
// types cannot pass by name is left out.
template <class C>
class LateBoundTable {
 public:
  template <class... Ps, class F>
  void Add(const char* name, F) {
    static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>);
    if constexpr ((latebound::Passable<Ps> && ...)) {
      using R = std::invoke_result_t<F, C&, decltype(std::declval<LateBoundCall&>().template Get<Ps>(0))...>;
      if constexpr (latebound::Representable<R>) {
        members_.push_back({name, sizeof...(Ps), (latebound::kIsOutput<Ps> || ...), &Thunk<F, Ps...>});
      }
    }
  }

  void Register() { latebound::RegisterMembers(std::type_index(typeid(C)), std::move(members_)); }

 private:
  template <class F, class... Ps>
  static LateBoundResult Thunk(void* self, std::vector<LateBoundValue>& args) {
    return Run<F, Ps...>(*static_cast<C*>(self), args, std::index_sequence_for<Ps...>{});
  }

  template <class F, class... Ps, std::size_t... I>
  static LateBoundResult Run(C& object, std::vector<LateBoundValue>& args, std::index_sequence<I...>) {
    LateBoundCall call(args);
    // A braced list converts every argument, left to right, before the
    // member runs.
    std::tuple<decltype(call.template Get<Ps>(I))...> converted{call.template Get<Ps>(I)...};
    auto invoke = [&object](auto&&... v) -> decltype(auto) { return F{}(object, std::forward<decltype(v)>(v)...); };
    LateBoundResult result;
    result.hasOutputs = (latebound::kIsOutput<Ps> || ...);
    if constexpr (std::is_void_v<decltype(std::apply(invoke, std::move(converted)))>) {
      std::apply(invoke, std::move(converted));
    } else {
      result.value = latebound::Convert(std::apply(invoke, std::move(converted)));
    }
    call.WriteBack();
    return result;
  }

  std::vector<latebound::Member> members_;
};

// ---- LateBoundCall templates ----

template <class D>
struct LateBoundCall::TypedSlot final : SlotBase {
  D value{};
  void WriteBack(LateBoundValue& arg) override {
    if constexpr (latebound::ValueType<D>) {
      arg = latebound::Convert(value);
    }
  }
};

template <class D>
D& LateBoundCall::Slot(std::size_t i) {
  auto slot = std::make_unique<TypedSlot<D>>();
  D& ref = slot->value;
  if constexpr (latebound::ValueType<D>) {
    if (!IsNull(i)) ref = ValueOf<D>(i);
  }
  slots_.emplace_back(i, std::move(slot));
  return ref;
}

template <class D>
D LateBoundCall::ValueOf(std::size_t i) {
  if constexpr (std::same_as<D, Long>) {
    return WholeNumber(i);
  } else if constexpr (std::same_as<D, Integer> || std::same_as<D, int>) {
    const Long v = WholeNumber(i);
    if constexpr (std::same_as<D, Integer>) {
      if (v < -32768 || v > 32767) throw RuntimeError(err::kOverflow, "Overflow");
    }
    return static_cast<D>(v);
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<D>(WholeNumber(i));
  } else if constexpr (std::same_as<D, bool>) {
    return Boolean(i);
  } else if constexpr (std::same_as<D, double>) {
    return Number(i);
  } else if constexpr (std::same_as<D, Currency>) {
    return Money(i);
  } else if constexpr (std::same_as<D, Date>) {
    return DateValue(i);
  } else if constexpr (std::same_as<D, std::string>) {
    return Text(i);
  } else if constexpr (std::same_as<D, Variant>) {
    return AnyValue(i);
  } else {
    static_assert(std::same_as<D, VariantArray>);
    return Array(i);
  }
}

template <class D>
D* LateBoundCall::ObjectOf(std::size_t i) {
  AutomationObject* object = Object(i);
  if (object == nullptr) return nullptr;
  D* target = object->template As<D>();
  if (target == nullptr) Mismatch(i, "an object of another class");
  return target;
}

template <class P>
decltype(auto) LateBoundCall::Get(std::size_t i) {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_pointer_v<D>) {
    using O = std::remove_pointer_t<D>;
    return static_cast<D>(ObjectOf<std::remove_cv_t<O>>(i));
  } else if constexpr (latebound::IsOptional<D>::value) {
    using Inner = typename latebound::IsOptional<D>::Inner;
    return IsNull(i) ? D() : D(ValueOf<Inner>(i));
  } else if constexpr (std::same_as<D, std::string_view>) {
    return TextView(i);
  } else if constexpr (latebound::kIsOutput<P>) {
    if constexpr (latebound::ValueType<D>) {
      return static_cast<D&>(Slot<D>(i));
    } else {
      // A record the member fills for its caller: an object of its class
      // when one is passed, else a scratch record whose contents are dropped.
      if (!IsNull(i)) return static_cast<D&>(*ObjectOf<D>(i));
      if constexpr (std::is_default_constructible_v<D>) {
        return static_cast<D&>(Slot<D>(i));
      } else {
        Mismatch(i, "an object");
      }
    }
  } else if constexpr (latebound::ValueType<D>) {
    return ValueOf<D>(i);
  } else {
    D* target = ObjectOf<D>(i);
    if (target == nullptr) Mismatch(i, "an object");
    return static_cast<const D&>(*target);
  }
}

}  // namespace rudoru21
