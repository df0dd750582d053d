#pragma once
// The top of the engine: the one list of creatable classes and the handlers
// that answer the lower layers' links. EnsureEngineWired (frame/EngineWiring.h)
// runs both once.

namespace rudoru21::engine {

// Registers every class a caller may create by its registered name
// ("RUDORU21." + class name), one line per class (ClassRegistry.cpp).
void RegisterEngineClasses();

// Gives the factory's classes their members reached by name
// (frame/LateBound.h); generated from the class headers at build time.
void RegisterLateBoundMembers();

// Connects the handlers of every link, domain by domain (Links.cpp).
void ConnectEngineLinks();

}  // namespace rudoru21::engine
