#pragma once
// Internal to the store: the SQLite connection of a data file.
#include "store/Backend.h"
#include "store/SqliteSupport.h"

namespace rudoru21::store::detail {

class SqliteConnection final : public Connection {
 public:
  // Opens `path` with SQLite's open flags and registers the dialect's
  // functions; raises 3343 for a file that is not SQLite's, 3051 otherwise.
  SqliteConnection(const std::string& path, int flags);
  ~SqliteConnection() override;

  sqlite3* Handle() const { return db_; }

  std::unique_ptr<Query> Prepare(std::string_view sql) override;
  void Exec(const std::string& sql) override;
  long long Changes() override;
  long long TotalChanges() override;
  long long LastInsertId() override;
  std::string RowKey(const std::string& table) override;
  AddedRow AddedRowOf(const std::string& table) override;
  void Begin() override;
  void Commit() override;
  void RollbackAll() override;
  std::vector<std::string> TableNames() override;
  bool TableExists(std::string_view table) override;
  std::vector<ColumnInfo> TableColumns(std::string_view table) override;
  bool KeepsSessionLocks() const override { return false; }
  bool TakeSessionLock(long long) override { return false; }
  bool SessionLockIsFree(long long) override { return false; }
  void ReleaseSessionLock(long long) override {}

 private:
  sqlite3* db_ = nullptr;
  std::unique_ptr<StatementCache> statements_;
};

}  // namespace rudoru21::store::detail
