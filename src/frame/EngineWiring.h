#pragma once
// The lower layers of the engine reach the classes and handlers of the layers
// above them only through the class factory and links (frame/ClassFactory.h,
// frame/Link.h). The top of the engine (src/engine) fills both.

namespace rudoru21 {

// Registers every class with the factory and connects every link; defined in
// src/engine/Wiring.cpp. Runs once, before the first class lookup or link
// call; later calls return at once.
void EnsureEngineWired();

}  // namespace rudoru21
