#include "store/SqlDialect.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "store/SqlLexer.h"

namespace rudoru21::store {

namespace {

using Kind = SqlToken::Kind;

// Index of the next token that is not blank, at or after i; tokens.size() when none.
std::size_t NextSignificant(const std::vector<SqlToken>& tokens, std::size_t i) {
  while (i < tokens.size() && tokens[i].IsBlank()) ++i;
  return i;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool IsValidDay(int y, int m, int d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  const int last = kDays[m - 1] + (m == 2 && IsLeapYear(y) ? 1 : 0);
  return d <= last;
}

// Reads unsigned decimal digits at `pos`; nullopt when none.
std::optional<int> ReadNumber(std::string_view s, std::size_t& pos) {
  const std::size_t start = pos;
  int value = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 5) value = value * 10 + (s[pos++] - '0');
  if (pos == start) return std::nullopt;
  return value;
}

// The text of a #...# literal as 'YYYY-MM-DD HH:MM:SS'; nullopt when it names
// no valid date. Accepts y/m/d and m/d/y (the desktop dialect's own order),
// '/' or '-' as separators, and an optional h:m[:s] time with AM/PM.
std::optional<std::string> DateLiteralToIso(std::string_view literal) {
  std::string_view s = literal.substr(1, literal.size() - 2);
  std::size_t pos = 0;
  auto skipSpaces = [&] {
    while (pos < s.size() && s[pos] == ' ') ++pos;
  };
  skipSpaces();
  int parts[3] = {0, 0, 0};
  std::size_t widths[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const std::size_t start = pos;
    auto n = ReadNumber(s, pos);
    if (!n) return std::nullopt;
    parts[k] = *n;
    widths[k] = pos - start;
    if (k < 2) {
      if (pos >= s.size() || (s[pos] != '/' && s[pos] != '-')) return std::nullopt;
      ++pos;
    }
  }
  int year = 0, month = 0, day = 0;
  if (widths[0] == 4) {
    year = parts[0], month = parts[1], day = parts[2];
  } else if (widths[2] == 4) {
    month = parts[0], day = parts[1], year = parts[2];
  } else {
    return std::nullopt;
  }
  if (!IsValidDay(year, month, day)) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  skipSpaces();
  if (pos < s.size()) {
    auto h = ReadNumber(s, pos);
    if (!h || pos >= s.size() || s[pos] != ':') return std::nullopt;
    ++pos;
    auto mi = ReadNumber(s, pos);
    if (!mi) return std::nullopt;
    hour = *h, minute = *mi;
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      auto se = ReadNumber(s, pos);
      if (!se) return std::nullopt;
      second = *se;
    }
    skipSpaces();
    if (pos + 2 <= s.size()) {
      const std::string_view mark = s.substr(pos, 2);
      const bool pm = EqualsNoCase(mark, "PM");
      if (!pm && !EqualsNoCase(mark, "AM")) return std::nullopt;
      if (hour < 1 || hour > 12) return std::nullopt;
      hour = (hour % 12) + (pm ? 12 : 0);
      pos += 2;
      skipSpaces();
    }
    if (pos != s.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "'%04d-%02d-%02d %02d:%02d:%02d'", year, month, day, hour, minute, second);
  return std::string(buffer);
}

// "text" with "" for a quote becomes 'text' with '' for a quote.
std::string QuotedTextToLiteral(std::string_view token) {
  const bool closed = token.size() >= 2 && token.back() == '"';
  std::string_view body = token.substr(1, token.size() - (closed ? 2 : 1));
  std::string out = "'";
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '"' && i + 1 < body.size() && body[i + 1] == '"') {
      out += '"';
      ++i;
    } else if (c == '\'') {
      out += "''";
    } else {
      out += c;
    }
  }
  if (closed) out += '\'';
  return out;
}

bool IsOperandEnd(const SqlToken& t) {
  switch (t.kind) {
    case Kind::Word:
    case Kind::Number:
    case Kind::String:
    case Kind::QuotedText:
    case Kind::QuotedName:
    case Kind::DateLiteral: return true;
    case Kind::Symbol: return t.text == ")";
    default: return false;
  }
}

class Translator {
 public:
  explicit Translator(std::string_view sql) : tokens_(LexSql(sql)) { scopes_.emplace_back(); }

  std::string Run() {
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      if (skip_.size() > i && skip_[i]) continue;
      Translate(i);
    }
    while (!scopes_.empty()) CloseScope();
    return out_;
  }

 private:
  struct Scope {
    std::optional<std::string_view> limit;
    std::size_t lastSignificantEnd = 0;  // output length after the scope's last non-blank token
  };

  void Emit(std::string_view text, bool significant) {
    out_ += text;
    if (significant) scopes_.back().lastSignificantEnd = out_.size();
  }

  // Appends " LIMIT n" after the scope's last token when it had a TOP n.
  void CloseScope() {
    Scope scope = scopes_.back();
    scopes_.pop_back();
    if (scope.limit) {
      const std::string clause = " LIMIT " + std::string(*scope.limit);
      out_.insert(scope.lastSignificantEnd, clause);
      if (!scopes_.empty()) scopes_.back().lastSignificantEnd = scope.lastSignificantEnd + clause.size();
    } else if (!scopes_.empty()) {
      scopes_.back().lastSignificantEnd = std::max(scopes_.back().lastSignificantEnd, scope.lastSignificantEnd);
    }
  }

  void Skip(std::size_t from, std::size_t to) {
    if (skip_.size() < tokens_.size()) skip_.resize(tokens_.size(), false);
    for (std::size_t k = from; k <= to && k < tokens_.size(); ++k) skip_[k] = true;
  }

  const SqlToken* PreviousSignificant(std::size_t i) const {
    while (i > 0) {
      --i;
      if (!tokens_[i].IsBlank() && !(skip_.size() > i && skip_[i])) return &tokens_[i];
    }
    return nullptr;
  }

  const SqlToken* At(std::size_t i) const { return i < tokens_.size() ? &tokens_[i] : nullptr; }

  // TOP n directly after SELECT (or SELECT DISTINCT / ALL).
  bool TryTop(std::size_t i) {
    const SqlToken* prev = PreviousSignificant(i);
    if (prev == nullptr || !(prev->IsWord("SELECT") || prev->IsWord("DISTINCT") || prev->IsWord("DISTINCTROW") ||
                           prev->IsWord("ALL"))) {
      return false;
    }
    const std::size_t n = NextSignificant(tokens_, i + 1);
    if (n >= tokens_.size() || tokens_[n].kind != Kind::Number) return false;
    if (tokens_[n].text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const std::size_t after = NextSignificant(tokens_, n + 1);
    if (after < tokens_.size() && tokens_[after].IsWord("PERCENT")) return false;
    scopes_.back().limit = tokens_[n].text;
    // TOP itself, the count and the blanks around the count.
    Skip(i + 1, n < tokens_.size() - 1 && tokens_[n + 1].kind == Kind::Space ? n + 1 : n);
    return true;
  }

  // DELETE * FROM and DELETE t.* FROM: drop the column list.
  void MarkDeleteStar(std::size_t i) {
    std::size_t a = NextSignificant(tokens_, i + 1);
    if (a >= tokens_.size()) return;
    if (tokens_[a].IsSymbol("*")) {
      const std::size_t f = NextSignificant(tokens_, a + 1);
      if (At(f) && tokens_[f].IsWord("FROM")) Skip(a, f - 1);
      return;
    }
    if (tokens_[a].kind == Kind::Word || tokens_[a].kind == Kind::QuotedName) {
      const std::size_t dot = NextSignificant(tokens_, a + 1);
      const std::size_t star = NextSignificant(tokens_, dot + 1);
      const std::size_t f = NextSignificant(tokens_, star + 1);
      if (At(dot) && tokens_[dot].IsSymbol(".") && At(star) && tokens_[star].IsSymbol("*") && At(f) &&
          tokens_[f].IsWord("FROM")) {
        Skip(a, f - 1);
      }
    }
  }

  void Translate(std::size_t i) {
    const SqlToken& t = tokens_[i];
    switch (t.kind) {
      case Kind::Space:
      case Kind::Comment: Emit(t.text, false); return;
      case Kind::DateLiteral: {
        auto iso = DateLiteralToIso(t.text);
        Emit(iso ? *iso : std::string(t.text), true);
        return;
      }
      case Kind::QuotedText: Emit(QuotedTextToLiteral(t.text), true); return;
      case Kind::Symbol: TranslateSymbol(t); return;
      case Kind::Word: TranslateWord(i); return;
      default: Emit(t.text, true); return;
    }
  }

  void TranslateSymbol(const SqlToken& t) {
    if (t.text == "(") {
      Emit(t.text, true);
      scopes_.emplace_back();
      scopes_.back().lastSignificantEnd = out_.size();
    } else if (t.text == ")") {
      if (scopes_.size() > 1) CloseScope();
      Emit(t.text, true);
    } else if (t.text == ";" && scopes_.size() == 1) {
      CloseScope();
      scopes_.emplace_back();
      Emit(t.text, true);
    } else if (t.text == "&") {
      Emit("||", true);
    } else {
      Emit(t.text, true);
    }
  }

  // True is -1, as the desktop database keeps it; a blank keeps "- -1" from
  // becoming a comment.
  void EmitTruthValue(bool value) {
    if (!value) {
      Emit("0", true);
      return;
    }
    Emit(!out_.empty() && out_.back() == '-' ? " -1" : "-1", true);
  }

  // Functions of the dialect whose names are words of SQLite's grammar: they
  // are called by their quoted names.
  static bool IsGrammarWordFunction(const SqlToken& t) {
    return t.IsWord("LEFT") || t.IsWord("RIGHT") || t.IsWord("ISNULL");
  }

  // SELECT DISTINCTROW over one table is every row (the keyword goes, and the
  // cursor stays updatable); over a join it drops repeated rows (DISTINCT).
  void TranslateDistinctRow(std::size_t i) {
    if (FromClauseJoins(i)) {
      Emit("DISTINCT", true);
      return;
    }
    const std::size_t n = NextSignificant(tokens_, i + 1);
    Skip(i + 1, n - 1);  // the blanks after the keyword
  }

  // Whether the FROM clause of the SELECT that token i belongs to names more
  // than one table (JOIN or a comma at its own level of parentheses).
  bool FromClauseJoins(std::size_t i) const {
    int depth = 0;
    bool inFrom = false;
    for (std::size_t k = i + 1; k < tokens_.size(); ++k) {
      const SqlToken& t = tokens_[k];
      if (t.IsSymbol("(")) {
        ++depth;
      } else if (t.IsSymbol(")")) {
        if (--depth < 0) return false;
      } else if (depth == 0 && t.IsSymbol(";")) {
        return false;
      } else if (depth == 0 && !inFrom) {
        inFrom = t.IsWord("FROM");
      } else if (depth == 0) {
        if (t.IsWord("JOIN") || t.IsSymbol(",")) return true;
        if (t.IsWord("WHERE") || t.IsWord("GROUP") || t.IsWord("ORDER") || t.IsWord("HAVING") || t.IsWord("UNION")) {
          return false;
        }
      }
    }
    return false;
  }

  void TranslateWord(std::size_t i) {
    const SqlToken& t = tokens_[i];
    const SqlToken* prev = PreviousSignificant(i);
    const std::size_t n = NextSignificant(tokens_, i + 1);
    const bool qualified = prev != nullptr && prev->IsSymbol(".");
    const bool call = At(n) && tokens_[n].IsSymbol("(");
    if (t.IsWord("TOP") && TryTop(i)) return;
    if (t.IsWord("DELETE")) MarkDeleteStar(i);
    if (!qualified && !call && (t.IsWord("TRUE") || t.IsWord("FALSE"))) {
      EmitTruthValue(t.IsWord("TRUE"));
      return;
    }
    if (!qualified && call && IsGrammarWordFunction(t)) {
      std::string quoted(1, '"');
      quoted.append(t.text);
      quoted += '"';
      Emit(quoted, true);
      return;
    }
    if (t.IsWord("DISTINCTROW") && prev != nullptr && prev->IsWord("SELECT")) {
      TranslateDistinctRow(i);
      return;
    }
    if (t.IsWord("MOD") && prev != nullptr && IsOperandEnd(*prev)) {
      Emit("%", true);
      return;
    }
    Emit(t.text, true);
  }

  std::vector<SqlToken> tokens_;
  std::vector<bool> skip_;
  std::vector<Scope> scopes_;
  std::string out_;
};

}  // namespace

std::string TranslateDesktopSql(std::string_view sql) { return Translator(sql).Run(); }

}  // namespace rudoru21::store
