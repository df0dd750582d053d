// Built with the flags `pkg-config --cflags --libs rudoru21` gives: includes
// the umbrella header, links the engine and creates a class by its name.
#include <cstdio>

#include "rudoru21.h"

int main() {
  const auto object = rudoru21::CreateObject("RUDORU21.CDeclarationT");
  std::printf("rudoru21 %s: %s\n", RUDORU21_VERSION, object->ClassName().c_str());
  return 0;
}
