#include "store/SqliteSupport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Currency.h"
#include "core/Date.h"
#include "store/DbError.h"
#include "store/SqlLexer.h"

namespace rudoru21::store::detail {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

long NumberForSqliteError(int rc, std::string_view message) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return dberr::kLocked;
    case SQLITE_CONSTRAINT:
      if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_ROWID) {
        return dberr::kDuplicateKey;
      }
      return dberr::kConstraint;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return dberr::kUnrecognisedFormat;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return dberr::kCannotOpen;
    case SQLITE_READONLY: return dberr::kReadOnly;
    case SQLITE_FULL: return dberr::kDiskFull;
    case SQLITE_IOERR: return dberr::kDiskError;
    case SQLITE_MISMATCH: return dberr::kConversion;
    case SQLITE_RANGE: return dberr::kTooFewParameters;
    default: break;
  }
  if (StartsWith(message, "no such table")) return dberr::kTableNotFound;
  if (StartsWith(message, "no such column")) return dberr::kTooFewParameters;
  if (message.find("syntax error") != std::string_view::npos || message.find("incomplete input") != std::string_view::npos) {
    return dberr::kSyntax;
  }
  return dberr::kGeneric;
}

bool FitsLong(sqlite3_int64 v) { return v >= std::numeric_limits<Long>::min() && v <= std::numeric_limits<Long>::max(); }
bool FitsInteger(sqlite3_int64 v) {
  return v >= std::numeric_limits<Integer>::min() && v <= std::numeric_limits<Integer>::max();
}

Variant WholeNumber(sqlite3_int64 v) {
  if (FitsLong(v)) return Variant(static_cast<Long>(v));
  return Variant(static_cast<double>(v));
}

std::string ColumnText(sqlite3_stmt* stmt, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  const int bytes = sqlite3_column_bytes(stmt, index);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

Variant ReadCurrency(sqlite3_stmt* stmt, int index, int storage) {
  if (storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, index);
    if (v > std::numeric_limits<std::int64_t>::max() / Currency::kScale ||
        v < std::numeric_limits<std::int64_t>::min() / Currency::kScale) {
      return Variant(static_cast<double>(v));
    }
    return Variant(Currency(v));
  }
  if (storage == SQLITE_FLOAT) {
    const double d = sqlite3_column_double(stmt, index);
    try {
      return Variant(CCur(d));
    } catch (const RuntimeError&) {
      return Variant(d);
    }
  }
  const std::string text = ColumnText(stmt, index);
  try {
    return Variant(Currency::Parse(text));
  } catch (const RuntimeError&) {
    return Variant(text);
  }
}

Variant ReadDate(sqlite3_stmt* stmt, int index, int storage) {
  if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Variant(Date(sqlite3_column_double(stmt, index)));
  const std::string text = ColumnText(stmt, index);
  if (auto date = Date::Parse(text)) return Variant(*date);
  return Variant(text);
}

Variant ReadWhole(sqlite3_stmt* stmt, int index, int storage, bool sixteenBit) {
  if (storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, index);
    if (sixteenBit && FitsInteger(v)) return Variant(static_cast<Integer>(v));
    return WholeNumber(v);
  }
  if (storage == SQLITE_FLOAT) {
    const double d = std::nearbyint(sqlite3_column_double(stmt, index));
    if (d >= std::numeric_limits<Long>::min() && d <= std::numeric_limits<Long>::max()) {
      return Variant(static_cast<Long>(d));
    }
    return Variant(d);
  }
  return Variant(ColumnText(stmt, index));
}

unsigned long long NextStatementSerial() {
  static std::atomic<unsigned long long> next{0};
  return ++next;
}

// SQL after the first statement may only be blanks and semicolons.
bool OnlyBlankTail(const char* tail) {
  if (tail == nullptr) return true;
  for (const SqlToken& t : LexSql(tail)) {
    if (!t.IsBlank() && !t.IsSymbol(";")) return false;
  }
  return true;
}

}  // namespace

RuntimeError ErrorFromSqlite(sqlite3* db, int rc) {
  std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const long number = NumberForSqliteError(rc, message);
  switch (number) {
    case dberr::kLocked:
    case dberr::kDuplicateKey:
    case dberr::kUnrecognisedFormat: return DbError(number, message);
    default: return RuntimeError(number, message);
  }
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) { Prepare(sql); }

Statement::Statement(StatementCache& cache, std::string_view sql) : db_(cache.Connection()) {
  void* slot = cache.SlotFor(sql);
  const StatementCache::Idle idle = cache.Take(slot);
  stmt_ = idle.stmt;
  serial_ = idle.serial;
  cache_ = &cache;
  slot_ = slot;
  if (stmt_ != nullptr) return;
  try {
    Prepare(sql);
  } catch (...) {
    cache.Give(slot, {});
    throw;
  }
}

void Statement::Prepare(std::string_view sql) {
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) throw ErrorFromSqlite(db_, rc);
  if (stmt_ == nullptr) throw DbError(dberr::kInvalidSql);
  const std::string rest(tail, sql.data() + sql.size());
  if (!OnlyBlankTail(rest.c_str())) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw DbError(dberr::kTrailingCharacters);
  }
  serial_ = NextStatementSerial();
}

long long Statement::Recompiles() const { return sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0); }

Statement::~Statement() {
  if (cache_ == nullptr) {
    sqlite3_finalize(stmt_);
    return;
  }
  if (stmt_ != nullptr) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  cache_->Give(slot_, {stmt_, serial_});
}

void* StatementCache::SlotFor(std::string_view sql) {
  auto found = slots_.find(sql);
  if (found == slots_.end()) {
    if (slots_.size() >= kMaxTexts) ForgetUnusedTexts();
    found = slots_.emplace(std::string(sql), Slot{}).first;
  }
  ++found->second.inUse;
  return &found->second;
}

StatementCache::Idle StatementCache::Take(void* slot) {
  auto& idle = static_cast<Slot*>(slot)->idle;
  if (idle.empty()) return {};
  const Idle taken = idle.back();
  idle.pop_back();
  --idleCount_;
  return taken;
}

// A statement that failed to prepare (stmt nullptr) only gives its place back.
void StatementCache::Give(void* slot, Idle idle) {
  Slot& place = *static_cast<Slot*>(slot);
  --place.inUse;
  if (idle.stmt == nullptr) return;
  if (idleCount_ >= kMaxIdle) {
    sqlite3_finalize(idle.stmt);
    return;
  }
  place.idle.push_back(idle);
  ++idleCount_;
}

void StatementCache::ForgetUnusedTexts() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (it->second.inUse != 0) {
      ++it;
      continue;
    }
    for (const Idle& idle : it->second.idle) sqlite3_finalize(idle.stmt);
    idleCount_ -= it->second.idle.size();
    it = slots_.erase(it);
  }
}

void StatementCache::Clear() {
  for (auto& [sql, slot] : slots_) {
    for (const Idle& idle : slot.idle) sqlite3_finalize(idle.stmt);
    slot.idle.clear();
  }
  idleCount_ = 0;
}

namespace {

void RequireParameterCount(sqlite3_stmt* stmt, std::size_t given) {
  const int expected = sqlite3_bind_parameter_count(stmt);
  if (expected != static_cast<int>(given)) {
    throw RuntimeError(dberr::kTooFewParameters, "Expected " + std::to_string(expected) + " parameters, got " +
                                                     std::to_string(given) + ".");
  }
}

}  // namespace

void Statement::BindAll(const std::vector<Variant>& params) {
  RequireParameterCount(stmt_, params.size());
  for (std::size_t i = 0; i < params.size(); ++i) Bind(static_cast<int>(i) + 1, params[i], FieldType::Unknown);
}

void Statement::BindChosen(const std::vector<Variant>& values, const std::vector<bool>& chosen) {
  RequireParameterCount(stmt_, static_cast<std::size_t>(std::count(chosen.begin(), chosen.end(), true)));
  int index = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (chosen[i]) Bind(++index, values[i], FieldType::Unknown, Texts::Kept);
  }
}

void BindCurrency(sqlite3_stmt* stmt, int index, Currency amount) {
  if (amount.IsWhole()) {
    sqlite3_bind_int64(stmt, index, amount.WholeYen());
  } else {
    sqlite3_bind_double(stmt, index, amount.ToDouble());
  }
}

void Statement::Bind(int index, const Variant& value, FieldType, Texts texts) {
  int rc = SQLITE_OK;
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null: rc = sqlite3_bind_null(stmt_, index); break;
    case VarType::Integer:
    case VarType::Long: rc = sqlite3_bind_int64(stmt_, index, value.ToLong()); break;
    case VarType::Boolean: rc = sqlite3_bind_int(stmt_, index, value.ToBool() ? -1 : 0); break;
    case VarType::Double: rc = sqlite3_bind_double(stmt_, index, value.ToDouble()); break;
    case VarType::Currency: BindCurrency(stmt_, index, value.ToCurrency()); break;
    case VarType::Date: {
      const Date d = value.ToDate();
      if (d.IsZero()) {
        rc = sqlite3_bind_null(stmt_, index);
      } else {
        const std::string iso = d.ToIso();
        rc = sqlite3_bind_text(stmt_, index, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
      }
      break;
    }
    case VarType::String: {
      const std::string& s = *value.IfString();
      rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()),
                             texts == Texts::Kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
      break;
    }
  }
  if (rc != SQLITE_OK) throw ErrorFromSqlite(db_, rc);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw ErrorFromSqlite(db_, rc);
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

Variant Statement::Column(int index, FieldType type) const {
  const int storage = sqlite3_column_type(stmt_, index);
  if (storage == SQLITE_NULL) return Variant::Null();
  switch (type) {
    case FieldType::Long: return ReadWhole(stmt_, index, storage, false);
    case FieldType::Integer: return ReadWhole(stmt_, index, storage, true);
    case FieldType::Currency: return ReadCurrency(stmt_, index, storage);
    case FieldType::DateTime: return ReadDate(stmt_, index, storage);
    case FieldType::Boolean:
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Variant(sqlite3_column_double(stmt_, index) != 0);
      return Variant(ColumnText(stmt_, index));
    case FieldType::Text:
    case FieldType::NzText: return Variant(ColumnText(stmt_, index));
    case FieldType::Double:
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Variant(sqlite3_column_double(stmt_, index));
      return Variant(ColumnText(stmt_, index));
    case FieldType::Unknown: break;
  }
  switch (storage) {
    case SQLITE_INTEGER: return WholeNumber(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT: return Variant(sqlite3_column_double(stmt_, index));
    default: return Variant(ColumnText(stmt_, index));
  }
}

Variant ToStoredValue(const Variant& value, FieldType type, const std::string& column) {
  if (value.IsEmpty() || value.IsNull()) return Variant::Null();
  switch (type) {
    case FieldType::Long: return Variant(value.ToLong());
    case FieldType::Integer: return Variant(value.ToInteger());
    case FieldType::Currency: return Variant(value.ToCurrency());
    case FieldType::Double: return Variant(value.ToDouble());
    case FieldType::Boolean: return Variant(value.ToBool());
    case FieldType::DateTime: {
      const Date d = value.ToDate();
      return d.IsZero() ? Variant::Null() : Variant(d);
    }
    case FieldType::Text: return Variant(value.ToString());
    case FieldType::NzText: {
      std::string text = value.ToString();
      if (text.empty()) throw DbError(dberr::kZeroLengthText, column);
      return Variant(std::move(text));
    }
    case FieldType::Unknown: break;
  }
  return value;
}

namespace {

// Whether `value` is already what a column of `type` stores for it.
bool IsStoredForm(const Variant& value, FieldType type) {
  switch (value.Type()) {
    case VarType::Long: return type == FieldType::Long;
    case VarType::Integer: return type == FieldType::Integer;
    case VarType::Currency: return type == FieldType::Currency;
    case VarType::Double: return type == FieldType::Double;
    case VarType::Boolean: return type == FieldType::Boolean;
    case VarType::String:
      return type == FieldType::Text || (type == FieldType::NzText && !value.IfString()->empty());
    default: return false;
  }
}

}  // namespace

Variant ToStoredValue(Variant&& value, FieldType type, const std::string& column) {
  if (IsStoredForm(value, type)) return std::move(value);
  return ToStoredValue(static_cast<const Variant&>(value), type, column);
}

std::string QuoteName(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out += '"';
  if (name.find('"') == std::string_view::npos) {
    out += name;
    out += '"';
    return out;
  }
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace rudoru21::store::detail
