#pragma once
// Internal to the store: the only header that names SQLite. Nothing outside
// src/store includes it.
#include <sqlite3.h>

#include <string>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Variant.h"
#include "store/FieldType.h"

namespace rudoru21::store::detail {

// The engine error for an SQLite result code, with SQLite's message.
RuntimeError ErrorFromSqlite(sqlite3* db, int rc);

class StatementCache;

// A prepared statement. Raises the mapped engine error on failure; SQL with a
// second statement after the first is refused (3142).
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  // Taken from the connection's cache (prepared there when it holds none for
  // `sql`) and handed back, reset and unbound, when the statement ends.
  Statement(StatementCache& cache, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Whether the engine copies bound texts, or reads them where they are
  // (the values then stay unchanged until the statement is reset).
  enum class Texts { Copied, Kept };
  // Binds parameters 1..n by the values' own kinds.
  void BindAll(const std::vector<Variant>& params);
  // Binds values[i] for every i that `chosen` marks, in order, as parameters
  // 1..n, leaving their texts where they are (Texts::Kept).
  void BindChosen(const std::vector<Variant>& values, const std::vector<bool>& chosen);
  // Binds one 1-based parameter by a column's value rule.
  void Bind(int index, const Variant& value, FieldType type, Texts texts = Texts::Copied);
  // One step: true when a row is ready, false when done.
  bool Step();
  void Reset();

  int ColumnCount() const;
  // The column's value by its value rule (see FieldType).
  Variant Column(int index, FieldType type) const;
  sqlite3_stmt* Handle() const { return stmt_; }
  // A number no other prepared statement of the process has, kept while the
  // statement waits in its cache.
  unsigned long long Serial() const { return serial_; }
  // How often SQLite compiled the statement again (after a schema change).
  long long Recompiles() const;

 private:
  void Prepare(std::string_view sql);

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  StatementCache* cache_ = nullptr;
  void* slot_ = nullptr;  // the cache's place for statements of its text
  unsigned long long serial_ = 0;
};

// The prepared statements of one connection that are not in use, by their
// SQL text, so that a text run again (a cursor's row update, a schedule's
// SELECT for each return) is not compiled again. A text in use when it is
// asked for again gets a second statement. Statements re-prepare themselves
// after a schema change.
class StatementCache {
 public:
  explicit StatementCache(sqlite3* db) : db_(db) {}
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;
  ~StatementCache() { Clear(); }

  sqlite3* Connection() const { return db_; }
  struct Idle {
    sqlite3_stmt* stmt = nullptr;
    unsigned long long serial = 0;
  };
  // The place of `sql`'s statements, which stays while a statement taken
  // from it is in use; an idle statement of it, or one whose stmt is nullptr.
  void* SlotFor(std::string_view sql);
  Idle Take(void* slot);
  // Keeps a reset statement in its place (finalizes it when the cache is full).
  void Give(void* slot, Idle idle);
  // Finalizes every idle statement (before the connection closes).
  void Clear();

 private:
  struct Slot {
    std::vector<Idle> idle;
    int inUse = 0;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  // Enough for every text of a whole-return load and save.
  static constexpr std::size_t kMaxIdle = 1024;
  // Texts beyond this many (SQL built with values in its text) make the
  // places of texts not in use go.
  static constexpr std::size_t kMaxTexts = 4096;
  void ForgetUnusedTexts();

  sqlite3* db_;
  std::unordered_map<std::string, Slot, TextHash, std::equal_to<>> slots_;
  std::size_t idleCount_ = 0;
};

// The value a column of type `type` stores for `value`: Empty and Null become
// Null; numbers, dates, Booleans and texts are converted by the column's rule
// (raises 13 or 6 when a text or number does not fit, 3315 for zero-length
// text in an NZTEXT column named `column`).
Variant ToStoredValue(const Variant& value, FieldType type, const std::string& column);
// The same, taking over `value` when it already is what the column stores.
Variant ToStoredValue(Variant&& value, FieldType type, const std::string& column);

// Whole-yen amounts as integers, others as reals.
void BindCurrency(sqlite3_stmt* stmt, int index, Currency amount);

// "name" quoted as an SQL identifier.
std::string QuoteName(std::string_view name);

}  // namespace rudoru21::store::detail
