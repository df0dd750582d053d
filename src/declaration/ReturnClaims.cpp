#include "declaration/ReturnClaims.h"

#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/RuntimeError.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "platform/Environment.h"
#include "platform/FileLock.h"
#include "platform/FileModes.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Transaction.h"

namespace rudoru21::claims {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHolderTable = "ClaimHolderTbl";
constexpr const char* kHolderFolderSuffix = ".claims/";
constexpr const char* kHolderFileSuffix = ".lock";

// This process's claims, per holder file, and the returns it claimed, per
// data file (also where no holder can be recorded). A child made by fork
// starts afresh: its parent's holder files and claims are not its own.
struct OwnClaims {
  long processID = 0;
  std::string token;
  std::map<std::string, platform::FileLock> locks;
  std::map<std::string, std::set<Long>> claimed;
  std::map<std::string, std::set<Long>> returns;
};

OwnClaims& Own() {
  static OwnClaims own;
  if (own.processID != platform::ProcessID()) {
    // Closing the inherited descriptors leaves the parent's locks in place.
    own.locks.clear();
    own.claimed.clear();
    own.returns.clear();
    own.processID = platform::ProcessID();
    own.token = MakeGUID();
  }
  return own;
}

// A token as MakeGUID makes it: 32 upper-case hexadecimal digits. A holder
// file is named after nothing else, so that no text another user wrote into
// the holder table becomes part of a path.
constexpr std::size_t kTokenLength = 32;

bool IsEngineToken(std::string_view token) {
  if (token.size() != kTokenLength) return false;
  for (char c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::shared_ptr<store::Database> Data() { return ProcessDataBase(); }

bool HasHolderTable(store::Database& db) { return db.TableExists(kHolderTable); }

std::string HolderFolder(const store::Database& db) { return db.Path() + kHolderFolderSuffix; }

std::string HolderFile(const store::Database& db, const std::string& token) {
  if (!IsEngineToken(token)) throw RuntimeError(err::kPermissionDenied, "a claim holder's token is malformed");
  return HolderFolder(db) + token + kHolderFileSuffix;
}

// Data on a server: the claim is held by a session lock keyed by the return,
// which the server drops with the connection however the process ends.
constexpr const char* kSessionHeld = "";

// Locks what shows this process alive as the holder of `decID`'s claim: the
// session lock of the return on a server, else this process's holder file of
// the data file (when not held yet). Returns the key of own.claimed.
std::string LockOwnHolder(store::Database& db, Long decID) {
  OwnClaims& own = Own();
  if (db.KeepsSessionLocks()) {
    if (!db.TakeSessionLock(decID)) {
      throw RuntimeError(err::kPermissionDenied,
                         "the claim of return " + std::to_string(decID) + " is held by another session");
    }
    return kSessionHeld;
  }
  std::string path = HolderFile(db, own.token);
  if (own.locks[path].IsLocked()) return path;
  if (!platform::MakeFolders(HolderFolder(db), platform::CurrentSharing()) ||
      !own.locks[path].Lock(path, platform::FileLock::Mode::Exclusive, false)) {
    own.locks.erase(path);
    throw RuntimeError(err::kPermissionDenied, "the claim holder file " + path + " cannot be locked");
  }
  return path;
}

// Drops this process's claim on `decID`; its holder file goes with its last
// claim (after the row is gone, so nobody finds a row whose file is missing
// while the holder lives).
void DropOwnClaim(store::Database& db, std::optional<Long> decID) {
  OwnClaims& own = Own();
  if (db.KeepsSessionLocks()) {
    auto& held = own.claimed[kSessionHeld];
    for (Long id : decID ? std::set<Long>{*decID} : held) db.ReleaseSessionLock(id);
    if (decID) {
      held.erase(*decID);
    } else {
      held.clear();
    }
    return;
  }
  const std::string path = HolderFile(db, own.token);
  auto claimed = own.claimed.find(path);
  if (claimed != own.claimed.end()) {
    if (decID) {
      claimed->second.erase(*decID);
    } else {
      claimed->second.clear();
    }
    if (!claimed->second.empty()) return;
    own.claimed.erase(claimed);
  }
  auto lock = own.locks.find(path);
  if (lock == own.locks.end()) return;
  std::error_code ec;
  fs::remove(path, ec);
  own.locks.erase(lock);
}

// Whether another process's holder file shows it gone: missing, or its lock
// free. A file that cannot be opened counts as live.
bool HolderFileIsFree(const std::string& path) {
  // A holder folder reached through a link another user planted is not
  // looked into: its holder counts as live.
  if (platform::PlantedLinkOn(path)) return false;
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  // A missing file sets `ec` too; only another error leaves the holder live.
  if (status.type() == fs::file_type::not_found) return true;
  if (ec) return false;
  platform::FileLock probe;
  if (!probe.Lock(path, platform::FileLock::Mode::Exclusive, false)) return false;
  // The holder is gone for good: its token is never used again.
  fs::remove(path, ec);
  return true;
}

// On a server the session lock of the return tells a live holder whatever
// its row says. In a file a row whose token the engine never makes names no
// holder file: its holder counts as gone, and nothing is looked up.
bool IsGone(store::Database& db, Long decID, const Holder& holder) {
  if (holder.token.empty()) return false;
  if (holder.token == Own().token) return false;
  if (db.KeepsSessionLocks()) return db.SessionLockIsFree(decID);
  if (!IsEngineToken(holder.token)) return true;
  return HolderFileIsFree(HolderFile(db, holder.token));
}

bool IsClaimed(store::Database& db, Long decID) {
  return db.Lookup("SELECT COUNT(*) FROM DeclarationTbl WHERE DeclarationID=? AND UsedFlg<>0", {Variant(decID)})
             .ToLong() > 0;
}

std::optional<Holder> ReadHolder(store::Database& db, Long decID) {
  if (!HasHolderTable(db)) return std::nullopt;
  auto rs = db.OpenRecordset("SELECT * FROM ClaimHolderTbl WHERE DeclarationID=?", {Variant(decID)},
                             store::LockMode::ReadOnly);
  if (rs->IsEOF()) return std::nullopt;
  Holder h;
  h.token = rs->Value("Token").ToString();
  h.host = rs->Value("Host").ToString();
  h.processID = rs->Value("ProcessID").ToLong();
  h.userName = rs->Value("UserName").ToString();
  h.since = rs->Value("Since").ToDate();
  return h;
}

}  // namespace

void RecordOwnClaim(Long decID) {
  auto db = Data();
  Own().returns[db->Path()].insert(decID);
  if (!HasHolderTable(*db)) return;
  const std::string path = LockOwnHolder(*db, decID);
  OwnClaims& own = Own();
  store::Transaction tx(*db);
  db->Execute("DELETE FROM ClaimHolderTbl WHERE DeclarationID=?", {Variant(decID)});
  db->Execute("INSERT INTO ClaimHolderTbl (DeclarationID, Token, Host, ProcessID, UserName, Since) "
              "VALUES (?, ?, ?, ?, ?, ?)",
              {Variant(decID), Variant(own.token), Variant(platform::HostName()),
               Variant(static_cast<Long>(own.processID)), Variant(platform::LoggedOnUserName()),
               Variant(platform::Now())});
  tx.Commit();
  own.claimed[path].insert(decID);
}

std::optional<Holder> RecordedHolder(Long decID) { return ReadHolder(*Data(), decID); }

bool HeldByThisProcess(Long decID) {
  auto db = Data();
  OwnClaims& own = Own();
  const auto returns = own.returns.find(db->Path());
  if (returns == own.returns.end() || returns->second.count(decID) == 0) return false;
  if (!IsClaimed(*db, decID)) return false;
  // A claim whose holder could not be recorded (a data folder this process
  // may not write) stays this process's until another claims the return.
  const std::optional<Holder> holder = ReadHolder(*db, decID);
  return !holder || holder->token == own.token;
}

bool ClaimedByAnother(Long decID) {
  auto db = Data();
  return IsClaimed(*db, decID) && !HeldByThisProcess(decID);
}

std::string WhyNotHeld(Long decID) {
  auto db = Data();
  const std::string which = "return " + std::to_string(decID);
  if (!IsClaimed(*db, decID)) return which + " is not claimed by this process (claim it first: UsedFlg true, then Create)";
  const std::optional<Holder> holder = ReadHolder(*db, decID);
  if (!holder || holder->token.empty()) {
    return which + " is claimed without a recorded holder (rudoru21 release frees it when nobody uses it)";
  }
  return which + " is claimed by " + Describe(*holder);
}

bool HolderIsGone(Long decID) {
  auto db = Data();
  const std::optional<Holder> holder = ReadHolder(*db, decID);
  return holder && IsGone(*db, decID, *holder);
}

Long RefuseUnheld(Long decID, std::string_view member) {
  std::string why;
  try {
    why = WhyNotHeld(decID);
  } catch (const std::exception& e) {
    why = "the claim of return " + std::to_string(decID) + " cannot be read: " + e.what();
  }
  // The refusal is the result; a log that cannot be written changes nothing.
  (void)SysEvLogWrite(EvLogKind::kError, std::string(member) + ": nothing was written, because " + why);
  return kInUse;
}

// A row goes when it is this process's, or when its return is no longer
// claimed; never the row of a claim another user took in the meantime.
void ForgetClaim(Long decID) {
  auto db = Data();
  Own().returns[db->Path()].erase(decID);
  if (HasHolderTable(*db)) {
    db->Execute("DELETE FROM ClaimHolderTbl WHERE DeclarationID=? AND (Token=? OR DeclarationID NOT IN "
                "(SELECT DeclarationID FROM DeclarationTbl WHERE UsedFlg<>0))",
                {Variant(decID), Variant(Own().token)});
  }
  DropOwnClaim(*db, decID);
}

void ForgetEveryClaim() {
  auto db = Data();
  Own().returns.erase(db->Path());
  if (HasHolderTable(*db)) {
    db->Execute("DELETE FROM ClaimHolderTbl WHERE Token=? OR DeclarationID NOT IN "
                "(SELECT DeclarationID FROM DeclarationTbl WHERE UsedFlg<>0)",
                {Variant(Own().token)});
  }
  DropOwnClaim(*db, std::nullopt);
}

ReleaseOutcome ReleaseAbandonedClaim(Long decID, std::optional<Holder>& holder) {
  auto db = Data();
  store::Transaction tx(*db);
  holder = ReadHolder(*db, decID);
  if (!IsClaimed(*db, decID)) return ReleaseOutcome::NotClaimed;
  if (holder && !IsGone(*db, decID, *holder)) return ReleaseOutcome::HolderAlive;
  db->Execute("UPDATE DeclarationTbl SET UsedFlg=0 WHERE DeclarationID=?", {Variant(decID)});
  if (HasHolderTable(*db)) db->Execute("DELETE FROM ClaimHolderTbl WHERE DeclarationID=?", {Variant(decID)});
  tx.Commit();
  return ReleaseOutcome::Released;
}

std::string Describe(const Holder& holder) {
  std::string text = (holder.userName.empty() ? std::string("a user") : holder.userName) + " on " +
                     (holder.host.empty() ? std::string("an unknown host") : holder.host) + ", process " +
                     std::to_string(holder.processID);
  if (!holder.since.IsZero()) text += ", since " + holder.since.Format("yyyy-mm-dd hh:nn:ss");
  return text;
}

}  // namespace rudoru21::claims
