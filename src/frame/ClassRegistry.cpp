// The one list of the engine's creatable classes. Every class that a caller
// may create by its registered name ("RUDORU21." + class name) is added here,
// one line per class, by the change that builds it. An explicit list rather
// than self-registering static objects, because the engine is a static
// library: an object file that nothing references is left out of a program,
// and a registration inside it with it.
#include "frame/ClassFactory.h"

namespace rudoru21 {

void RegisterEngineClasses() {
}

}  // namespace rudoru21
