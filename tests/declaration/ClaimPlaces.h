#pragma once
// The places a claim is kept, for the tests that run on each: a local data
// file, a shared one, and data on a server.
#include <ostream>

namespace rudoru21::test {

struct Place {
  const char* name;
  const char* layout;
  bool onServer;
};

inline constexpr Place kPlaces[] = {
    {"StandAloneFile", "StandAlone", false},
    {"SharedFile", "LAN", false},
    {"Server", "LAN", true},
};

inline void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

}  // namespace rudoru21::test
