#pragma once
#include <string>

#include "store/CDB.h"

namespace rudoru21 {

// The current entry of the personal-number store (MyNumInfo). MyNumVal holds
// the plain number in memory; the table holds only its enciphered text.
struct mMyNumberTBL {
  std::string MyNumID;   // a 32-character GUID text
  std::string MyNumVal;
};

namespace mMyNumberT {

inline constexpr const char* kTable = "MyNumInfo";

// The process-wide current entry, shared by every CMyNumberT.
mMyNumberTBL& Current();

// Opens the sub database (MyNumDir + the sub file name) with the personal-number
// pass phrase for one more user, or joins the open handle of an earlier user.
// False when it cannot be opened (the open routine reports the failure).
bool AcquireSubDatabase();
// Leaves the sub database; the last user closes it.
void ReleaseSubDatabase();
// The open sub database, or empty when none is open.
const DatabaseHandle& SubDatabase();

// Keeps the sub database open, from the first user that opens it until the
// session ends, so that a run opens it at most once however many entries it
// reads and writes (and not at all when it needs none). Sessions nest.
class SubDatabaseSession {
 public:
  SubDatabaseSession();
  ~SubDatabaseSession();
  SubDatabaseSession(const SubDatabaseSession&) = delete;
  SubDatabaseSession& operator=(const SubDatabaseSession&) = delete;

  // Opens the sub database for the session now, unless it is open. Raises
  // the engine's RuntimeError (3031 when the pass phrase does not open it).
  static void OpenOrRaise();
};

// In the shared layouts each installation keeps its store in a folder of its
// own; earlier versions kept one store in the year's folder above it for
// every installation. When this installation's store holds no number yet and
// that earlier store opens with this installation's pass phrase and holds
// numbers, it is copied in (owner-only), so that no stored number is lost.
// Raises on a file failure.
void AdoptEarlierSharedStore();

}  // namespace mMyNumberT
}  // namespace rudoru21
