#include "taxpayers/Wiring.h"

#include "frame/StartUpLinks.h"
#include "taxpayers/mMyNumberT.h"

namespace rudoru21::taxpayers {

void ConnectLinks() {
  links::SettingsRead().Connect("mMyNumberT.AdoptEarlierSharedStore", mMyNumberT::AdoptEarlierSharedStore);
}

}  // namespace rudoru21::taxpayers
