// Connects the handlers of every link (frame/Link.h), domain by domain. The
// order of the domains is the order their handlers run on a shared link.
#include "declaration/Wiring.h"
#include "deductions/Wiring.h"
#include "engine/Wiring.h"
#include "housing/Wiring.h"
#include "income/Wiring.h"
#include "losses/Wiring.h"
#include "taxcalc/Wiring.h"
#include "taxpayers/Wiring.h"

namespace rudoru21::engine {

void ConnectEngineLinks() {
  taxpayers::ConnectLinks();
  declaration::ConnectLinks();
  taxcalc::ConnectLinks();
  income::ConnectLinks();
  deductions::ConnectLinks();
  housing::ConnectLinks();
  losses::ConnectLinks();
}

}  // namespace rudoru21::engine
