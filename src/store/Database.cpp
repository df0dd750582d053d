#include "store/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/FileModes.h"
#include "platform/PasswordHash.h"
#include "platform/WriterTurn.h"
#include "store/DbError.h"
#include "store/DialectFunctions.h"
#include "store/PgBackend.h"
#include "store/Recordset.h"
#include "store/SqliteBackend.h"
#include "frame/ResumeNext.h"

namespace rudoru21::store {

namespace fs = std::filesystem;

struct Database::Impl {
  struct Level {
    TransactionLevel id = 0;
    bool implicit = false;  // a cursor's write batch rather than a caller's transaction
    bool begun = false;     // its BEGIN or SAVEPOINT has run
    // The depth whose savepoint marks the level's start: its own, or that of
    // the outer level whose savepoint began a run of levels together.
    std::size_t savepointDepth = 0;
  };

  std::unique_ptr<detail::Connection> conn;
  std::string path;
  bool exclusive = false;
  platform::FileLock lock;
  // A file other openers of ours may write: its writers take turns.
  bool takesTurns = false;
  std::chrono::milliseconds turnBound{0};
  platform::WriterTurn turn;
  std::vector<Level> levels;
  TransactionLevel nextLevel = 1;
  long long writeLockSerial = 0;
  bool checkpointAfterCommit = false;  // Checkpoint was asked for inside a transaction

  ~Impl() { CloseConnection(); }

  // The folder of a private copy the connection reads ("" for none).
  std::string privateCopy;

  void CloseConnection() {
    conn.reset();
    turn.Release();
    if (!privateCopy.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(privateCopy, ec);
      privateCopy.clear();
    }
  }

  // Waits for this connection's turn to write; 3218 when it does not come
  // within the bound.
  void TakeTurn() {
    if (!takesTurns || turn.Held()) return;
    if (!turn.Take(path, turnBound)) throw DbError(dberr::kLocked);
  }

  // Gives the turn up once no transaction is left.
  void EndTurn() {
    if (levels.empty()) turn.Release();
  }

  // Holds the turn around one statement that writes outside a transaction.
  class StatementTurn {
   public:
    StatementTurn(Impl& impl, bool writes) : impl_(impl), taken_(writes && impl.levels.empty() && impl.takesTurns) {
      if (taken_) impl_.TakeTurn();
    }
    ~StatementTurn() {
      if (taken_) impl_.EndTurn();
    }
    StatementTurn(const StatementTurn&) = delete;
    StatementTurn& operator=(const StatementTurn&) = delete;

   private:
    Impl& impl_;
    bool taken_;
  };

  // The file's SQLite handle (a data file on a server has none).
  sqlite3* SqliteHandle() const {
    auto* sqlite = dynamic_cast<detail::SqliteConnection*>(conn.get());
    return sqlite != nullptr ? sqlite->Handle() : nullptr;
  }

  // Savepoints are taken at the first write, in level order, so the levels
  // not begun are the innermost ones. They all began with no write between
  // their starts, so one savepoint marks the start of each: the outermost
  // of them takes it, the others share it (a sharer's commit leaves it to
  // its owner; a sharer's rollback returns to it and keeps it).
  void BeginPendingSavepoints() {
    std::optional<std::size_t> owner;
    for (std::size_t depth = 0; depth < levels.size(); ++depth) {
      if (levels[depth].begun) continue;
      if (!owner) {
        Exec("SAVEPOINT " + SavepointName(depth));
        owner = depth;
      }
      levels[depth].begun = true;
      levels[depth].savepointDepth = *owner;
    }
  }

  void Exec(const std::string& sql) { conn->Exec(sql); }

  std::size_t IndexOf(TransactionLevel id) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i].id == id) return i;
    }
    return levels.size();
  }

  // Named by its depth, which no other open level shares: the same few texts
  // serve every transaction, so that the engine compiles them once.
  static std::string SavepointName(std::size_t depth) { return "rudoru21_level_" + std::to_string(depth); }

  // Ends every level from `index` up, keeping their writes.
  void CommitFrom(std::size_t index) {
    if (index == 0) {
      try {
        conn->Commit();
      } catch (const RuntimeError&) {
        levels.clear();
        EndTurn();
        throw;
      }
    } else if (levels[index].begun && levels[index].savepointDepth == index) {
      Exec("RELEASE " + SavepointName(index));
    }
    levels.resize(index);
    EndTurn();
  }

  // Ends every level from `index` up, undoing their writes. Rows read before
  // are no longer known to be the stored ones (see WriteLockSerial).
  void RollbackFrom(std::size_t index) {
    ++writeLockSerial;
    if (index == 0) {
      conn->RollbackAll();
    } else if (levels[index].begun) {
      const std::size_t owner = levels[index].savepointDepth;
      const std::string name = SavepointName(owner);
      Exec("ROLLBACK TO " + name);
      if (owner == index) Exec("RELEASE " + name);
    }
    levels.resize(index);
    EndTurn();
  }
};

namespace {

// Deleted or rewritten content (a value replaced by its enciphered form, a
// removed row) is overwritten with zeros in the page, so that it survives
// neither in the file's free space nor in the pages the journal or the log
// receives afterwards.
constexpr char kOverwriteDeletedContent[] = "PRAGMA secure_delete = ON";

constexpr char kCreateInfoTable[] =
    "CREATE TABLE MSysInfo (Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, Value TEXT)";

std::optional<std::string> StoredPasswordHash(detail::Connection& conn, const std::string& path) {
  try {
    auto st = conn.Prepare("SELECT Value FROM MSysInfo WHERE Name = ?");
    st->BindAll(std::vector<Variant>(1, Variant(std::string(Database::kPasswordHash))));
    if (!st->Step()) return std::nullopt;
    Variant v = st->Column(0, FieldType::Text);
    return v.IsNull() ? std::nullopt : std::optional<std::string>(v.ToString());
  } catch (const RuntimeError& e) {
    // No MSysInfo, or not an SQLite file at all: not a data file of ours.
    if (e.Number() == dberr::kTableNotFound || e.Number() == dberr::kUnrecognisedFormat) {
      throw DbError(dberr::kUnrecognisedFormat, path);
    }
    if (e.Number() == dberr::kLocked) throw DbError(dberr::kFileInUse, path);
    throw;
  }
}

bool KeepsWriteAheadLog(Database& db) { return db.Lookup("PRAGMA journal_mode").ToString() == "wal"; }

// The journal kind of OpenOptions::writeAheadLog. Switching needs the file to
// itself; a file another opener uses keeps its kind for now. With the log a
// commit waits for no flush (synchronous NORMAL): the log is flushed at each
// checkpoint, so a killed process loses nothing and a power loss may lose the
// last commits but never leaves the file unsound.
void UseJournal(Database& db, bool writeAheadLog) {
  const std::string wanted = writeAheadLog ? "wal" : "delete";
  if (db.Lookup("PRAGMA journal_mode").ToString() != wanted) {
    ResumeNext("Database.Journal", [&] { db.Lookup("PRAGMA journal_mode = " + wanted); });
  }
  if (writeAheadLog && KeepsWriteAheadLog(db)) db.Execute("PRAGMA synchronous = NORMAL");
}

// Whether an SQLite file is in write-ahead-log mode (its header's read and
// write versions are 2).
bool HeaderSaysWriteAheadLog(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[20] = {};
  if (!in.read(header, sizeof header)) return false;
  return header[18] == 2 && header[19] == 2;
}

bool HoldsCommits(const std::string& log) {
  std::error_code ec;
  const auto size = fs::file_size(log, ec);
  return !ec && size > 0;
}

// An SQLite URI naming `path` with `query`: the characters a URI gives a
// meaning to are escaped.
std::string FileUri(const std::string& path, const std::string& query) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

// Copies the file and its log into a new private folder; the copy's path.
std::string PrivateCopy(const std::string& path, const std::string& folder, std::string& copyFolder) {
  std::error_code ec;
  const fs::path base = folder.empty() ? fs::temp_directory_path(ec) : fs::path(folder);
  std::string pattern = (base / "rudoru21-copy-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw DbError(dberr::kCannotOpen, path);
  copyFolder = pattern;
  const fs::path copy = fs::path(copyFolder) / fs::path(path).filename();
  fs::copy_file(path, copy, ec);
  if (!ec) fs::copy_file(path + "-wal", copy.string() + "-wal", ec);
  if (ec) throw DbError(dberr::kCannotOpen, path);
  return copy.string();
}

// Opens an earlier year's file without writing anything beside it.
std::unique_ptr<detail::SqliteConnection> OpenLeavingNoTrace(const std::string& path, const std::string& copyFolder,
                                                            std::string& privateCopy) {
  if (!HeaderSaysWriteAheadLog(path)) {
    // A rollback journal: a reader makes no file.
    return std::make_unique<detail::SqliteConnection>(path, SQLITE_OPEN_READONLY);
  }
  if (HoldsCommits(path + "-wal")) {
    const std::string copy = PrivateCopy(path, copyFolder, privateCopy);
    return std::make_unique<detail::SqliteConnection>(copy, SQLITE_OPEN_READONLY);
  }
  return std::make_unique<detail::SqliteConnection>(FileUri(path, "immutable=1"),
                                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// A file reached through a link another user could have planted is neither
// opened nor made: whatever the engine wrote would land where that user chose.
void RefusePlantedLink(const std::string& path) {
  if (const std::optional<std::string> link = platform::PlantedLinkOn(path)) {
    throw RuntimeError(dberr::kCannotOpen, "The file " + path + " is not opened: it is reached through the symbolic link " +
                                               *link + ", which another user could have planted.");
  }
}

// The file password of an open connection; 3031 when it is wrong or missing.
void CheckPassword(detail::Connection& conn, const std::string& path, const std::optional<std::string>& password) {
  const auto stored = StoredPasswordHash(conn, path);
  if (stored && !stored->empty()) {
    if (!password || !platform::VerifyPasswordRemembered(*password, *stored)) throw DbError(dberr::kNotValidPassword);
  }
}

}  // namespace

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The connection is gone either way; a failed commit was rolled back.
Database::~Database() { ResumeNext("Database.Close", [this] { Close(); }); }

std::shared_ptr<Database> Database::Open(const std::string& path, const OpenOptions& options) {
  if (detail::IsServerUri(path)) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->exclusive = options.exclusive;
    impl->conn = detail::ConnectToServer(path, options.exclusive, options.readOnly, options.busyTimeoutMs);
    CheckPassword(*impl->conn, path, options.password);
    return std::shared_ptr<Database>(new Database(std::move(impl)));
  }
  RefusePlantedLink(path);
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (!fs::exists(status)) throw DbError(dberr::kFileNotFound, path);
  if (!fs::is_regular_file(status)) throw DbError(dberr::kCannotOpen, path);

  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->exclusive = options.exclusive;
  if (options.leaveNoTrace) {
    if (!impl->lock.LockExisting(path + ".lock", platform::FileLock::Mode::Shared)) {
      throw DbError(dberr::kFileInUse, path);
    }
    try {
      impl->conn = OpenLeavingNoTrace(path, options.copyFolder, impl->privateCopy);
    } catch (...) {
      impl->CloseConnection();
      throw;
    }
    sqlite3_busy_timeout(impl->SqliteHandle(), options.busyTimeoutMs);
    CheckPassword(*impl->conn, path, options.password);
    return std::shared_ptr<Database>(new Database(std::move(impl)));
  }
  const auto mode = options.exclusive ? platform::FileLock::Mode::Exclusive : platform::FileLock::Mode::Shared;
  if (!impl->lock.Lock(path + ".lock", mode, /*wait=*/false)) throw DbError(dberr::kFileInUse, path);

  impl->conn = std::make_unique<detail::SqliteConnection>(
      path, options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  sqlite3_busy_timeout(impl->SqliteHandle(), options.busyTimeoutMs);
  impl->takesTurns = !options.readOnly && !options.exclusive;
  impl->turnBound = std::chrono::milliseconds(options.writerTurnMs.value_or(options.busyTimeoutMs));
  CheckPassword(*impl->conn, path, options.password);
  auto db = std::shared_ptr<Database>(new Database(std::move(impl)));
  // Reads take 1 as true as well, so a file another writer keeps busy now (or
  // one opened read-only) is brought over at a later open.
  if (!options.readOnly) {
    db->impl_->Exec(kOverwriteDeletedContent);
    ResumeNext("Database.Open", [&db] { db->KeepTrueAsMinusOne(); });
    if (options.writeAheadLog) UseJournal(*db, *options.writeAheadLog);
  }
  return db;
}

std::shared_ptr<Database> Database::Create(const std::string& path, const FileProperties& properties) {
  if (detail::IsServerUri(path)) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->exclusive = true;
    impl->conn = detail::CreateOnServer(path);
    auto db = std::shared_ptr<Database>(new Database(std::move(impl)));
    db->SetInfo(properties);
    return db;
  }
  RefusePlantedLink(path);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) throw DbError(dberr::kDatabaseExists, path);
  // Owner-only from the first moment, whatever the umask; never through a link.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw DbError(errno == EEXIST ? dberr::kDatabaseExists : dberr::kCannotOpen, path);
  const bool owned = fchmod(fd, 0600) == 0;
  close(fd);
  if (!owned) throw DbError(dberr::kCannotOpen, path);

  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->exclusive = true;
  if (!impl->lock.Lock(path + ".lock", platform::FileLock::Mode::Exclusive, false)) {
    throw DbError(dberr::kFileInUse, path);
  }
  impl->conn = std::make_unique<detail::SqliteConnection>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // A file being made holds nothing to lose yet: its creator's connection
  // skips the flushes (an interrupted installation is found and reported by
  // the installer); every later opener writes with full flushes.
  impl->Exec("PRAGMA synchronous = OFF");
  impl->Exec(kOverwriteDeletedContent);
  auto db = std::shared_ptr<Database>(new Database(std::move(impl)));
  db->ExecuteScript(kCreateInfoTable);
  db->SetInfo(properties);
  if (properties.writeAheadLog) {
    UseJournal(*db, true);
    db->impl_->Exec("PRAGMA synchronous = OFF");  // still the creator's connection
  }
  return db;
}

void Database::SetInfo(const FileProperties& properties) {
  const TransactionLevel level = BeginTrans();
  SetProperty(kTitle, properties.title);
  SetProperty(kSubject, properties.subject);
  SetProperty(kSchemaVersion, properties.schemaVersion);
  SetPassword(properties.password);
  SetProperty(kBooleanTrue, "-1");
  CommitTrans(level);
}

Database::Impl& Database::Live() const {
  if (!impl_ || !impl_->conn) throw DbError(dberr::kObjectInvalid);
  return *impl_;
}

detail::Connection& Database::Conn() const { return *Live().conn; }

void Database::Close() {
  if (!impl_ || !impl_->conn) return;
  Impl& impl = *impl_;
  bool explicitOpen = false;
  for (const auto& level : impl.levels) explicitOpen = explicitOpen || !level.implicit;
  std::optional<RuntimeError> failure;
  if (!impl.levels.empty()) {
    // Cursor writes are final as soon as they are made; a caller's transaction
    // that was never committed is undone.
    if (explicitOpen) {
      impl.RollbackFrom(0);
    } else {
      try {
        impl.CommitFrom(0);
      } catch (const RuntimeError& e) {
        failure = e;
      }
    }
  }
  ResumeNext("Database.Close", [this] { Checkpoint(); });
  impl.CloseConnection();
  impl.levels.clear();
  impl.lock.Unlock();
  if (failure) throw *failure;
}

void Database::Checkpoint() {
  Impl& impl = Live();
  sqlite3* handle = impl.SqliteHandle();
  if (handle == nullptr) return;  // a server keeps no log beside a file
  impl.checkpointAfterCommit = !impl.levels.empty();
  if (impl.checkpointAfterCommit || sqlite3_db_readonly(handle, "main") == 1 || !KeepsWriteAheadLog(*this)) return;
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(handle, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &raw, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(raw);
    // The first column is 1 when a reader kept the checkpoint from finishing.
    if (rc == SQLITE_ROW && sqlite3_column_int(raw, 0) != 0) rc = SQLITE_BUSY;
  }
  sqlite3_finalize(raw);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw detail::ErrorFromSqlite(handle, rc);
}

bool Database::IsOpen() const { return impl_ && impl_->conn != nullptr; }

const std::string& Database::Path() const { return impl_->path; }

bool Database::IsExclusive() const { return impl_->exclusive; }

long long Database::Execute(std::string_view sql, const std::vector<Variant>& params) {
  Impl& impl = Live();
  auto st = impl.conn->Prepare(sql);
  if (st->OnlyReads()) throw DbError(dberr::kSelectInExecute);
  const Impl::StatementTurn turn(impl, st->Writes());
  if (st->Writes()) impl.BeginPendingSavepoints();
  st->BindAll(params);
  while (st->Step()) {
  }
  return impl.conn->Changes();
}

void Database::ExecuteScript(std::string_view sql) {
  Impl& impl = Live();
  const Impl::StatementTurn turn(impl, true);
  impl.BeginPendingSavepoints();
  impl.Exec(std::string(sql));
}

std::unique_ptr<Recordset> Database::OpenRecordset(std::string_view sql, const std::vector<Variant>& params,
                                                   LockMode mode) {
  Live();
  return Recordset::Open(shared_from_this(), sql, params, mode);
}

Variant Database::Lookup(std::string_view sql, const std::vector<Variant>& params) {
  Impl& impl = Live();
  auto st = impl.conn->Prepare(sql);
  const Impl::StatementTurn turn(impl, st->Writes());
  if (st->Writes()) impl.BeginPendingSavepoints();
  st->BindAll(params);
  if (!st->Step()) return Variant::Null();
  return st->Column(0, st->Describe(0).type);
}

long long Database::LastInsertId() const { return Live().conn->LastInsertId(); }

Database::TransactionLevel Database::BeginLevel(bool implicit) {
  Impl& impl = Live();
  const TransactionLevel id = impl.nextLevel++;
  const bool outermost = impl.levels.empty();
  if (outermost) {
    impl.TakeTurn();
    try {
      impl.conn->Begin();
    } catch (...) {
      impl.EndTurn();
      throw;
    }
    ++impl.writeLockSerial;
  }
  impl.levels.push_back({id, implicit, outermost});
  return id;
}

void Database::BeforeWrite() { Live().BeginPendingSavepoints(); }

long long Database::WriteLockSerial() const {
  return IsOpen() && !impl_->levels.empty() ? impl_->writeLockSerial : 0;
}

long long Database::ChangesMade() const { return Live().conn->TotalChanges(); }

Database::TransactionLevel Database::BeginTrans() { return BeginLevel(false); }

void Database::CommitTrans(TransactionLevel level) {
  Impl& impl = Live();
  const std::size_t index = impl.IndexOf(level);
  if (index < impl.levels.size()) impl.CommitFrom(index);
  if (impl.levels.empty() && impl.checkpointAfterCommit) ResumeNext("Database.Checkpoint", [this] { Checkpoint(); });
}

void Database::Rollback(TransactionLevel level) {
  Impl& impl = Live();
  const std::size_t index = impl.IndexOf(level);
  if (index < impl.levels.size()) impl.RollbackFrom(index);
}

bool Database::InTransaction() const { return IsOpen() && !impl_->levels.empty(); }

std::string Database::Property(std::string_view name) const {
  auto st = Live().conn->Prepare("SELECT Value FROM MSysInfo WHERE Name = ?");
  st->BindAll(std::vector<Variant>(1, Variant(std::string(name))));
  if (!st->Step()) return {};
  Variant v = st->Column(0, FieldType::Text);
  return v.IsNull() ? std::string() : v.ToString();
}

void Database::SetProperty(std::string_view name, std::string_view value) {
  Execute(
      "INSERT INTO MSysInfo (Name, Value) VALUES (?, ?) "
      "ON CONFLICT(Name) DO UPDATE SET Value = excluded.Value",
      {Variant(std::string(name)), Variant(std::string(value))});
}

void Database::SetPassword(const std::optional<std::string>& password) {
  SetProperty(kPasswordHash, password ? platform::HashPassword(*password, kPasswordHashIterations) : std::string());
}

void Database::KeepTrueAsMinusOne() {
  if (Property(kBooleanTrue) == "-1") return;
  const TransactionLevel level = BeginTrans();
  try {
    for (const std::string& table : TableNames()) {
      for (const ColumnInfo& column : TableColumns(table)) {
        if (column.type != FieldType::Boolean) continue;
        const std::string name = detail::QuoteName(column.name);
        Execute("UPDATE " + detail::QuoteName(table) + " SET " + name + " = -1 WHERE " + name + " = 1");
      }
    }
    SetProperty(kBooleanTrue, "-1");
    CommitTrans(level);
  } catch (...) {
    Rollback(level);
    throw;
  }
}

std::vector<std::string> Database::TableNames() const { return Live().conn->TableNames(); }

bool Database::TableExists(std::string_view table) const { return Live().conn->TableExists(table); }

std::vector<ColumnInfo> Database::TableColumns(std::string_view table) const {
  return Live().conn->TableColumns(table);
}

bool Database::KeepsSessionLocks() const { return Live().conn->KeepsSessionLocks(); }
bool Database::TakeSessionLock(long long key) { return Live().conn->TakeSessionLock(key); }
bool Database::SessionLockIsFree(long long key) { return Live().conn->SessionLockIsFree(key); }
void Database::ReleaseSessionLock(long long key) { Live().conn->ReleaseSessionLock(key); }

void Database::CompactInto(const std::string& target) {
  if (Live().SqliteHandle() == nullptr) throw DbError(dberr::kCannotOpen, target);
  RefusePlantedLink(target);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) throw DbError(dberr::kDatabaseExists, target);
  Execute("VACUUM INTO ?", {Variant(target)});
  const auto perms = fs::status(impl_->path, ec).permissions();
  // The copy takes the file's mode; never through a link put in its place.
  if (!ec) platform::ChangeFileMode(target, static_cast<unsigned>(perms & fs::perms::mask));
}

void Database::CompactInPlace(const std::string& temp) {
  Impl& impl = Live();
  if (!impl.exclusive) throw DbError(dberr::kFileInUse, impl.path);
  if (impl.SqliteHandle() == nullptr) {
    // A server database is compacted where it stands; the server keeps it whole.
    if (!impl.levels.empty()) impl.RollbackFrom(0);
    impl.Exec("VACUUM FULL");
    impl.CloseConnection();
    return;
  }
  try {
    CompactInto(temp);
    // The copy must be a sound file of ours before it replaces the original.
    sqlite3* check = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &check, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(check);
      throw DbError(dberr::kUnrecognisedFormat, temp);
    }
    const int rc = sqlite3_exec(check, "SELECT COUNT(*) FROM MSysInfo", nullptr, nullptr, nullptr);
    sqlite3_close_v2(check);
    if (rc != SQLITE_OK) throw DbError(dberr::kUnrecognisedFormat, temp);
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
  if (!impl.levels.empty()) impl.RollbackFrom(0);
  ResumeNext("Database.CompactInPlace", [this] { Checkpoint(); });
  impl.CloseConnection();
  // A log left beside the file belongs to the old file: the copy must not
  // replace it while the log could be replayed onto the copy.
  std::error_code walError;
  if (fs::exists(impl.path + "-wal", walError)) {
    fs::remove(temp, walError);
    impl.lock.Unlock();
    throw DbError(dberr::kFileInUse, impl.path);
  }
  const bool replaced = platform::RenameDurably(temp, impl.path);
  impl.lock.Unlock();
  if (!replaced) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw DbError(dberr::kDiskError, impl.path);
  }
}

}  // namespace rudoru21::store
