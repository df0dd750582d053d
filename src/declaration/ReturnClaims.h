#pragma once
// Who holds the claim of a return (DeclarationTbl.UsedFlg), so that a claim
// whose holder is gone does not keep the return from everyone for good.
//
// A process that claims a return first locks a holder file of its own
// ("<data file>.claims/<token>.lock", flock, held until it releases its last
// claim in that file or dies), then records itself beside the claim in
// ClaimHolderTbl: the token, host, process ID, user and time. Any process on
// any machine that shares the data folder can then tell a live holder (its
// lock cannot be taken) from a gone one (the lock can be taken, since the
// kernel drops a dead process's locks). On data kept on a server the
// holder's connection holds a session lock keyed by the return in place of
// the file (Database::TakeSessionLock), which the server drops with the
// connection. A claim without a holder row (set by
// an engine that kept none, or by hand) counts as held: only an
// administrator's release frees it.
//
// Every member runs on the process-wide data file, inside the caller's
// transaction where it has one.
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21::claims {

// A holder as its row records it.
struct Holder {
  std::string token;
  std::string host;
  Long processID = 0;
  std::string userName;
  Date since;
};

// Records this process as the holder of return `decID`'s claim, its holder
// file locked first. On a data file without the holder table only this
// process remembers it. Raises when the holder file or the row cannot be
// written.
void RecordOwnClaim(Long decID);

// The holder recorded for return `decID`; nullopt when none is.
std::optional<Holder> RecordedHolder(Long decID);

// Whether the recorded holder of return `decID` is gone: its row names
// another process whose holder file is not locked, or (in a file) carries a
// token the engine never makes, which is never turned into a path. False
// when no holder is recorded, when this process holds it, or when its file
// cannot be tested.
bool HolderIsGone(Long decID);

// Whether this process holds the claim of return `decID`: it claimed the
// return in this data file, the return is still claimed, and the recorded
// holder (where the file records holders) is this process.
bool HeldByThisProcess(Long decID);

// Whether return `decID` is claimed, and not by this process.
bool ClaimedByAnother(Long decID);

// Why this process does not hold the claim of return `decID`, for messages:
// the holder, or that none is recorded, or that the return is not claimed.
std::string WhyNotHeld(Long decID);

// Reports that `member` left return `decID` alone because this process does
// not hold its claim: an error line in the event log naming the holder
// (WhyNotHeld). Returns kInUse, the result of such a refusal.
Long RefuseUnheld(Long decID, std::string_view member);

// Forgets the holder of return `decID` after its claim was cleared (or the
// return removed): its row, unless another process claimed the return in
// the meantime, and this process's own claim on it; the holder file goes
// with the process's last claim.
void ForgetClaim(Long decID);

// The same for every return of the data file.
void ForgetEveryClaim();

// What an administrator's release of a return found.
enum class ReleaseOutcome { NotClaimed, Released, HolderAlive };

// Clears the claim of return `decID` unless its recorded holder is alive,
// in one transaction. `holder` receives the recorded holder (nullopt when
// none). Raises on a data-file failure.
ReleaseOutcome ReleaseAbandonedClaim(Long decID, std::optional<Holder>& holder);

// One line about a holder for messages: "user on host, process N, since ...".
std::string Describe(const Holder& holder);

}  // namespace rudoru21::claims
