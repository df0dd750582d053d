#include "store/PgBackend.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "core/Currency.h"
#include "core/Date.h"
#include "store/DbError.h"
#include "store/PgDialect.h"
#include "store/SqlLexer.h"
#include "store/SqliteSupport.h"

namespace rudoru21::store::detail {

namespace {

// Advisory lock keys of the data: (class, object) pairs of the two-key form.
constexpr int kLockClass = 0x52443231;  // "RD21"
constexpr int kOpenLock = 1;            // shared by every opener, exclusive for an exclusive open
constexpr int kWriteLock = 2;           // held by the outermost transaction level
constexpr int kClaimLockClass = kLockClass + 1;  // session locks, keyed by the caller (a return's ID)

// Result type OIDs of the server's built-in types.
enum : Oid {
  kBool = 16,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kFloat4 = 700,
  kFloat8 = 701,
  kNumeric = 1700,
};

struct DomainName {
  std::string_view declared;  // the store's type name
  std::string_view domain;    // the server's domain
  std::string_view base;      // what the domain holds
};
// Every value rule of the store (store/FieldType.h) as a domain, so that a
// column's declared type reads back as the store's name.
constexpr DomainName kDomains[] = {
    {"LONG", "rd_long", "bigint"},          {"INTEGER", "rd_integer", "bigint"},
    {"CURRENCY", "rd_currency", "numeric(19,4)"}, {"DATETIME", "rd_datetime", "timestamp"},
    {"BOOLEAN", "rd_boolean", "smallint"},  {"NZTEXT", "rd_nztext", "text"},
    {"DOUBLE", "rd_double", "double precision"},
};

constexpr std::string_view kHiddenKey = "rowid";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string DeclaredFromServer(const std::string& typeName, bool identity) {
  if (identity) return "INTEGER";
  for (const DomainName& d : kDomains) {
    if (typeName == d.domain) return std::string(d.declared);
  }
  if (typeName == "text") return "TEXT";
  return typeName;
}

long NumberForState(std::string_view state) {
  if (state == "23505") return dberr::kDuplicateKey;
  if (state.substr(0, 2) == "23") return dberr::kConstraint;
  if (state == "42P01") return dberr::kTableNotFound;
  if (state == "42703") return dberr::kTooFewParameters;
  if (state == "42601") return dberr::kSyntax;
  if (state == "55P03" || state == "40P01" || state == "40001" || state == "57014") return dberr::kLocked;
  if (state == "25006") return dberr::kReadOnly;
  if (state.substr(0, 2) == "22") return dberr::kConversion;
  if (state == "53100") return dberr::kDiskFull;
  if (state.substr(0, 2) == "08" || state.substr(0, 2) == "53" || state.substr(0, 2) == "58" ||
      state.substr(0, 3) == "57P") {
    return dberr::kDiskError;
  }
  return dberr::kGeneric;
}

RuntimeError ErrorFromResult(PGconn* pg, const PGresult* res) {
  const char* state = res != nullptr ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
  const char* primary = res != nullptr ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  std::string message = primary != nullptr ? primary : PQerrorMessage(pg);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  const long number = state != nullptr ? NumberForState(state) : dberr::kDiskError;
  switch (number) {
    case dberr::kLocked:
    case dberr::kDuplicateKey: return DbError(number, message);
    default: return RuntimeError(number, message);
  }
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

bool Succeeded(const PGresult* res) {
  const auto status = PQresultStatus(res);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// The statement that takes the data's write lock, held to the end of the
// transaction.
const char* TakeWriteLockSql() {
  static const std::string sql =
      "SELECT pg_advisory_xact_lock(" + std::to_string(kLockClass) + ", " + std::to_string(kWriteLock) + ")";
  return sql.c_str();
}

// One statement of a pipeline, with its bound values (none when null).
struct PipelineStep {
  const char* sql;
  const std::vector<const char*>* values = nullptr;
};

// The result of a step that never reached the server: the connection's error.
Result ConnectionFailure(PGconn* pg) { return Result(PQmakeEmptyPGresult(pg, PGRES_FATAL_ERROR), &PQclear); }

// The next result of a pipeline's step, the step's remaining results read
// and dropped.
Result NextStepResult(PGconn* pg) {
  Result first(PQgetResult(pg), &PQclear);
  if (!first) return ConnectionFailure(pg);
  while (PGresult* rest = PQgetResult(pg)) PQclear(rest);
  return first;
}

// Sends the steps in one round trip (the client library's pipeline mode) and
// gives back one result per step, in order. After a step that fails the
// server runs none of the rest (their results are PGRES_PIPELINE_ABORTED); a
// transaction open before it is left failed, as after any failed statement.
std::vector<Result> RunPipeline(PGconn* pg, std::initializer_list<PipelineStep> steps) {
  std::vector<Result> results;
  results.reserve(steps.size());
  if (PQenterPipelineMode(pg) != 1) {
    while (results.size() < steps.size()) results.push_back(ConnectionFailure(pg));
    return results;
  }
  std::size_t sent = 0;
  for (const PipelineStep& step : steps) {
    const int count = step.values != nullptr ? static_cast<int>(step.values->size()) : 0;
    const char* const* values = step.values != nullptr ? step.values->data() : nullptr;
    if (PQsendQueryParams(pg, step.sql, count, nullptr, values, nullptr, nullptr, 0) != 1) break;
    ++sent;
  }
  const bool synced = PQpipelineSync(pg) == 1;
  for (std::size_t i = 0; i < sent; ++i) results.push_back(NextStepResult(pg));
  while (synced) {
    Result res(PQgetResult(pg), &PQclear);
    if (!res || PQresultStatus(res.get()) == PGRES_PIPELINE_SYNC) break;
  }
  PQexitPipelineMode(pg);
  while (results.size() < steps.size()) results.push_back(ConnectionFailure(pg));
  return results;
}

Variant WholeNumber(long long v) {
  if (v >= std::numeric_limits<Long>::min() && v <= std::numeric_limits<Long>::max()) return Variant(static_cast<Long>(v));
  return Variant(static_cast<double>(v));
}

// A number the server wrote as text: whole numbers as Long (or Double beyond),
// others as Double.
Variant NumberFromText(const std::string& text) {
  char* end = nullptr;
  const long long whole = std::strtoll(text.c_str(), &end, 10);
  if (end != nullptr && *end == '\0' && !text.empty()) return WholeNumber(whole);
  const double d = std::strtod(text.c_str(), &end);
  if (d == std::nearbyint(d) && std::fabs(d) < 9.0e15) return WholeNumber(static_cast<long long>(d));
  return Variant(d);
}

bool IsNumericType(Oid type) {
  return type == kInt2 || type == kInt4 || type == kInt8 || type == kNumeric || type == kFloat4 || type == kFloat8;
}

Variant ReadWhole(const std::string& text, Oid type, bool sixteenBit) {
  if (type == kBool) return Variant(static_cast<Long>(text == "t" ? -1 : 0));
  if (!IsNumericType(type)) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || text.empty()) return Variant(text);
    return WholeNumber(v);
  }
  const double d = std::nearbyint(std::strtod(text.c_str(), nullptr));
  if (d < std::numeric_limits<Long>::min() || d > std::numeric_limits<Long>::max()) return Variant(d);
  const auto v = static_cast<Long>(d);
  if (sixteenBit && v >= std::numeric_limits<Integer>::min() && v <= std::numeric_limits<Integer>::max()) {
    return Variant(static_cast<Integer>(v));
  }
  return Variant(v);
}

Variant ValueFromText(const std::string& text, Oid type, FieldType rule) {
  switch (rule) {
    case FieldType::Long: return ReadWhole(text, type, false);
    case FieldType::Integer: return ReadWhole(text, type, true);
    case FieldType::Currency:
      try {
        return Variant(Currency::Parse(text));
      } catch (const RuntimeError&) {
        return Variant(text);
      }
    case FieldType::DateTime:
      if (auto date = Date::Parse(text)) return Variant(*date);
      return Variant(text);
    case FieldType::Boolean:
      if (type == kBool) return Variant(text == "t");
      if (IsNumericType(type)) return Variant(std::strtod(text.c_str(), nullptr) != 0);
      return Variant(text);
    case FieldType::Text:
    case FieldType::NzText: return Variant(text);
    case FieldType::Double:
      if (IsNumericType(type)) return Variant(std::strtod(text.c_str(), nullptr));
      return Variant(text);
    case FieldType::Unknown: break;
  }
  if (type == kBool) return Variant(static_cast<Long>(text == "t" ? 1 : 0));
  if (IsNumericType(type)) return NumberFromText(text);
  return Variant(text);
}

// The text a bound value is sent as; nullopt for Null. The server infers the
// parameter's type from where it stands.
std::optional<std::string> ParameterText(const Variant& value) {
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null: return std::nullopt;
    case VarType::Integer:
    case VarType::Long: return std::to_string(value.ToLong());
    case VarType::Boolean: return std::string(value.ToBool() ? "-1" : "0");
    case VarType::Double: {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.17g", value.ToDouble());
      return std::string(buffer);
    }
    case VarType::Currency: return value.ToCurrency().ToString();
    case VarType::Date: {
      const Date d = value.ToDate();
      if (d.IsZero()) return std::nullopt;
      return d.ToIso();
    }
    case VarType::String: return *value.IfString();
  }
  return std::nullopt;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// Whether a statement may change the data: anything but a query. A WITH
// query counts as a change when it holds an INSERT, UPDATE or DELETE.
bool StatementWrites(std::string_view sql) {
  const std::vector<SqlToken> tokens = LexSql(sql);
  const SqlToken* first = nullptr;
  for (const SqlToken& t : tokens) {
    if (!t.IsBlank() && !t.IsSymbol("(")) {
      first = &t;
      break;
    }
  }
  if (first == nullptr) return false;
  if (first->IsWord("SELECT") || first->IsWord("VALUES") || first->IsWord("SHOW")) return false;
  if (!first->IsWord("WITH")) return true;
  for (const SqlToken& t : tokens) {
    if (t.IsWord("INSERT") || t.IsWord("UPDATE") || t.IsWord("DELETE")) return true;
  }
  return false;
}

// Whether SQL may change a table's columns (the cached metadata is read again).
bool ChangesSchema(std::string_view sql) {
  for (const SqlToken& t : LexSql(sql)) {
    if (t.IsWord("CREATE") || t.IsWord("ALTER") || t.IsWord("DROP")) return true;
  }
  return false;
}

}  // namespace

bool IsServerUri(std::string_view path) {
  return StartsWithNoCase(path, "postgresql://") || StartsWithNoCase(path, "postgres://");
}

std::string UriForMessages(std::string_view uri) {
  const std::size_t scheme = uri.find("://");
  if (scheme == std::string_view::npos) return std::string(uri);
  const std::size_t authorityEnd = uri.find_first_of("/?", scheme + 3);
  const std::string_view authority = uri.substr(scheme + 3, authorityEnd - (scheme + 3));
  const std::size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(uri);
  const std::size_t colon = authority.substr(0, at).find(':');
  if (colon == std::string_view::npos) return std::string(uri);
  std::string out(uri.substr(0, scheme + 3));
  out += authority.substr(0, colon);
  out += ":***";
  out += authority.substr(at);
  if (authorityEnd != std::string_view::npos) out += uri.substr(authorityEnd);
  return out;
}

bool UriCarriesPassword(std::string_view uri) {
  if (UriForMessages(uri) != uri) return true;
  const std::size_t query = uri.find('?');
  return query != std::string_view::npos && (uri.find("password=", query) != std::string_view::npos);
}

namespace {

// The digits of "?NNN" (a token right after the "?").
bool IsParameterNumber(const SqlToken& t) {
  return t.kind == SqlToken::Kind::Number && t.text.size() <= 3 &&
         t.text.find_first_not_of("0123456789") == std::string_view::npos && t.text != "0";
}

}  // namespace

std::string ServerSql(std::string_view sql, int* parameterCount) {
  std::string out;
  out.reserve(sql.size() + 8);
  int count = 0;
  const std::vector<SqlToken> tokens = LexSql(sql);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const SqlToken& t = tokens[i];
    if (t.IsSymbol("?") && i + 1 < tokens.size() && IsParameterNumber(tokens[i + 1])) {
      // "?NNN" names parameter NNN, as on a file.
      const int number = std::stoi(std::string(tokens[++i].text));
      out += '$' + std::to_string(number);
      count = std::max(count, number);
    } else if (t.IsSymbol("?")) {
      out += '$' + std::to_string(++count);
    } else if (t.kind == SqlToken::Kind::QuotedText || t.kind == SqlToken::Kind::QuotedName) {
      std::string name(t.text.substr(1, t.text.size() - 2));
      if (t.kind == SqlToken::Kind::QuotedText) {
        // "" inside a quoted name is one quote.
        std::string unquoted;
        for (std::size_t i = 0; i < name.size(); ++i) {
          unquoted += name[i];
          if (name[i] == '"' && i + 1 < name.size() && name[i + 1] == '"') ++i;
        }
        name = unquoted;
      }
      out += QuoteName(Lower(name));
    } else {
      out += t.text;
    }
  }
  if (parameterCount != nullptr) *parameterCount = count;
  return out;
}

namespace {

// One column definition of CREATE TABLE, for the server.
struct ColumnDefinition {
  std::string text;
  bool identity = false;
};

ColumnDefinition ServerColumn(const std::vector<const SqlToken*>& tokens) {
  ColumnDefinition def;
  if (tokens.empty()) return def;
  const SqlToken& first = *tokens[0];
  const bool constraint = first.IsWord("PRIMARY") || first.IsWord("UNIQUE") || first.IsWord("CHECK") ||
                          first.IsWord("FOREIGN") || first.IsWord("CONSTRAINT");
  auto join = [&](std::size_t from) {
    std::string s;
    for (std::size_t i = from; i < tokens.size(); ++i) {
      // SQLite's case-blind collation: names compare as written on the server.
      if (tokens[i]->IsWord("COLLATE") && i + 1 < tokens.size() && tokens[i + 1]->IsWord("NOCASE")) {
        ++i;
        continue;
      }
      s += ' ';
      s += tokens[i]->text;
    }
    return s;
  };
  if (constraint || tokens.size() < 2 || tokens[1]->kind != SqlToken::Kind::Word) {
    def.text = join(0);
    return def;
  }
  bool primary = false;
  for (const SqlToken* t : tokens) primary = primary || t->IsWord("PRIMARY");
  std::string name(first.text);
  const SqlToken& type = *tokens[1];
  if (type.IsWord("INTEGER") && primary) {
    def.identity = true;
    def.text = name + " bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    return def;
  }
  std::string serverType(type.text);
  for (const DomainName& d : kDomains) {
    if (type.IsWord(d.declared)) serverType = d.domain;
  }
  def.text = name + " " + serverType + join(2);
  return def;
}

}  // namespace

std::string ServerSchemaScript(std::string_view script) {
  const std::string sql = ServerSql(script);
  const std::vector<SqlToken> all = LexSql(sql);
  std::vector<const SqlToken*> tokens;
  for (const SqlToken& t : all) {
    if (!t.IsBlank()) tokens.push_back(&t);
  }
  std::string out;
  std::size_t i = 0;
  while (i < tokens.size()) {
    const bool createTable = tokens[i]->IsWord("CREATE") && i + 2 < tokens.size() && tokens[i + 1]->IsWord("TABLE");
    if (!createTable) {
      out += tokens[i]->text;
      out += tokens[i]->IsSymbol(";") ? "\n" : " ";
      ++i;
      continue;
    }
    // CREATE TABLE name ( column, ... )
    std::size_t j = i + 2;
    std::string head = "CREATE TABLE";
    while (j < tokens.size() && !tokens[j]->IsSymbol("(")) head += " " + std::string(tokens[j++]->text);
    ++j;
    std::vector<std::string> columns;
    bool identity = false;
    std::vector<const SqlToken*> current;
    int depth = 0;
    for (; j < tokens.size(); ++j) {
      const SqlToken& t = *tokens[j];
      if (depth == 0 && (t.IsSymbol(",") || t.IsSymbol(")"))) {
        ColumnDefinition def = ServerColumn(current);
        identity = identity || def.identity;
        columns.push_back(def.text);
        current.clear();
        if (t.IsSymbol(")")) break;
        continue;
      }
      if (t.IsSymbol("(")) ++depth;
      if (t.IsSymbol(")")) --depth;
      current.push_back(&t);
    }
    if (!identity) columns.push_back(std::string(kHiddenKey) + " bigint GENERATED BY DEFAULT AS IDENTITY UNIQUE");
    out += head + " (";
    for (std::size_t k = 0; k < columns.size(); ++k) out += (k == 0 ? "\n  " : ",\n  ") + columns[k];
    out += "\n)";
    i = j + 1;
  }
  return out;
}

namespace {

class PgConnection;

// A column of a table as the server keeps it.
struct ServerColumnInfo {
  int number = 0;  // the server's attnum
  std::string table;
  std::string name;
  std::string declared;
  bool identity = false;
};

class PgQuery final : public Query {
 public:
  PgQuery(PgConnection& conn, std::string_view sql);

  void BindAll(const std::vector<Variant>& params) override;
  bool Step() override;
  int ColumnCount() const override { return static_cast<int>(visible_.size()); }
  ResultColumn Describe(int index) const override;
  Variant Column(int index, FieldType type) const override;
  long long Key(int index) const override {
    return std::strtoll(PQgetvalue(result_.get(), row_, visible_[static_cast<std::size_t>(index)]), nullptr, 10);
  }
  bool Writes() const override { return writes_; }
  bool OnlyReads() const override { return !writes_; }
  QueryStamp Stamp() const override;
  void Reset() override {
    result_.reset();
    visible_.clear();
    row_ = -1;
  }

 private:
  void Run();

  PgConnection& conn_;
  std::string sql_;
  int parameterCount_ = 0;
  bool writes_ = false;
  std::vector<std::optional<std::string>> params_;
  Result result_{nullptr, &PQclear};
  std::vector<int> visible_;  // result columns shown, without the hidden key
  int row_ = -1;
};

class PgConnection final : public Connection {
 public:
  PgConnection(const std::string& uri, int busyTimeoutMs) : uri_(uri) {
    if (UriCarriesPassword(uri)) {
      throw RuntimeError(dberr::kCannotOpen, "The server's password belongs in the password file or PGPASSWORD, "
                                             "not in the data path: " + UriForMessages(uri));
    }
    pg_ = PQconnectdb(uri.c_str());
    if (pg_ == nullptr) throw DbError(dberr::kCannotOpen, UriForMessages(uri));
    if (PQstatus(pg_) != CONNECTION_OK) {
      const std::string message = PQerrorMessage(pg_);
      PQfinish(pg_);
      pg_ = nullptr;
      if (message.find("does not exist") != std::string::npos && message.find("database") != std::string::npos) {
        throw DbError(dberr::kFileNotFound, UriForMessages(uri));
      }
      if (message.find("password") != std::string::npos || message.find("authentication") != std::string::npos) {
        throw DbError(dberr::kNotValidPassword);
      }
      throw RuntimeError(dberr::kCannotOpen, "Cannot reach the server of " + UriForMessages(uri) + ": " + message);
    }
    Raw("SET client_min_messages = warning; SET DateStyle = ISO; SET lock_timeout = " +
         std::to_string(std::max(busyTimeoutMs, 1)));
  }
  // The server drops the connection's locks when its session ends, which it
  // notices a moment after the connection closes: they are given back first,
  // so that the next opener finds them free.
  ~PgConnection() override {
    ForgetPlans();
    if (pg_ == nullptr) return;
    if (PQstatus(pg_) == CONNECTION_OK) PQclear(PQexec(pg_, "SELECT pg_advisory_unlock_all()"));
    PQfinish(pg_);
  }

  PGconn* Handle() const { return pg_; }

  std::unique_ptr<Query> Prepare(std::string_view sql) override { return std::make_unique<PgQuery>(*this, sql); }

  // A script written for the file engine (schema scripts, savepoints).
  void Exec(const std::string& sql) override {
    Raw(ServerSchemaScript(sql));
    if (ChangesSchema(sql)) ForgetTables();
  }

  // SQL written for the server, run as it stands.
  void Raw(const std::string& sql) {
    Result res(PQexec(pg_, sql.c_str()), &PQclear);
    if (!Succeeded(res.get())) throw ErrorFromResult(pg_, res.get());
  }

  // Runs one statement with its parameters, in one round trip. Inside a
  // transaction a failing statement is undone alone (the server would
  // otherwise end the whole transaction): it runs between a savepoint and its
  // release. Outside one, a statement that writes takes the write lock for a
  // transaction of its own, as every writer of the data does.
  Result Run(const std::string& sql, const std::vector<std::optional<std::string>>& params, bool writes) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    const PipelineStep statement{sql.c_str(), &values};
    const bool inTransaction = PQtransactionStatus(pg_) == PQTRANS_INTRANS;
    if (!inTransaction && !writes) {
      Result res(PQexecParams(pg_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                              nullptr, 0),
                 &PQclear);
      if (!Succeeded(res.get())) throw ErrorFromResult(pg_, res.get());
      return res;
    }
    if (!inTransaction) {
      std::vector<Result> results = RunPipeline(pg_, {{"BEGIN"}, {TakeWriteLockSql()}, statement, {"COMMIT"}});
      ThrowUnlessBegun(results);
      Result& res = results[2];
      if (!Succeeded(res.get())) {
        RuntimeError error = ErrorFromResult(pg_, res.get());
        RollbackAll();
        throw error;
      }
      Count(res.get());
      ThrowUnlessCommitted(results[3].get());
      return std::move(res);
    }
    std::vector<Result> results = RunPipeline(
        pg_, {{"SAVEPOINT rudoru21_statement"}, statement, {"RELEASE SAVEPOINT rudoru21_statement"}});
    if (!Succeeded(results[0].get())) throw ErrorFromResult(pg_, results[0].get());
    Result& res = results[1];
    if (!Succeeded(res.get())) {
      RuntimeError error = ErrorFromResult(pg_, res.get());
      Raw("ROLLBACK TO SAVEPOINT rudoru21_statement; RELEASE SAVEPOINT rudoru21_statement");
      throw error;
    }
    if (!Succeeded(results[2].get())) throw ErrorFromResult(pg_, results[2].get());
    if (writes) Count(res.get());
    return std::move(res);
  }

  long long Changes() override { return changes_; }
  long long TotalChanges() override { return totalChanges_; }

  long long LastInsertId() override {
    if (!inserted_) return 0;
    Result res = Run("SELECT lastval()", {}, false);
    return std::strtoll(PQgetvalue(res.get(), 0, 0), nullptr, 10);
  }

  // On a server a cursor reads its added row back by its key.
  AddedRow AddedRowOf(const std::string&) override { return AddedRow::ReadBack; }

  std::string RowKey(const std::string& table) override {
    for (const ServerColumnInfo& c : ColumnsOfTable(TableOid(table))) {
      if (c.identity) return c.name;
    }
    return {};
  }

  void Begin() override { ThrowUnlessBegun(RunPipeline(pg_, {{"BEGIN"}, {TakeWriteLockSql()}})); }

  void Commit() override {
    ThrowUnlessCommitted(Result(PQexec(pg_, "COMMIT"), &PQclear).get());
  }

  void RollbackAll() override { PQclear(PQexec(pg_, "ROLLBACK")); }

  std::vector<std::string> TableNames() override {
    Result res = Run(
        "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p') AND lower(c.relname) NOT LIKE 'msys%' "
        "ORDER BY c.oid",
        {}, false);
    std::vector<std::string> names;
    for (int r = 0; r < PQntuples(res.get()); ++r) names.emplace_back(PQgetvalue(res.get(), r, 0));
    return names;
  }

  bool TableExists(std::string_view table) override { return TableOid(std::string(table)) != 0; }

  std::vector<ColumnInfo> TableColumns(std::string_view table) override {
    std::vector<ColumnInfo> columns;
    for (const ServerColumnInfo& c : ColumnsOfTable(TableOid(std::string(table)))) {
      if (c.name == kHiddenKey && c.identity) continue;
      ColumnInfo info;
      info.name = c.name;
      info.declaredType = c.declared;
      info.type = FieldTypeFromDeclared(c.declared, c.identity);
      columns.push_back(std::move(info));
    }
    return columns;
  }

  bool KeepsSessionLocks() const override { return true; }

  bool TakeSessionLock(long long key) override {
    if (heldSessionLocks_.count(key) > 0) return true;
    if (!TryLock(key)) return false;
    heldSessionLocks_.insert(key);
    return true;
  }

  bool SessionLockIsFree(long long key) override {
    if (heldSessionLocks_.count(key) > 0) return false;
    if (!TryLock(key)) return false;
    Unlock(key);
    return true;
  }

  void ReleaseSessionLock(long long key) override {
    if (heldSessionLocks_.erase(key) > 0) Unlock(key);
  }

  // The columns of a table by its OID, in table order (read once per connection).
  const std::vector<ServerColumnInfo>& ColumnsOfTable(Oid table) {
    const auto found = columns_.find(table);
    if (found != columns_.end()) return found->second;
    std::vector<ServerColumnInfo> columns;
    if (table != 0) {
      Result res = Run(
          "SELECT c.relname, a.attname, t.typname, a.attidentity <> '', a.attnum FROM pg_attribute a "
          "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_type t ON t.oid = a.atttypid "
          "WHERE a.attrelid = $1 AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
          {std::to_string(table)}, false);
      for (int r = 0; r < PQntuples(res.get()); ++r) {
        ServerColumnInfo c;
        c.number = std::atoi(PQgetvalue(res.get(), r, 4));
        c.table = PQgetvalue(res.get(), r, 0);
        c.name = PQgetvalue(res.get(), r, 1);
        c.identity = std::string_view(PQgetvalue(res.get(), r, 3)) == "t";
        c.declared = DeclaredFromServer(PQgetvalue(res.get(), r, 2), c.identity);
        columns.push_back(std::move(c));
      }
    }
    return columns_.emplace(table, std::move(columns)).first->second;
  }

  // The column a result column reads (attnum 1-based), or nullptr.
  const ServerColumnInfo* ColumnOf(Oid table, int attnum) {
    if (table == 0 || attnum <= 0) return nullptr;
    // Dropped columns are left out of the list, so numbers may skip.
    for (const ServerColumnInfo& c : ColumnsOfTable(table)) {
      if (c.number == attnum) return &c;
    }
    return nullptr;
  }

  // A table's metadata may change with a script; read it again then.
  void ForgetTables() {
    columns_.clear();
    oids_.clear();
    ++schemaEpoch_;
  }

 private:
  // The table's OID by its name without regard to case (0: none).
  Oid TableOid(const std::string& table) {
    const std::string key = Lower(table);
    const auto found = oids_.find(key);
    if (found != oids_.end()) return found->second;
    Result res = Run(
        "SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v') AND lower(c.relname) = lower($1)",
        {table}, false);
    const Oid oid = PQntuples(res.get()) == 0 ? 0 : static_cast<Oid>(std::strtoul(PQgetvalue(res.get(), 0, 0), nullptr, 10));
    // A table missing now may be made by another connection: only names found are kept.
    if (oid != 0) oids_.emplace(key, oid);
    return oid;
  }

  // The claim's lock class and the return's key, as bound values.
  static std::vector<std::optional<std::string>> SessionLockArguments(long long key) {
    return {std::to_string(kClaimLockClass), std::to_string(static_cast<int>(key))};
  }
  bool TryLock(long long key) {
    Result res = Run("SELECT pg_try_advisory_lock($1::int4, $2::int4)", SessionLockArguments(key), false);
    return std::string_view(PQgetvalue(res.get(), 0, 0)) == "t";
  }
  void Unlock(long long key) { Run("SELECT pg_advisory_unlock($1::int4, $2::int4)", SessionLockArguments(key), false); }

  // The results of BEGIN and of taking the write lock: a transaction that
  // could not have the lock is rolled back.
  void ThrowUnlessBegun(const std::vector<Result>& results) {
    if (!Succeeded(results[0].get())) throw ErrorFromResult(pg_, results[0].get());
    if (!Succeeded(results[1].get())) {
      RollbackAll();
      throw DbError(dberr::kLocked);
    }
  }

  // The result of COMMIT. The server answers COMMIT of a failed transaction
  // with ROLLBACK.
  void ThrowUnlessCommitted(const PGresult* res) {
    if (!Succeeded(res)) {
      RuntimeError error = ErrorFromResult(pg_, res);
      RollbackAll();
      throw error;
    }
    if (std::string_view(PQcmdStatus(const_cast<PGresult*>(res))) == "ROLLBACK") throw DbError(dberr::kLocked);
  }

  void Count(const PGresult* res) {
    const char* tuples = PQcmdTuples(const_cast<PGresult*>(res));
    changes_ = tuples != nullptr && *tuples != '\0' ? std::strtoll(tuples, nullptr, 10) : 0;
    totalChanges_ += changes_;
    if (StartsWithNoCase(PQcmdStatus(const_cast<PGresult*>(res)), "INSERT") && changes_ > 0) inserted_ = true;
  }

  std::string uri_;
  PGconn* pg_ = nullptr;
  long long changes_ = 0;
  long long totalChanges_ = 0;
  bool inserted_ = false;
  std::map<Oid, std::vector<ServerColumnInfo>> columns_;
  std::set<long long> heldSessionLocks_;
  std::map<std::string, Oid> oids_;
  // Changes whenever the metadata above is forgotten: results are described
  // the same way until it changes.
  unsigned long long schemaEpoch_ = 1;

  friend class PgQuery;
};

PgQuery::PgQuery(PgConnection& conn, std::string_view sql)
    : conn_(conn), writes_(StatementWrites(sql)) {
  sql_ = ServerSql(ServerDialectSql(sql), &parameterCount_);
  for (const SqlToken& t : LexSql(sql_)) {
    // One statement only, as on the file engine.
    if (t.IsSymbol(";")) {
      bool rest = false;
      for (const SqlToken& u : LexSql(std::string_view(sql_).substr(static_cast<std::size_t>(t.text.data() - sql_.data()) + 1))) {
        rest = rest || (!u.IsBlank() && !u.IsSymbol(";"));
      }
      if (rest) throw DbError(dberr::kTrailingCharacters);
      break;
    }
  }
}

void PgQuery::BindAll(const std::vector<Variant>& params) {
  if (static_cast<int>(params.size()) != parameterCount_) {
    throw RuntimeError(dberr::kTooFewParameters, "Expected " + std::to_string(parameterCount_) + " parameters, got " +
                                                     std::to_string(params.size()) + ".");
  }
  params_.clear();
  for (const Variant& p : params) params_.push_back(ParameterText(p));
}

void PgQuery::Run() {
  if (parameterCount_ > 0 && params_.size() != static_cast<std::size_t>(parameterCount_)) {
    throw RuntimeError(dberr::kTooFewParameters, "Expected " + std::to_string(parameterCount_) + " parameters.");
  }
  result_ = conn_.Run(sql_, params_, writes_);
  if (PQresultStatus(result_.get()) == PGRES_COMMAND_OK && writes_ && ChangesSchema(sql_)) conn_.ForgetTables();
  visible_.clear();
  for (int i = 0; i < PQnfields(result_.get()); ++i) {
    const ServerColumnInfo* c = conn_.ColumnOf(PQftable(result_.get(), i), PQftablecol(result_.get(), i));
    if (c != nullptr && c->identity && c->name == kHiddenKey && std::string_view(PQfname(result_.get(), i)) == kHiddenKey) {
      continue;
    }
    visible_.push_back(i);
  }
}

bool PgQuery::Step() {
  if (!result_) {
    Run();
    row_ = 0;
  } else {
    ++row_;
  }
  return row_ < PQntuples(result_.get());
}

QueryStamp PgQuery::Stamp() const { return {conn_.schemaEpoch_, 0}; }

ResultColumn PgQuery::Describe(int index) const {
  const int i = visible_[static_cast<std::size_t>(index)];
  ResultColumn c;
  c.name = PQfname(result_.get(), i);
  if (const ServerColumnInfo* column = conn_.ColumnOf(PQftable(result_.get(), i), PQftablecol(result_.get(), i))) {
    c.table = column->table;
    c.column = column->name;
    c.autoKey = column->identity && column->name != kHiddenKey;
    c.type = FieldTypeFromDeclared(column->declared, column->identity);
  }
  return c;
}

Variant PgQuery::Column(int index, FieldType type) const {
  const int i = visible_[static_cast<std::size_t>(index)];
  if (PQgetisnull(result_.get(), row_, i)) return Variant::Null();
  return ValueFromText(std::string(PQgetvalue(result_.get(), row_, i), static_cast<std::size_t>(PQgetlength(result_.get(), row_, i))),
                       PQftype(result_.get(), i), type);
}

// Takes the open lock of the data: shared, or exclusive for an exclusive open.
void TakeOpenLock(PgConnection& conn, bool exclusive, const std::string& uri) {
  const std::string sql = std::string("SELECT ") + (exclusive ? "pg_try_advisory_lock" : "pg_try_advisory_lock_shared") +
                          "(" + std::to_string(kLockClass) + ", " + std::to_string(kOpenLock) + ")";
  Result res = conn.Run(sql, {}, false);
  if (std::string_view(PQgetvalue(res.get(), 0, 0)) != "t") throw DbError(dberr::kFileInUse, UriForMessages(uri));
}

// Whether the database holds the dialect's functions of this version or a
// later one: the number rd_dialect_version() gives, read from its body in one
// round trip (0 when it is missing).
bool DialectIsCurrent(PgConnection& conn) {
  Result version = conn.Run(
      "SELECT coalesce((SELECT substring(prosrc FROM '[0-9]+')::integer FROM pg_proc "
      "WHERE oid = to_regprocedure('rd_dialect_version()')), 0)",
      {}, false);
  return std::atoi(PQgetvalue(version.get(), 0, 0)) >= kServerDialectVersion;
}

// A database made before the dialect's functions (or an older version of
// them) gets them on opening, in one transaction under the write lock, so
// that openers at the same moment make them once.
void EnsureServerDialect(PgConnection& conn) {
  if (DialectIsCurrent(conn)) return;
  conn.Begin();
  try {
    if (!DialectIsCurrent(conn)) conn.Raw(ServerDialectScript());
  } catch (...) {
    conn.RollbackAll();
    throw;
  }
  conn.Commit();
}

bool HoldsDataFile(PgConnection& conn) {
  Result res = conn.Run("SELECT to_regclass('msysinfo') IS NOT NULL", {}, false);
  return std::string_view(PQgetvalue(res.get(), 0, 0)) == "t";
}

}  // namespace

std::unique_ptr<Connection> ConnectToServer(const std::string& uri, bool exclusive, bool readOnly, int busyTimeoutMs) {
  auto conn = std::make_unique<PgConnection>(uri, busyTimeoutMs);
  TakeOpenLock(*conn, exclusive, uri);
  if (!HoldsDataFile(*conn)) throw DbError(dberr::kUnrecognisedFormat, UriForMessages(uri));
  EnsureServerDialect(*conn);
  if (readOnly) conn->Raw("SET default_transaction_read_only = on");
  return conn;
}

std::unique_ptr<Connection> CreateOnServer(const std::string& uri) {
  auto conn = std::make_unique<PgConnection>(uri, 5000);
  if (HoldsDataFile(*conn)) throw DbError(dberr::kDatabaseExists, UriForMessages(uri));
  TakeOpenLock(*conn, true, uri);
  std::string script = "BEGIN;\n";
  for (const DomainName& d : kDomains) {
    script += "DO $$ BEGIN CREATE DOMAIN " + std::string(d.domain) + " AS " + std::string(d.base) +
              "; EXCEPTION WHEN duplicate_object THEN NULL; END $$;\n";
  }
  script += "CREATE TABLE msysinfo (name text NOT NULL PRIMARY KEY, value text);\n";
  script += ServerDialectScript();
  script += "\nCOMMIT;";
  conn->Raw(script);
  return conn;
}

}  // namespace rudoru21::store::detail
