#include "store/SqlLexer.h"

namespace rudoru21::store {

namespace {

using Kind = SqlToken::Kind;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsWordPart(char c) { return IsWordStart(c) || IsDigit(c) || c == '$'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// End of a literal opened by `quote` at `start`; a doubled quote stays inside.
std::size_t QuotedEnd(std::string_view s, std::size_t start, char quote) {
  std::size_t i = start + 1;
  while (i < s.size()) {
    if (s[i] == quote) {
      if (i + 1 < s.size() && s[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return s.size();
}

std::size_t NumberEnd(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      i = j;
      while (i < s.size() && IsDigit(s[i])) ++i;
    }
  }
  return i;
}

// A #...# date literal holds only digits, separators, blanks and AM/PM marks.
std::size_t DateLiteralEnd(std::string_view s, std::size_t start) {
  for (std::size_t i = start + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '#') return i > start + 1 ? i + 1 : 0;
    const bool allowed = IsDigit(c) || c == '/' || c == '-' || c == ':' || c == ' ' || c == 'A' || c == 'P' ||
                         c == 'M' || c == 'a' || c == 'p' || c == 'm';
    if (!allowed) return 0;
  }
  return 0;
}

std::size_t SymbolEnd(std::string_view s, std::size_t i) {
  static constexpr std::string_view kTwoChar[] = {"<>", "<=", ">=", "!=", "==", "||", "<<", ">>"};
  if (i + 1 < s.size()) {
    for (std::string_view op : kTwoChar) {
      if (s.substr(i, 2) == op) return i + 2;
    }
  }
  return i + 1;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool SqlToken::IsWord(std::string_view word) const { return kind == Kind::Word && EqualsNoCase(text, word); }

std::vector<SqlToken> LexSql(std::string_view sql) {
  std::vector<SqlToken> tokens;
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    Kind kind = Kind::Symbol;
    std::size_t end = i + 1;
    if (IsSpace(c)) {
      kind = Kind::Space;
      while (end < sql.size() && IsSpace(sql[end])) ++end;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      kind = Kind::Comment;
      end = sql.find('\n', i);
      end = end == std::string_view::npos ? sql.size() : end;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      kind = Kind::Comment;
      end = sql.find("*/", i + 2);
      end = end == std::string_view::npos ? sql.size() : end + 2;
    } else if (c == '\'') {
      kind = Kind::String;
      end = QuotedEnd(sql, i, '\'');
    } else if (c == '"') {
      kind = Kind::QuotedText;
      end = QuotedEnd(sql, i, '"');
    } else if (c == '[') {
      kind = Kind::QuotedName;
      end = sql.find(']', i);
      end = end == std::string_view::npos ? sql.size() : end + 1;
    } else if (c == '`') {
      kind = Kind::QuotedName;
      end = QuotedEnd(sql, i, '`');
    } else if (c == '#' && DateLiteralEnd(sql, i) != 0) {
      kind = Kind::DateLiteral;
      end = DateLiteralEnd(sql, i);
    } else if (IsDigit(c) || (c == '.' && i + 1 < sql.size() && IsDigit(sql[i + 1]))) {
      kind = Kind::Number;
      end = NumberEnd(sql, i);
      if (end == i) end = i + 1;
    } else if (IsWordStart(c)) {
      kind = Kind::Word;
      while (end < sql.size() && IsWordPart(sql[end])) ++end;
    } else {
      end = SymbolEnd(sql, i);
    }
    tokens.push_back(SqlToken{kind, sql.substr(i, end - i)});
    i = end;
  }
  return tokens;
}

}  // namespace rudoru21::store
