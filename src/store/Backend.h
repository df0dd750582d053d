#pragma once
// Internal to the store: what Database and Recordset need of a storage
// engine. One Connection per open data file; SQLite for files
// (SqliteBackend.h), PostgreSQL for a server database (PgBackend.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variant.h"
#include "store/CursorLayout.h"
#include "store/Database.h"
#include "store/FieldType.h"

namespace rudoru21::store::detail {

// A column of a statement's result.
struct ResultColumn {
  std::string name;
  FieldType type = FieldType::Unknown;
  std::string table;     // the table it reads; empty for an expression
  std::string column;    // that table's column
  bool autoKey = false;  // the table's auto-number key
};

// One statement of a connection. Parameters are bound before the first Step,
// which runs it; the result's columns are known after that Step.
class Query {
 public:
  virtual ~Query() = default;
  // Binds parameters 1..n; raises 3061 when their number differs from the
  // statement's "?"s.
  virtual void BindAll(const std::vector<Variant>& params) = 0;
  // Binds values[i] for every i that `chosen` marks, in order, as
  // parameters 1..n. The values stay where they are, unchanged, until the
  // query ends (their texts need not be copied).
  virtual void BindChosen(const std::vector<Variant>& values, const std::vector<bool>& chosen) {
    std::vector<Variant> params;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (chosen[i]) params.push_back(values[i]);
    }
    BindAll(params);
  }
  // One step: true when a row is ready, false when done.
  virtual bool Step() = 0;
  virtual int ColumnCount() const = 0;
  virtual ResultColumn Describe(int index) const = 0;
  // The column's value by its value rule (see FieldType).
  virtual Variant Column(int index, FieldType type) const = 0;
  // The column as a row key (Recordset's hidden key column).
  virtual long long Key(int index) const = 0;
  // A statement that may change the data (anything but a plain query).
  virtual bool Writes() const = 0;
  // A query that returns rows and changes nothing (refused by Execute).
  virtual bool OnlyReads() const = 0;
  // The compiled form that ran, after the first Step (see QueryStamp).
  virtual QueryStamp Stamp() const = 0;
  // Makes a query that has run ready to be bound and run again.
  virtual void Reset() = 0;
};

// What a cursor that added a row knows of the columns it did not set.
enum class AddedRow {
  // Each is Null but the auto-number key, which is the row's key: the table
  // has no default, no computed column and no trigger.
  Unset,
  // INSERT ... RETURNING gives them as the table keeps them.
  Returned,
  // They are read back by the row's key (a trigger may change the row after
  // the INSERT has returned it).
  ReadBack,
};

class Connection {
 public:
  virtual ~Connection() = default;
  // Raises the mapped engine error; 3142 for a second statement in `sql`.
  virtual std::unique_ptr<Query> Prepare(std::string_view sql) = 0;
  // Runs statements without parameters (a schema script, SAVEPOINT ...).
  virtual void Exec(const std::string& sql) = 0;
  // Rows changed by the last statement that wrote, and since the connection opened.
  virtual long long Changes() = 0;
  virtual long long TotalChanges() = 0;
  // The key of the last row added through this connection.
  virtual long long LastInsertId() = 0;
  // The column that names one row of `table` for an updatable cursor; empty
  // when the table has none (a view).
  virtual std::string RowKey(const std::string& table) = 0;
  // How a cursor learns the columns it did not set of a row it adds to `table`.
  virtual AddedRow AddedRowOf(const std::string& table) = 0;
  // The outermost transaction level: takes the data's write lock (waiting up
  // to the busy timeout; 3218 after it), so that writers of the data never
  // interleave on either engine.
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void RollbackAll() = 0;  // never raises
  virtual std::vector<std::string> TableNames() = 0;
  virtual bool TableExists(std::string_view table) = 0;
  virtual std::vector<ColumnInfo> TableColumns(std::string_view table) = 0;
  // Locks that the connection holds until it releases them or ends, however
  // it ends (Database::TakeSessionLock); a file has none.
  virtual bool KeepsSessionLocks() const = 0;
  virtual bool TakeSessionLock(long long key) = 0;
  virtual bool SessionLockIsFree(long long key) = 0;
  virtual void ReleaseSessionLock(long long key) = 0;

  // What cursors learnt of their SQL texts on this connection.
  CursorPlans& Plans() { return plans_; }

 protected:
  // The plans hold queries of the connection: they go before it closes.
  void ForgetPlans() { plans_ = CursorPlans(); }

 private:
  CursorPlans plans_;
};

}  // namespace rudoru21::store::detail
