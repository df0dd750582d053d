#pragma once
// Stand-in schedules for the walk over the schedule class table.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "store/ScheduleClassTable.h"
#include "frame/ClassFactory.h"

namespace rudoru21::test {

// What a stand-in schedule does for one operation ("Create", "Save", ...).
using Behaviour = std::function<Long(const std::string& cls, const std::string& method)>;

// Every call made to a stand-in, as "class.method".
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class StandIn final : public AutomationObject {
 public:
  StandIn(std::string name, Behaviour behaviour) : name_(std::move(name)), behaviour_(std::move(behaviour)) {}
  const std::string& ClassName() const override { return name_; }
  Long Invoke(std::string_view method) override {
    Calls().push_back(name_ + "." + std::string(method));
    return behaviour_(name_, std::string(method));
  }
  void Let(std::string_view, const Variant&) override {}

 protected:
  void* Target(const std::type_info&) override { return nullptr; }

 private:
  std::string name_;
  Behaviour behaviour_;
};

inline void StandInFor(const std::string& cls, Behaviour behaviour) {
  RegisterClass(cls, [cls, behaviour] { return std::unique_ptr<AutomationObject>(std::make_unique<StandIn>(cls, behaviour)); });
}

// Every class of the table answers its expected row count (0 for "Save" and
// "ReMove"), unless `overrides` says otherwise.
inline void StandInsForAll(const std::map<std::string, Behaviour>& overrides = {}) {
  for (const auto& entry : store::kScheduleClassTable) {
    const std::string cls(entry.className);
    const Long expected = entry.expectedRows;
    auto it = overrides.find(cls);
    StandInFor(cls, it != overrides.end() ? it->second : Behaviour([expected](const std::string&, const std::string& m) {
      return m == "Create" ? expected : Long{0};
    }));
  }
  StandInFor("CIryoUtiwakeT", [](const std::string&, const std::string&) { return Long{0}; });
}

inline std::vector<std::string> CallsOf(const std::string& method) {
  std::vector<std::string> out;
  for (const auto& c : Calls()) {
    if (c.size() > method.size() && c.ends_with("." + method)) out.push_back(c.substr(0, c.size() - method.size() - 1));
  }
  return out;
}

inline std::vector<std::string> TableOrder() {
  std::vector<std::string> out;
  for (const auto& e : store::kScheduleClassTable) out.emplace_back(e.className);
  return out;
}

}  // namespace rudoru21::test
