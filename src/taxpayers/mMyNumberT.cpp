#include "taxpayers/mMyNumberT.h"

#include <filesystem>
#include <system_error>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "platform/AtomicFile.h"
#include "store/Database.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"

namespace rudoru21::mMyNumberT {
namespace {

struct State {
  mMyNumberTBL current;
  DatabaseHandle sub;
  int users = 0;  // CMyNumberT objects alive
};

State& Module() {
  static State state;
  return state;
}

bool IsOpen(const DatabaseHandle& db) { return db && db->IsOpen(); }

// The number of entries of the store in `file`; nullopt when it does not open
// with the pass phrase.
std::optional<long long> EntriesOf(const std::string& file, const std::optional<std::string>& password) {
  store::Database::OpenOptions options;
  options.password = password;
  std::shared_ptr<store::Database> db;
  try {
    db = store::Database::Open(file, options);
  } catch (const RuntimeError&) {
    return std::nullopt;  // another installation's store, or no store: not ours to take
  }
  const long long entries = db->Lookup(std::string("SELECT COUNT(*) FROM ") + kTable).ToLong();
  db->Close();
  return entries;
}

std::optional<std::string> PassPhraseAsPassword() {
  const std::string passPhrase = MyNumPassPhrase();
  return passPhrase.empty() ? std::nullopt : std::optional(passPhrase);
}

}  // namespace

mMyNumberTBL& Current() { return Module().current; }

const DatabaseHandle& SubDatabase() { return Module().sub; }

bool AcquireSubDatabase() {
  State& s = Module();
  ++s.users;
  if (IsOpen(s.sub)) return true;
  s.sub.reset();
  // Before start-up there is no personal-number folder; never open a file of
  // that name in whatever the current folder is.
  const std::string folder = CSYS().MyNumDir();
  if (folder.empty()) return false;
  DatabaseHandle db;
  if (CDB().DBOpenAux(folder + kSubDataFileName, db, PassPhraseAsPassword()) != 0) return false;
  s.sub = std::move(db);
  return true;
}

void ReleaseSubDatabase() {
  State& s = Module();
  if (s.users > 0) --s.users;
  if (s.users == 0 && s.sub) CDB().DBClose(&s.sub);
}

SubDatabaseSession::SubDatabaseSession() { ++Module().users; }

SubDatabaseSession::~SubDatabaseSession() { ReleaseSubDatabase(); }

void SubDatabaseSession::OpenOrRaise() {
  State& s = Module();
  if (IsOpen(s.sub)) return;
  store::Database::OpenOptions options;
  options.password = PassPhraseAsPassword();
  s.sub = store::Database::Open(CSYS().MyNumDir() + kSubDataFileName, options);
}

void AdoptEarlierSharedStore() {
  namespace fs = std::filesystem;
  CSYS sys;
  if (IsStandAloneLayout(sys.SysType()) || sys.MyNumDir().empty()) return;
  const fs::path own = fs::path(sys.MyNumDir()) / kSubDataFileName;
  const fs::path earlier = fs::path(sys.MyNumDir()).parent_path().parent_path() / kSubDataFileName;
  std::error_code ec;
  if (!fs::is_regular_file(earlier, ec) || !fs::is_regular_file(own, ec)) return;
  const std::optional<std::string> password = PassPhraseAsPassword();
  const std::optional<long long> ownEntries = EntriesOf(own.string(), password);
  if (!ownEntries || *ownEntries > 0) return;
  const std::optional<long long> earlierEntries = EntriesOf(earlier.string(), password);
  if (!earlierEntries || *earlierEntries == 0) return;
  if (!platform::CopyFileAtomically(earlier.string(), own.string())) {
    throw RuntimeError(err::kPermissionDenied, "the personal-number store " + earlier.string() +
                                                   " cannot be copied to " + own.string());
  }
  SysEvLogWrite(EvLogKind::kFunction, "個人番号の保管ファイルを引き継ぎました: " + earlier.string() + " → " + own.string());
}

}  // namespace rudoru21::mMyNumberT
