#pragma once
// Calls from a lower layer of the engine to the layers above it. The layer that
// makes the call declares a Link, a named list of handlers; the layer that
// answers connects its handler when the engine is wired (src/engine), so that
// no file includes a layer above its own. Handlers run in the order they were
// connected, each as a resume-next step named after the link and its owner: a
// failing handler is logged and the next one runs.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/EngineWiring.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

template <class Signature>
class Link;

template <class R, class... Args>
class Link<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;

  explicit Link(std::string name) : name_(std::move(name)) {}
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  // Adds the handler of `owner`, replacing one the owner connected before (a
  // test's stand-in replaces the engine's handler this way).
  void Connect(std::string owner, Handler handler) {
    for (auto& entry : handlers_) {
      if (entry.first == owner) {
        entry.second = std::move(handler);
        return;
      }
    }
    handlers_.emplace_back(std::move(owner), std::move(handler));
  }
  void Disconnect(std::string_view owner) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == owner; });
  }

  // Runs every handler.
  void CallEach(Args... args) const {
    EnsureEngineWired();
    for (const auto& [owner, handler] : handlers_) {
      const Handler& call = handler;  // a lambda captures a variable, not a structured binding
      ResumeNext(MemberOf(owner), [&] { call(args...); });
    }
  }

  // The sum of the handlers' results; a failing handler adds nothing.
  R Sum(Args... args) const {
    EnsureEngineWired();
    R total{};
    for (const auto& [owner, handler] : handlers_) {
      const Handler& call = handler;  // a lambda captures a variable, not a structured binding
      ResumeNext(MemberOf(owner), [&] { total += call(args...); });
    }
    return total;
  }

  // True when any handler answers true; a failing handler answers false.
  bool Any(Args... args) const {
    EnsureEngineWired();
    for (const auto& [owner, handler] : handlers_) {
      const Handler& call = handler;  // a lambda captures a variable, not a structured binding
      bool yes = false;
      ResumeNext(MemberOf(owner), [&] { yes = call(args...); });
      if (yes) return true;
    }
    return false;
  }

  // The answer of the first handler. Errors pass to the caller; with no
  // handler connected it raises "not built".
  R Ask(Args... args) const {
    EnsureEngineWired();
    if (handlers_.empty()) RaiseNotBuilt(name_);
    return handlers_.front().second(args...);
  }

  // True when some handler is connected.
  bool HasHandlers() const {
    EnsureEngineWired();
    return !handlers_.empty();
  }

  const std::string& Name() const { return name_; }

 private:
  std::string MemberOf(const std::string& owner) const { return name_ + "/" + owner; }

  std::string name_;
  std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace rudoru21
