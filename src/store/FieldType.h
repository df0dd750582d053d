#pragma once
#include <string_view>

namespace rudoru21::store {

// The value rule of a column, read from its declared type in the schema:
//   LONG, INTEGER      whole numbers (32-bit, 16-bit); the auto-number key
//                      "INTEGER PRIMARY KEY" is a Long
//   CURRENCY           money: whole yen stored as integers, other amounts as
//                      reals, read back rounded to 1/10,000 yen
//   DATETIME           "YYYY-MM-DD HH:MM:SS" text
//   BOOLEAN            0 or -1 (true), as the desktop database kept Yes/No;
//                      any other number reads as true
//   TEXT               text that may be zero-length (also for long texts: a
//                      type name without "TEXT" in it would let SQLite turn
//                      "0123" into the number 123)
//   NZTEXT             text that may not be zero-length
//   DOUBLE             binary floating point
// A column without a declared type (an expression of a query) is Unknown and
// keeps the stored value's own kind.
enum class FieldType { Unknown, Long, Integer, Currency, DateTime, Boolean, Text, NzText, Double };

// The rule for a declared type, without regard to case; Unknown for anything
// else. `isRowidKey`: the column is the table's INTEGER PRIMARY KEY.
FieldType FieldTypeFromDeclared(std::string_view declared, bool isRowidKey = false);

// Text columns (Text, NzText): Null reads as the empty text in the transfer rule.
inline bool IsTextField(FieldType t) { return t == FieldType::Text || t == FieldType::NzText; }

}  // namespace rudoru21::store
