#include "frame/ClassFactory.h"

#include <map>

#include "core/Text.h"

#include "frame/EngineWiring.h"

namespace rudoru21 {
namespace {

constexpr std::string_view kProgIdPrefix = "rudoru21.";

// Registered name in lower case, without the prefix.
std::string KeyOf(std::string_view name) {
  std::string key = text::AsciiLower(name);
  if (key.starts_with(kProgIdPrefix)) key.erase(0, kProgIdPrefix.size());
  return key;
}

std::map<std::string, ObjectCreator>& Creators() {
  static std::map<std::string, ObjectCreator> creators;
  return creators;
}

// Each registered name as it was registered, by its key.
std::map<std::string, std::string>& Names() {
  static std::map<std::string, std::string> names;
  return names;
}

}  // namespace

// The engine's classes are registered before any other registration, so that a
// later one (a test's stand-in) replaces the engine's class. The engine is
// single-threaded, as every caller of the component is.
void RegisterClass(const std::string& className, ObjectCreator creator) {
  EnsureEngineWired();
  const std::string key = KeyOf(className);
  Creators()[key] = std::move(creator);
  std::string name = className;
  if (text::AsciiLower(name).starts_with(kProgIdPrefix)) name.erase(0, kProgIdPrefix.size());
  Names()[key] = name;
}

bool IsClassRegistered(std::string_view name) {
  EnsureEngineWired();
  auto it = Creators().find(KeyOf(name));
  return it != Creators().end() && it->second;
}

std::unique_ptr<AutomationObject> CreateObject(std::string_view progId) {
  EnsureEngineWired();
  auto it = Creators().find(KeyOf(progId));
  if (it == Creators().end() || !it->second) {
    throw RuntimeError(err::kCannotCreateObject, "ActiveX component can't create object: " + std::string(progId));
  }
  return it->second();
}

std::vector<std::string> RegisteredClassNames() {
  EnsureEngineWired();
  std::vector<std::string> out;
  for (const auto& [key, creator] : Creators()) {
    if (creator) out.push_back(Names()[key]);
  }
  return out;
}

}  // namespace rudoru21
