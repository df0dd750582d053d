#pragma once
// Internal to the store: the only header that names SQLite. Nothing outside
// src/store includes it.
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Variant.h"
#include "store/FieldType.h"

namespace rudoru21::store::detail {

// The engine error for an SQLite result code, with SQLite's message.
RuntimeError ErrorFromSqlite(sqlite3* db, int rc);

// A prepared statement. Raises the mapped engine error on failure; SQL with a
// second statement after the first is refused (3142).
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binds parameters 1..n by the values' own kinds.
  void BindAll(const std::vector<Variant>& params);
  // Binds one 1-based parameter by a column's value rule.
  void Bind(int index, const Variant& value, FieldType type);
  // One step: true when a row is ready, false when done.
  bool Step();
  void Reset();

  int ColumnCount() const;
  // The column's value by its value rule (see FieldType).
  Variant Column(int index, FieldType type) const;
  sqlite3_stmt* Handle() const { return stmt_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The value a column of type `type` stores for `value`: Empty and Null become
// Null; numbers, dates, Booleans and texts are converted by the column's rule
// (raises 13 or 6 when a text or number does not fit, 3315 for zero-length
// text in an NZTEXT column named `column`).
Variant ToStoredValue(const Variant& value, FieldType type, const std::string& column);

// Whole-yen amounts as integers, others as reals.
void BindCurrency(sqlite3_stmt* stmt, int index, Currency amount);

// "name" quoted as an SQL identifier.
std::string QuoteName(std::string_view name);

}  // namespace rudoru21::store::detail
