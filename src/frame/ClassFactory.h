#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Currency.h"
#include "core/RuntimeError.h"
#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// An engine object created by its registered name, reached late-bound the way
// the declaration's class table and the cross-schedule calls reach classes
// whose headers they do not know. A member the class lacks raises
// RuntimeError 438; whatever the member raises passes through unchanged.
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;

  // The class name without the "RUDORU21." prefix.
  virtual const std::string& ClassName() const = 0;

  // Runs an operation without arguments (Create, Save, ReMove, MasterCreate,
  // ExecuteProc, Reflect, Calc, ...); a void operation gives 0, a Variant or
  // Boolean result is converted to Long.
  virtual Long Invoke(std::string_view method) = 0;
  // Writes a property (GokeiSyotoku, Sosyotoku, AutoCountTusan, CheckDBName).
  virtual void Let(std::string_view property, const Variant& value) = 0;

  // The schedule operations the class table walks.
  Long Create() { return Invoke("Create"); }
  Long Save() { return Invoke("Save"); }
  Long ReMove() { return Invoke("ReMove"); }

  // The object itself when it is a T, else nullptr.
  template <class T>
  T* As() { return static_cast<T*>(Target(typeid(T))); }

  // The class of the object behind the facade (void when unknown), and the
  // object itself; the members reached by name (frame/LateBound.h) use them.
  virtual const std::type_info& TargetType() const { return typeid(void); }
  void* Self() { return Target(TargetType()); }

 protected:
  virtual void* Target(const std::type_info& type) = 0;
};

using ObjectCreator = std::function<std::unique_ptr<AutomationObject>()>;

// Registers (or replaces) the creator of a class name such as "CGuidanceT".
void RegisterClass(const std::string& className, ObjectCreator creator);
// True when the class name (with or without "RUDORU21.") can be created.
bool IsClassRegistered(std::string_view name);
// CreateObject: a new object of the registered name "RUDORU21." + class name
// (the bare class name is accepted too; case does not matter). Raises
// RuntimeError 429 for a name that is not registered.
std::unique_ptr<AutomationObject> CreateObject(std::string_view progId);
// The registered class names (without "RUDORU21."), in alphabetical order (case ignored).
std::vector<std::string> RegisteredClassNames();


namespace detail {

template <class R>
Long ResultToLong(R&& r) {
  using T = std::decay_t<R>;
  if constexpr (std::same_as<T, Variant>) {
    return r.ToLong();
  } else if constexpr (std::same_as<T, bool>) {
    return r ? -1 : 0;
  } else {
    return static_cast<Long>(r);
  }
}

[[noreturn]] inline void NoSuchMember(const std::string& cls, std::string_view member) {
  throw RuntimeError(err::kNoSuchMember, cls + " has no member " + std::string(member));
}

// The members reached late-bound. Add a name here when a caller needs one.
#define RUDORU21_LATE_BOUND_METHODS(X) \
  X(Create) X(Save) X(ReMove) X(MasterCreate) X(ExecuteProc) X(Reflect) X(Calc) X(Clear) \
  X(ClearTusan) X(CopySyotokuAtoB) X(CopySyotokuBtoA) X(CopySinkokuAtoB) X(CopySinkokuBtoA)
#define RUDORU21_LATE_BOUND_PROPERTIES(X) \
  X(GokeiSyotoku, ToCurrency) X(Sosyotoku, ToCurrency) X(AutoCountTusan, ToLong) X(CheckDBName, ToString)

template <class T>
class ClassAdapter final : public AutomationObject {
 public:
  explicit ClassAdapter(std::string name) : name_(std::move(name)) {}
  const std::string& ClassName() const override { return name_; }

  Long Invoke(std::string_view method) override {
#define RUDORU21_CALL(m)                                            \
  if (method == #m) {                                               \
    if constexpr (requires(T& t) { t.m(); }) {                      \
      if constexpr (std::is_void_v<decltype(object_.m())>) {        \
        object_.m();                                                \
        return 0;                                                   \
      } else {                                                      \
        return ResultToLong(object_.m());                           \
      }                                                             \
    } else {                                                        \
      NoSuchMember(name_, method);                                  \
    }                                                               \
  }
    RUDORU21_LATE_BOUND_METHODS(RUDORU21_CALL)
#undef RUDORU21_CALL
    NoSuchMember(name_, method);
  }

  void Let(std::string_view property, const Variant& value) override {
#define RUDORU21_LET(p, conv)                                       \
  if (property == #p) {                                             \
    if constexpr (requires(T& t) { t.Set##p(value.conv()); }) {     \
      object_.Set##p(value.conv());                                 \
      return;                                                       \
    } else {                                                        \
      NoSuchMember(name_, property);                                \
    }                                                               \
  }
    RUDORU21_LATE_BOUND_PROPERTIES(RUDORU21_LET)
#undef RUDORU21_LET
    NoSuchMember(name_, property);
  }

 const std::type_info& TargetType() const override { return typeid(T); }

 protected:
  void* Target(const std::type_info& type) override {
    return type == typeid(T) ? static_cast<void*>(&object_) : nullptr;
  }

 private:
  std::string name_;
  T object_;
};

}  // namespace detail

// Registers class T under its class name; T must be default-constructible.
template <class T>
void RegisterClass(const std::string& className) {
  RegisterClass(className, [className] {
    return std::unique_ptr<AutomationObject>(std::make_unique<detail::ClassAdapter<T>>(className));
  });
}

}  // namespace rudoru21
