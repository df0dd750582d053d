#include "frame/StartUpLinks.h"

namespace rudoru21::links {

Link<void()>& SettingsRead() {
  static Link<void()> link("StartUp.SettingsRead");
  return link;
}

Link<void()>& InitialDone() {
  static Link<void()> link("StartUp.InitialDone");
  return link;
}

}  // namespace rudoru21::links
