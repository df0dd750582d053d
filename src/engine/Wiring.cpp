#include "engine/Wiring.h"

#include "frame/EngineWiring.h"

namespace rudoru21 {

void EnsureEngineWired() {
  static bool wired = false;
  if (wired) return;
  wired = true;
  engine::RegisterEngineClasses();
  engine::RegisterLateBoundMembers();
  engine::ConnectEngineLinks();
}

}  // namespace rudoru21
