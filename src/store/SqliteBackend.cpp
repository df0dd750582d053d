#include "store/SqliteBackend.h"

#include "store/DbError.h"
#include "store/DialectFunctions.h"
#include "store/SqlLexer.h"

namespace rudoru21::store::detail {

namespace {

bool IsRowidKey(sqlite3* db, const char* database, const char* table, const char* column) {
  const char* type = nullptr;
  int notNull = 0, primaryKey = 0, autoIncrement = 0;
  if (sqlite3_table_column_metadata(db, database, table, column, &type, nullptr, &notNull, &primaryKey,
                                    &autoIncrement) != SQLITE_OK) {
    return false;
  }
  return primaryKey != 0 && type != nullptr && EqualsNoCase(type, "INTEGER");
}

class SqliteQuery final : public Query {
 public:
  SqliteQuery(StatementCache& cache, std::string_view sql) : st_(cache, sql) {}

  void BindAll(const std::vector<Variant>& params) override { st_.BindAll(params); }
  void BindChosen(const std::vector<Variant>& values, const std::vector<bool>& chosen) override {
    st_.BindChosen(values, chosen);
  }
  bool Step() override { return st_.Step(); }
  int ColumnCount() const override { return st_.ColumnCount(); }

  ResultColumn Describe(int index) const override {
    sqlite3_stmt* s = st_.Handle();
    ResultColumn c;
    c.name = sqlite3_column_name(s, index);
    const char* declared = sqlite3_column_decltype(s, index);
    const char* origin = sqlite3_column_table_name(s, index);
    const char* column = sqlite3_column_origin_name(s, index);
    // Only a column declared INTEGER can be the rowid's alias: the schema is
    // asked about no other.
    c.autoKey = origin != nullptr && column != nullptr && declared != nullptr && EqualsNoCase(declared, "INTEGER") &&
                IsRowidKey(sqlite3_db_handle(s), sqlite3_column_database_name(s, index), origin, column);
    c.type = FieldTypeFromDeclared(declared != nullptr ? declared : "", c.autoKey);
    if (origin != nullptr && column != nullptr) {
      c.table = origin;
      c.column = column;
    }
    return c;
  }

  Variant Column(int index, FieldType type) const override { return st_.Column(index, type); }
  long long Key(int index) const override { return sqlite3_column_int64(st_.Handle(), index); }
  bool Writes() const override { return sqlite3_stmt_readonly(st_.Handle()) == 0; }
  bool OnlyReads() const override { return !Writes() && st_.ColumnCount() > 0; }
  QueryStamp Stamp() const override { return {st_.Serial(), st_.Recompiles()}; }
  void Reset() override { st_.Reset(); }

 private:
  Statement st_;
};

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, int flags) {
  // A connection serves one thread at a time: SQLite need not lock it on
  // every call.
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const long number = ErrorFromSqlite(db_, rc).Number();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw DbError(number == dberr::kUnrecognisedFormat ? number : dberr::kCannotOpen, path);
  }
  statements_ = std::make_unique<StatementCache>(db_);
  RegisterDialectFunctions(db_);
}

SqliteConnection::~SqliteConnection() {
  ForgetPlans();
  statements_.reset();
  sqlite3_close_v2(db_);
}

std::unique_ptr<Query> SqliteConnection::Prepare(std::string_view sql) {
  return std::make_unique<SqliteQuery>(*statements_, sql);
}

void SqliteConnection::Exec(const std::string& sql) {
  // The transaction's own statements are kept compiled for the next time.
  const bool transactionStatement = sql.starts_with("SAVEPOINT ") || sql.starts_with("RELEASE ") ||
                                    sql.starts_with("ROLLBACK TO ") || sql == "BEGIN IMMEDIATE";
  if (transactionStatement && sql.find(';') == std::string::npos) {
    Statement st(*statements_, sql);
    while (st.Step()) {
    }
    return;
  }
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  sqlite3_free(message);
  if (rc != SQLITE_OK) throw ErrorFromSqlite(db_, rc);
}

long long SqliteConnection::Changes() { return sqlite3_changes64(db_); }
long long SqliteConnection::TotalChanges() { return sqlite3_total_changes64(db_); }
long long SqliteConnection::LastInsertId() { return sqlite3_last_insert_rowid(db_); }
std::string SqliteConnection::RowKey(const std::string&) { return "rowid"; }

AddedRow SqliteConnection::AddedRowOf(const std::string& table) {
  {
    Statement triggers(*statements_,
                       "SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE "
                       "UNION ALL SELECT 1 FROM sqlite_temp_schema WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE");
    triggers.Bind(1, Variant(table), FieldType::Text);
    if (triggers.Step()) return AddedRow::ReadBack;
  }
  // A column left out of an INSERT holds its default or its computed value;
  // without either it is Null, or the row's key for the rowid's alias.
  Statement filled(*statements_,
                   "SELECT 1 FROM pragma_table_xinfo(?1) WHERE dflt_value IS NOT NULL OR hidden <> 0");
  filled.Bind(1, Variant(table), FieldType::Text);
  return filled.Step() ? AddedRow::Returned : AddedRow::Unset;
}

void SqliteConnection::Begin() { Exec("BEGIN IMMEDIATE"); }

void SqliteConnection::Commit() {
  const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    RuntimeError error = ErrorFromSqlite(db_, rc);
    RollbackAll();
    throw error;
  }
}

void SqliteConnection::RollbackAll() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

std::vector<std::string> SqliteConnection::TableNames() {
  Statement st(*statements_,
               "SELECT name FROM sqlite_schema WHERE type = 'table' AND lower(substr(name, 1, 7)) <> 'sqlite_' "
               "AND lower(substr(name, 1, 4)) <> 'msys' ORDER BY rowid");
  std::vector<std::string> names;
  while (st.Step()) names.push_back(st.Column(0, FieldType::Text).ToString());
  return names;
}

bool SqliteConnection::TableExists(std::string_view table) {
  Statement st(*statements_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE");
  st.Bind(1, Variant(std::string(table)), FieldType::Text);
  return st.Step();
}

std::vector<ColumnInfo> SqliteConnection::TableColumns(std::string_view table) {
  Statement st(*statements_, "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid");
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

}  // namespace rudoru21::store::detail
