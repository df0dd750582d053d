#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variant.h"
#include "store/FieldType.h"

namespace rudoru21::store {

namespace detail {
class Connection;
}

class Recordset;

// How a cursor may change its rows.
enum class LockMode {
  ReadOnly,     // no changes
  Optimistic,   // changes are written on Update; the default
  Pessimistic,  // the cursor holds the file's write lock from opening to Close,
                // so that a read, a test and a write cannot interleave with
                // another process (BEGIN IMMEDIATE)
};

// The summary properties and settings of a new data file.
struct FileProperties {
  std::string title;
  std::string subject;
  std::optional<std::string> password;  // nullopt: the file opens without one
  std::string schemaVersion;
  bool writeAheadLog = false;  // see OpenOptions::writeAheadLog
};

// A column of a table, in table order.
struct ColumnInfo {
  std::string name;
  std::string declaredType;
  FieldType type = FieldType::Unknown;
};

// One connection to one data file, the only place the engine meets the storage
// engine: SQLite for a file, or PostgreSQL for a data file kept on a server,
// named by a connection URI ("postgresql://..." or "postgres://...") in place
// of the path; the server's password comes from libpq's password file or
// environment, never from the URI's caller. Every open of a file holds a
// shared lock on the side file "<file>.lock" (on a server: a shared advisory
// lock on the database); an exclusive open holds it exclusively, so that no
// other opener of ours can use the data meanwhile.
//
// The file's metadata lives in the system table MSysInfo(Name, Value): the
// summary properties "Title" and "Subject", "SchemaVersion" and the salted
// hash of the file password ("PasswordHash"). Tables whose names begin with
// "MSys" or "sqlite_" are system tables. Yes/No columns (BOOLEAN) keep true
// as -1, as the desktop database did, so that SQL comparing with -1 or True
// finds them; files that kept 1 are brought to -1 when they are opened.
//
// Members raise RuntimeError with the engine's error numbers (store/DbError.h).
// How long a writer of the engine's own data and work files waits for its
// turn: long enough for the returns of many users to be written before it,
// bounded so that a writer that never ends is reported.
inline constexpr int kEngineWriterTurnMs = 60000;

class Database : public std::enable_shared_from_this<Database> {
 public:
  struct OpenOptions {
    bool exclusive = false;
    std::optional<std::string> password;  // nullopt: none given
    int busyTimeoutMs = 5000;              // how long a statement waits for another writer
    // How long a writer of a file waits for its turn while other openers of
    // ours write it (platform/WriterTurn.h); nullopt: the busy timeout.
    std::optional<int> writerTurnMs;
    bool readOnly = false;                 // no statement of this connection may change the file
    // The journal: a write-ahead log for a file that only this machine
    // opens, or a rollback journal, which a file on a network folder needs (a
    // write-ahead log relies on memory that every opener maps, which network
    // file systems do not share). With the log a commit waits for no flush:
    // what a commit wrote survives a killed process, while a power loss may
    // lose the last commits but never leaves the file unsound; the log is
    // emptied into the file at each Close (and by Checkpoint). With the
    // rollback journal every commit is flushed. A file that keeps the other
    // kind is switched when it is opened without another opener (else it
    // keeps its kind until such an open). nullopt: the file keeps the kind it
    // has.
    std::optional<bool> writeAheadLog;
    // Read-only, and nothing is written beside the file: no side lock file is
    // made (an existing one is locked shared), no log or index of the log
    // appears. A file that keeps a write-ahead log is read as it stands
    // (SQLite's immutable open); one whose log beside it still holds commits
    // is read from a private copy of both, made in `copyFolder` (the system's
    // temporary folder when empty) and removed when the file is closed. For
    // files of earlier years that must stay as they are.
    bool leaveNoTrace = false;
    std::string copyFolder;
  };

  // Opens an existing data file of ours. Raises 3024 when there is no such
  // file, 3045 when another opener holds it exclusively (or it is held at all,
  // for an exclusive open), 3343 when it is not a data file of ours, 3031 when
  // the password is wrong or missing, 3051 when it cannot be opened at all.
  // A read-only connection refuses every write (dberr::kReadOnly).
  static std::shared_ptr<Database> Open(const std::string& path, const OpenOptions& options);
  // Creates a new, empty data file (mode 0600) with its metadata and opens it
  // exclusively, for its creator to fill (without flushes to disk until it is
  // closed). Raises 3204 when the file exists.
  static std::shared_ptr<Database> Create(const std::string& path, const FileProperties& properties);

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Commits the pending writes of open cursors, rolls back an explicit
  // transaction still open, and releases the file. Later calls raise 3420.
  void Close();
  // With a write-ahead log: copies the log into the file and empties it, so
  // that no page the file has superseded (a value since rewritten, such as a
  // secret since enciphered) stays in the log. Does nothing with a rollback
  // journal; inside a transaction it runs when the outermost level commits.
  // Raises 3218 (dberr) when another opener's reading kept the log from
  // being emptied.
  void Checkpoint();
  bool IsOpen() const;
  const std::string& Path() const;
  bool IsExclusive() const;

  // Runs one statement with bound parameters (one per "?") and returns the
  // number of rows it changed. Raises 3142 for a second statement in `sql`.
  long long Execute(std::string_view sql, const std::vector<Variant>& params = {});
  // Runs a script of statements without parameters (schema creation).
  void ExecuteScript(std::string_view sql);
  // Opens a cursor on a SELECT. It is updatable when it reads the columns of a
  // single table; joins, aggregates, DISTINCT and GROUP BY give read-only
  // cursors whatever `mode` says.
  std::unique_ptr<Recordset> OpenRecordset(std::string_view sql, const std::vector<Variant>& params = {},
                                           LockMode mode = LockMode::Optimistic);
  // The first column of the first row, or Null when there is no row.
  Variant Lookup(std::string_view sql, const std::vector<Variant>& params = {});
  // The rowid (auto-number) of the last row added through this connection.
  long long LastInsertId() const;

  // Transactions that a caller holds across statements and that nest: the
  // outermost level is BEGIN IMMEDIATE (the file's write lock is taken at
  // once; on a file, after the writer's turn, waiting up to the turn's bound
  // and raising 3218 past it; a statement that writes outside a transaction
  // takes its turn too), inner levels are savepoints,
  // taken only when something is written inside them (a level that writes
  // nothing costs nothing). Ending a level that an outer rollback has
  // already ended does nothing.
  using TransactionLevel = int;
  TransactionLevel BeginTrans();
  void CommitTrans(TransactionLevel level);
  void Rollback(TransactionLevel level);
  bool InTransaction() const;

  // Metadata of MSysInfo; "" for a missing name.
  std::string Property(std::string_view name) const;
  void SetProperty(std::string_view name, std::string_view value);
  // Stores the salted hash of a new password (nullopt: the file needs none).
  void SetPassword(const std::optional<std::string>& password);

  // The ordinary tables, in creation order (no system tables).
  std::vector<std::string> TableNames() const;
  bool TableExists(std::string_view table) const;
  // Columns in table order; empty for an unknown table.
  std::vector<ColumnInfo> TableColumns(std::string_view table) const;

  // Locks held by this connection until released or until the connection
  // ends, however it ends (a killed process's included), keyed by a 32-bit
  // number such as a return's ID: data on a server keeps them (advisory
  // locks); a file keeps none (KeepsSessionLocks false, Take false).
  bool KeepsSessionLocks() const;
  // False when another connection holds the lock.
  bool TakeSessionLock(long long key);
  // Whether no connection holds the lock now (false when this one does).
  bool SessionLockIsFree(long long key);
  void ReleaseSessionLock(long long key);

  // Writes a compacted copy of the file to `target`, which must not exist.
  void CompactInto(const std::string& target);
  // Compacts the file in place: a compacted copy is written to `temp` (which
  // must not exist) and renamed over the file while the side lock is still
  // held, so that no opener sees the file in between; then the connection is
  // closed. Requires an exclusive open (3045 otherwise). On failure the file
  // is as it was and `temp` is removed.
  void CompactInPlace(const std::string& temp);

  // Property names of MSysInfo.
  static constexpr std::string_view kTitle = "Title";
  static constexpr std::string_view kSubject = "Subject";
  static constexpr std::string_view kSchemaVersion = "SchemaVersion";
  static constexpr std::string_view kPasswordHash = "PasswordHash";
  // "-1" once every BOOLEAN column keeps true as -1 (files written earlier
  // kept 1; Open turns their 1s into -1 and sets it).
  static constexpr std::string_view kBooleanTrue = "BooleanTrue";
  // Work factor of the file password's hash (platform/PasswordHash.h). The
  // password is an access gate checked on every open, not a vault: a moderate
  // count keeps opening quick.
  static constexpr unsigned kPasswordHashIterations = 20000;

 private:
  friend class Recordset;
  struct Impl;
  explicit Database(std::unique_ptr<Impl> impl);
  Impl& Live() const;  // raises 3420 when closed
  // The open connection to the storage engine; raises 3420 when closed.
  detail::Connection& Conn() const;
  TransactionLevel BeginLevel(bool implicit);
  // Takes the savepoints of the open levels that have none yet; called
  // before every statement that writes.
  void BeforeWrite();
  // Which outermost transaction holds the write lock now (0: none); a new
  // number for every BEGIN, so that a cursor can tell whether the rows it read
  // were read under the lock it still holds.
  long long WriteLockSerial() const;
  // Rows this connection has changed since it opened.
  long long ChangesMade() const;
  // Writes the metadata of a new data file.
  void SetInfo(const FileProperties& properties);
  // Turns the 1s of every BOOLEAN column into -1 once (kBooleanTrue).
  void KeepTrueAsMinusOne();

  std::unique_ptr<Impl> impl_;
};

}  // namespace rudoru21::store
