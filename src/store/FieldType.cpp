/*
 * Maps a column's declared type from the schema to the value rule the store applies.
 * FieldTypeFromDeclared takes the first word of the declaration with FirstWord and looks it up,
 * ignoring case, in a fixed table. An INTEGER column that is the rowid key becomes Long.
 */
#include "store/FieldType.h"

#include "store/SqlLexer.h"

namespace rudoru21::store {

namespace {

// The first word of the declared type ("TEXT" of "TEXT(50)", "INTEGER" of
// "INTEGER PRIMARY KEY").
std::string_view FirstWord(std::string_view declared) {
  // Only spaces are skipped and only space or "(" ends the word. An empty or blank declaration
  // gives an empty word, which matches nothing and so is Unknown.
  std::size_t start = 0;
  while (start < declared.size() && declared[start] == ' ') ++start;
  std::size_t end = start;
  while (end < declared.size() && declared[end] != ' ' && declared[end] != '(') ++end;
  return declared.substr(start, end - start);
}

}  // namespace

FieldType FieldTypeFromDeclared(std::string_view declared, bool isRowidKey) {
  struct Name {
    std::string_view word;
    FieldType type;
  };
  static constexpr Name kNames[] = {
      {"LONG", FieldType::Long},         {"INTEGER", FieldType::Integer}, {"CURRENCY", FieldType::Currency},
      {"DATETIME", FieldType::DateTime}, {"BOOLEAN", FieldType::Boolean}, {"TEXT", FieldType::Text},
      {"NZTEXT", FieldType::NzText},     {"DOUBLE", FieldType::Double},
  };
  const std::string_view word = FirstWord(declared);
  for (const Name& n : kNames) {
    if (EqualsNoCase(word, n.word)) {
      // "INTEGER PRIMARY KEY" holds the rowid, which can grow past 16 bits, so it reads as Long.
      if (n.type == FieldType::Integer && isRowidKey) return FieldType::Long;
      return n.type;
    }
  }
  return FieldType::Unknown;
}

}  // namespace rudoru21::store
