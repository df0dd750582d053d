#include "store/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/PasswordHash.h"
#include "store/DbError.h"
#include "store/DialectFunctions.h"
#include "store/Recordset.h"
#include "store/SqliteSupport.h"
#include "frame/ResumeNext.h"

namespace rudoru21::store {

namespace fs = std::filesystem;
using detail::ErrorFromSqlite;
using detail::Statement;

struct Database::Impl {
  struct Level {
    TransactionLevel id = 0;
    bool implicit = false;  // a cursor's write batch rather than a caller's transaction
    bool begun = false;     // its BEGIN or SAVEPOINT has run
  };

  sqlite3* db = nullptr;
  std::unique_ptr<detail::StatementCache> statements;
  std::string path;
  bool exclusive = false;
  platform::FileLock lock;
  std::vector<Level> levels;
  TransactionLevel nextLevel = 1;
  long long writeLockSerial = 0;
  bool checkpointAfterCommit = false;  // Checkpoint was asked for inside a transaction

  ~Impl() { CloseConnection(); }

  void Connect(sqlite3* handle) {
    db = handle;
    statements = std::make_unique<detail::StatementCache>(handle);
  }

  void CloseConnection() {
    if (statements) statements->Clear();
    statements.reset();
    if (db != nullptr) sqlite3_close_v2(db);
    db = nullptr;
  }

  // Savepoints are taken in level order, so the levels without one are the
  // innermost ones.
  void BeginPendingSavepoints() {
    for (Level& level : levels) {
      if (level.begun) continue;
      Exec("SAVEPOINT " + SavepointName(level.id));
      level.begun = true;
    }
  }

  void Exec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) throw ErrorFromSqlite(db, rc);
  }

  std::size_t IndexOf(TransactionLevel id) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i].id == id) return i;
    }
    return levels.size();
  }

  static std::string SavepointName(TransactionLevel id) { return "rudoru21_level_" + std::to_string(id); }

  // Ends every level from `index` up, keeping their writes.
  void CommitFrom(std::size_t index) {
    if (index == 0) {
      const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        RuntimeError error = ErrorFromSqlite(db, rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        levels.clear();
        throw error;
      }
    } else if (levels[index].begun) {
      Exec("RELEASE " + SavepointName(levels[index].id));
    }
    levels.resize(index);
  }

  // Ends every level from `index` up, undoing their writes. Rows read before
  // are no longer known to be the stored ones (see WriteLockSerial).
  void RollbackFrom(std::size_t index) {
    ++writeLockSerial;
    if (index == 0) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else if (levels[index].begun) {
      const std::string name = SavepointName(levels[index].id);
      Exec("ROLLBACK TO " + name);
      Exec("RELEASE " + name);
    }
    levels.resize(index);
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

std::optional<std::string> StoredPasswordHash(sqlite3* db, const std::string& path) {
  try {
    Statement st(db, "SELECT Value FROM MSysInfo WHERE Name = ?");
    st.Bind(1, Variant(std::string(Database::kPasswordHash)), FieldType::Text);
    if (!st.Step()) return std::nullopt;
    Variant v = st.Column(0, FieldType::Text);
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

sqlite3* OpenConnection(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  if (rc != SQLITE_OK) {
    const long number = ErrorFromSqlite(db, rc).Number();
    sqlite3_close_v2(db);
    throw DbError(number == dberr::kUnrecognisedFormat ? number : dberr::kCannotOpen, path);
  }
  return db;
}

}  // namespace

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The connection is gone either way; a failed commit was rolled back.
Database::~Database() { ResumeNext("Database.Close", [this] { Close(); }); }

std::shared_ptr<Database> Database::Open(const std::string& path, const OpenOptions& options) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (!fs::exists(status)) throw DbError(dberr::kFileNotFound, path);
  if (!fs::is_regular_file(status)) throw DbError(dberr::kCannotOpen, path);

  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->exclusive = options.exclusive;
  const auto mode = options.exclusive ? platform::FileLock::Mode::Exclusive : platform::FileLock::Mode::Shared;
  if (!impl->lock.Lock(path + ".lock", mode, /*wait=*/false)) throw DbError(dberr::kFileInUse, path);

  impl->Connect(OpenConnection(path, options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE));
  sqlite3_busy_timeout(impl->db, options.busyTimeoutMs);
  detail::RegisterDialectFunctions(impl->db);

  const auto stored = StoredPasswordHash(impl->db, path);
  if (stored && !stored->empty()) {
    if (!options.password || !platform::VerifyPasswordRemembered(*options.password, *stored)) throw DbError(dberr::kNotValidPassword);
  }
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
  impl->Connect(OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  detail::RegisterDialectFunctions(impl->db);
  // A file being made holds nothing to lose yet: its creator's connection
  // skips the flushes (an interrupted installation is found and reported by
  // the installer); every later opener writes with full flushes.
  impl->Exec("PRAGMA synchronous = OFF");
  impl->Exec(kOverwriteDeletedContent);
  auto db = std::shared_ptr<Database>(new Database(std::move(impl)));
  const TransactionLevel level = db->BeginTrans();
  db->ExecuteScript(kCreateInfoTable);
  db->SetProperty(kTitle, properties.title);
  db->SetProperty(kSubject, properties.subject);
  db->SetProperty(kSchemaVersion, properties.schemaVersion);
  db->SetPassword(properties.password);
  db->SetProperty(kBooleanTrue, "-1");
  db->CommitTrans(level);
  if (properties.writeAheadLog) {
    UseJournal(*db, true);
    db->impl_->Exec("PRAGMA synchronous = OFF");  // still the creator's connection
  }
  return db;
}

Database::Impl& Database::Live() const {
  if (!impl_ || impl_->db == nullptr) throw DbError(dberr::kObjectInvalid);
  return *impl_;
}

sqlite3* Database::Handle() const { return Live().db; }

void Database::Close() {
  if (!impl_ || impl_->db == nullptr) return;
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
  impl.checkpointAfterCommit = !impl.levels.empty();
  if (impl.checkpointAfterCommit || sqlite3_db_readonly(impl.db, "main") == 1 || !KeepsWriteAheadLog(*this)) return;
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(impl.db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &raw, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(raw);
    // The first column is 1 when a reader kept the checkpoint from finishing.
    if (rc == SQLITE_ROW && sqlite3_column_int(raw, 0) != 0) rc = SQLITE_BUSY;
  }
  sqlite3_finalize(raw);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw ErrorFromSqlite(impl.db, rc);
}

bool Database::IsOpen() const { return impl_ && impl_->db != nullptr; }

const std::string& Database::Path() const { return impl_->path; }

bool Database::IsExclusive() const { return impl_->exclusive; }

long long Database::Execute(std::string_view sql, const std::vector<Variant>& params) {
  Impl& impl = Live();
  Statement st(*impl.statements, sql);
  const bool readOnly = sqlite3_stmt_readonly(st.Handle()) != 0;
  if (sqlite3_column_count(st.Handle()) > 0 && readOnly) throw DbError(dberr::kSelectInExecute);
  if (!readOnly) impl.BeginPendingSavepoints();
  st.BindAll(params);
  while (st.Step()) {
  }
  return sqlite3_changes64(impl.db);
}

void Database::ExecuteScript(std::string_view sql) {
  Impl& impl = Live();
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
  Statement st(*impl.statements, sql);
  if (sqlite3_stmt_readonly(st.Handle()) == 0) impl.BeginPendingSavepoints();
  st.BindAll(params);
  if (!st.Step()) return Variant::Null();
  const char* declared = sqlite3_column_decltype(st.Handle(), 0);
  return st.Column(0, FieldTypeFromDeclared(declared != nullptr ? declared : ""));
}

long long Database::LastInsertId() const { return sqlite3_last_insert_rowid(Live().db); }

Database::TransactionLevel Database::BeginLevel(bool implicit) {
  Impl& impl = Live();
  const TransactionLevel id = impl.nextLevel++;
  const bool outermost = impl.levels.empty();
  if (outermost) {
    impl.Exec("BEGIN IMMEDIATE");
    ++impl.writeLockSerial;
  }
  impl.levels.push_back({id, implicit, outermost});
  return id;
}

detail::StatementCache& Database::Statements() const { return *Live().statements; }

void Database::BeforeWrite() { Live().BeginPendingSavepoints(); }

long long Database::WriteLockSerial() const {
  return IsOpen() && !impl_->levels.empty() ? impl_->writeLockSerial : 0;
}

long long Database::ChangesMade() const { return sqlite3_total_changes64(Live().db); }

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
  Impl& impl = Live();
  Statement st(*impl.statements, "SELECT Value FROM MSysInfo WHERE Name = ?");
  st.Bind(1, Variant(std::string(name)), FieldType::Text);
  if (!st.Step()) return {};
  Variant v = st.Column(0, FieldType::Text);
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

std::vector<std::string> Database::TableNames() const {
  Impl& impl = Live();
  Statement st(*impl.statements,
               "SELECT name FROM sqlite_schema WHERE type = 'table' AND lower(substr(name, 1, 7)) <> 'sqlite_' "
               "AND lower(substr(name, 1, 4)) <> 'msys' ORDER BY rowid");
  std::vector<std::string> names;
  while (st.Step()) names.push_back(st.Column(0, FieldType::Text).ToString());
  return names;
}

bool Database::TableExists(std::string_view table) const {
  Impl& impl = Live();
  Statement st(*impl.statements, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE");
  st.Bind(1, Variant(std::string(table)), FieldType::Text);
  return st.Step();
}

std::vector<ColumnInfo> Database::TableColumns(std::string_view table) const {
  Impl& impl = Live();
  Statement st(*impl.statements, "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid");
  st.Bind(1, Variant(std::string(table)), FieldType::Text);
  std::vector<ColumnInfo> columns;
  while (st.Step()) {
    ColumnInfo c;
    c.name = st.Column(0, FieldType::Text).ToString();
    c.declaredType = st.Column(1, FieldType::Text).IsNull() ? std::string() : st.Column(1, FieldType::Text).ToString();
    const bool key = st.Column(2, FieldType::Long).ToLong() == 1;
    c.type = FieldTypeFromDeclared(c.declaredType, key);
    columns.push_back(std::move(c));
  }
  return columns;
}

void Database::CompactInto(const std::string& target) {
  Live();
  std::error_code ec;
  if (fs::exists(target, ec)) throw DbError(dberr::kDatabaseExists, target);
  Execute("VACUUM INTO ?", {Variant(target)});
  const auto perms = fs::status(impl_->path, ec).permissions();
  if (!ec) fs::permissions(target, perms, fs::perm_options::replace, ec);
}

void Database::CompactInPlace(const std::string& temp) {
  Impl& impl = Live();
  if (!impl.exclusive) throw DbError(dberr::kFileInUse, impl.path);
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
