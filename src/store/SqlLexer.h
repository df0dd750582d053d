#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace rudoru21::store {

// One lexical unit of an SQL text, as the dialect rewrite and the cursor's
// updatability test need them. Tokens cover the text without gaps, so joining
// their texts gives the input back.
struct SqlToken {
  enum class Kind {
    Space,        // blanks and line ends
    Comment,      // -- to the end of the line, or /* ... */
    Word,         // a keyword or an unquoted name
    Number,       // 12, 3.5, 1e3
    String,       // '...' with '' for a quote
    QuotedText,   // "..." (a literal in the desktop dialect, a name in SQLite)
    QuotedName,   // [...] or `...`
    DateLiteral,  // #...# of the desktop dialect
    Symbol,       // operators and punctuation: ( ) , ; * . <> <= >= || ...
  };
  Kind kind = Kind::Symbol;
  std::string_view text;

  bool IsWord(std::string_view word) const;  // a Word equal to `word` without regard to case
  bool IsSymbol(std::string_view symbol) const { return kind == Kind::Symbol && text == symbol; }
  bool IsBlank() const { return kind == Kind::Space || kind == Kind::Comment; }
};

// Splits SQL text into tokens. An unterminated literal runs to the end.
std::vector<SqlToken> LexSql(std::string_view sql);

// ASCII case-insensitive equality, as table and column names compare.
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace rudoru21::store
