#include "frame/ClassFactory.h"

#include <map>

#include "frame/EngineWiring.h"

namespace rudoru21 {
namespace {

constexpr std::string_view kProgIdPrefix = "rudoru21.";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Registered name in lower case, without the prefix.
std::string KeyOf(std::string_view name) {
  std::string key = Lower(name);
  if (key.starts_with(kProgIdPrefix)) key.erase(0, kProgIdPrefix.size());
  return key;
}

std::map<std::string, ObjectCreator>& Creators() {
  static std::map<std::string, ObjectCreator> creators;
  return creators;
}

}  // namespace

// The engine's classes are registered before any other registration, so that a
// later one (a test's stand-in) replaces the engine's class. The engine is
// single-threaded, as every caller of the component is.
void RegisterClass(const std::string& className, ObjectCreator creator) {
  EnsureEngineWired();
  Creators()[KeyOf(className)] = std::move(creator);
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

}  // namespace rudoru21
