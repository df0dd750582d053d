/*
 * Rewrites SQL written in the dialect into SQL the server can run, and holds the script that
 * defines the server functions the rewritten SQL calls. ServerDialectSql lexes the text and copies
 * it token by token, so blanks and layout survive. Each call of a listed dialect function gets the
 * server name "rd_" plus its lower-case name, and each LIKE without ESCAPE becomes a
 * case-insensitive regular-expression match against rd_like_regex of its pattern. The anonymous
 * helpers find those calls and where a LIKE pattern ends. ServerDialectScript builds the
 * definition script once; the rd_ functions and operators it creates must exist on the server
 * before rewritten SQL runs there.
 */
#include "store/PgDialect.h"

#include <vector>

#include "store/SqlLexer.h"

namespace rudoru21::store::detail {

namespace {

// The dialect's functions; each is rd_ and its name in lower case on the server.
constexpr std::string_view kFunctions[] = {
    "Nz",   "IsNull", "Iif",  "Len",  "Left",   "Right",  "Mid",     "InStr",      "UCase",   "LCase",    "Trim",
    "LTrim", "RTrim", "Val",  "Str",  "CStr",   "CInt",   "CLng",    "CDbl",       "CCur",    "CDate",    "Year",
    "Month", "Day",   "Hour", "Minute", "Second", "Weekday", "DateSerial", "DateAdd", "DateDiff", "Format"};

// Date() without arguments is the dialect's today; date(x) is no call of it.
constexpr std::string_view kClockWithoutArguments[] = {"Date", "Now"};

// Words after which a name is a table's, never a call.
constexpr std::string_view kTableWords[] = {"INTO", "FROM", "JOIN", "TABLE", "UPDATE", "INDEX", "EXISTS",
                                            "REFERENCES"};

// Words that end the pattern operand of LIKE.
constexpr std::string_view kOperandEnds[] = {"AND",    "OR",   "NOT",    "IS",    "ESCAPE", "THEN",   "ELSE",
                                             "END",    "WHEN", "FROM",   "WHERE", "GROUP",  "ORDER",  "LIMIT",
                                             "OFFSET", "HAVING", "UNION", "EXCEPT", "INTERSECT", "LIKE", "BETWEEN",
                                             "IN",     "AS",   "ASC",    "DESC"};
// Symbols that end the operand at nesting depth zero; parentheses are not listed here because
// OperandEnd counts them itself.
constexpr std::string_view kOperandEndSymbols[] = {",", ";", "=", "<", ">", "<=", ">=", "<>", "!="};

// Changes ASCII A to Z only; every other byte, including those of multi-byte characters, is copied
// unchanged. Used for server names, so "INSTR" and "InStr" both give "instr".
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Returns the index of the first non-blank token after i, or tokens.size() when only blanks
// follow. Callers must compare the result with the size before they index with it.
std::size_t NextSolid(const std::vector<SqlToken>& tokens, std::size_t i) {
  for (++i; i < tokens.size() && tokens[i].IsBlank(); ++i) {
  }
  return i;
}

// The returned view points into the token's own text, so it stays valid only as long as that token
// does.
std::string_view NameOf(const SqlToken& t) {
  switch (t.kind) {
    case SqlToken::Kind::Word: return t.text;
    case SqlToken::Kind::QuotedText:
    // Quoted tokens lose their first and last character, so a quoted name can name a function like
    // a bare word. A quoted token shorter than two characters is returned whole.
    case SqlToken::Kind::QuotedName: return t.text.size() >= 2 ? t.text.substr(1, t.text.size() - 2) : t.text;
    // Other kinds give an empty view, which CalledFunction reads as "no call here".
    default: return {};
  }
}

// A case-insensitive linear search through EqualsNoCase; N comes from the array type, so callers
// pass the array itself and no count.
template <std::size_t N>
bool ListHolds(const std::string_view (&list)[N], std::string_view name) {
  for (std::string_view entry : list) {
    if (EqualsNoCase(entry, name)) return true;
  }
  return false;
}

// The server's name of the dialect function tokens[i] calls, or "".
std::string CalledFunction(const std::vector<SqlToken>& tokens, std::size_t i, const SqlToken* previous) {
  // Works on words and on quoted tokens alike, because NameOf strips the quotes.
  const std::string_view name = NameOf(tokens[i]);
  if (name.empty()) return {};
  // Blanks may stand between the name and its parenthesis: "Len (x)" counts as a call, while "Len"
  // with no "(" after it stays a column name.
  const std::size_t open = NextSolid(tokens, i);
  if (open >= tokens.size() || !tokens[open].IsSymbol("(")) return {};
  // previous is the last non-blank token before i. After "." the name is a member of a qualified
  // name, and after a table word it names a table, so "INSERT INTO Left (a)" keeps Left untouched.
  if (previous != nullptr && (previous->IsSymbol(".") ||
                              (previous->kind == SqlToken::Kind::Word && ListHolds(kTableWords, previous->text)))) {
    return {};
  }
  // Date and Now are calls only with an empty argument list. "Date()" becomes "rd_date()", while
  // "date(x)" or "Now(x)" stay as written, because neither name is in kFunctions.
  if (ListHolds(kClockWithoutArguments, name)) {
    const std::size_t close = NextSolid(tokens, open);
    // The closing ")" must be the very next non-blank token after "(", so "Date( )" with a blank
    // inside still counts.
    return close < tokens.size() && tokens[close].IsSymbol(")") ? "rd_" + Lower(name) : std::string();
  }
  // Only the name is replaced. For "Mid (s, 2)" this returns "rd_mid", and the caller copies the
  // blank, parenthesis and arguments after it.
  return ListHolds(kFunctions, name) ? "rd_" + Lower(name) : std::string();
}

// The index of the token that ends LIKE's pattern operand starting at `from`.
std::size_t OperandEnd(const std::vector<SqlToken>& tokens, std::size_t from) {
  // Nesting depth from "(" and CASE. Words and symbols inside a nested level never end the
  // operand.
  int depth = 0;
  for (std::size_t j = from; j < tokens.size(); ++j) {
    const SqlToken& t = tokens[j];
    // CASE opens a level like "(" does, so WHEN, THEN and ELSE inside a CASE expression in the
    // pattern do not cut it short.
    if (t.IsSymbol("(") || t.IsWord("CASE")) {
      ++depth;
    } else if (depth > 0 && (t.IsSymbol(")") || t.IsWord("END"))) {
      // ")" and END close a level only while one is open. At depth zero they fall through to the
      // checks below.
      --depth;
    } else if (depth == 0) {
      // A ")" at depth zero closes a parenthesis opened before LIKE. For example, "(a LIKE 'x')"
      // ends the operand at that ")".
      if (t.IsSymbol(")")) return j;
      // Example: in "x LIKE Left(p, 2), y", the comma inside Left is at depth 1 and is skipped,
      // while the comma after ")" is at depth 0 and ends the operand.
      if (t.kind == SqlToken::Kind::Symbol && ListHolds(kOperandEndSymbols, t.text)) return j;
      // The word list includes THEN, ELSE, END and LIKE, so a LIKE inside an enclosing CASE ends
      // where that CASE's next clause begins.
      if (t.kind == SqlToken::Kind::Word && ListHolds(kOperandEnds, t.text)) return j;
    }
  }
  // No ending token was found, so the operand runs to the end of the tokens. The caller then takes
  // it up to the end of sql.
  return tokens.size();
}

}  // namespace

// Non-recursive parts run in one pass. For each token, either a LIKE rewrite swallows it and the
// operand that follows, or the token goes through CalledFunction and is copied, renamed or as
// written. The LIKE operand is rewritten by a recursive call on its own text.
std::string ServerDialectSql(std::string_view sql) {
  const std::vector<SqlToken> tokens = LexSql(sql);
  // One entry per emitted piece rather than a single string, so that a NOT already emitted can be
  // blanked by its index when a LIKE after it is rewritten.
  std::vector<std::string> out;
  out.reserve(tokens.size());
  // Points into tokens, which lives until the function returns. It is null at the start and right
  // after a rewritten LIKE.
  const SqlToken* previous = nullptr;     // the last token that is not blank
  std::size_t previousAt = 0;             // its place in `out`
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const SqlToken& t = tokens[i];
    // Matches LIKE in any letter case, by IsWord. A LIKE that does not qualify below falls through
    // and is copied as written.
    if (t.IsWord("LIKE")) {
      const std::size_t end = OperandEnd(tokens, i + 1);
      // A pattern followed by ESCAPE is left to the server's own LIKE, because rd_like_regex has
      // no escape character.
      const bool escaped = end < tokens.size() && tokens[end].IsWord("ESCAPE");
      // The operand must hold at least one non-blank token before its end. "a LIKE" at the end of
      // the text, or "a LIKE )", is copied unchanged.
      if (!escaped && NextSolid(tokens, i) < end) {
        // previous skips blanks, so "NOT   LIKE" is seen as negated as well.
        const bool negated = previous != nullptr && previous->IsWord("NOT");
        // The NOT keeps its slot but emits nothing, so the blanks around it remain. "a NOT LIKE
        // 'x'" becomes "a  !~* rd_like_regex( 'x') ".
        if (negated) out[previousAt].clear();
        // The operand starts at the token right after LIKE, even when that token is a blank, so
        // the blank ends up inside the parentheses.
        const char* operandStart = tokens[i + 1].text.data();
        // The operand ends where the ending token starts, or at the end of sql when OperandEnd
        // found none.
        const char* operandEnd = end < tokens.size() ? tokens[end].text.data() : sql.data() + sql.size();
        // Trace: in "name LIKE 'a*' AND x", the operand is " 'a*' ", so the output is "name ~*
        // rd_like_regex( 'a*' ) AND x". The operator takes the left side as written before LIKE.
        out.push_back(negated ? "!~* rd_like_regex(" : "~* rd_like_regex(");
        // Recursing rewrites dialect calls in the pattern, and LIKEs nested inside its
        // parentheses. For example, "LIKE UCase(p)" gives "rd_like_regex( rd_ucase(p))".
        out.push_back(ServerDialectSql(std::string_view(operandStart, static_cast<std::size_t>(operandEnd - operandStart))));
        // The trailing space keeps the closing parenthesis apart from the ending token that
        // follows.
        out.push_back(") ");
        // The rewritten LIKE is no longer a token to look back on. A following LIKE therefore
        // cannot take an earlier NOT, and the token after the operand is judged with no
        // predecessor. previousAt would also point at a slot that is no longer the last non-blank
        // one.
        previous = nullptr;
        // end is past i because the operand is non-empty. Setting i to end - 1 lets the loop's ++i
        // resume at the ending token, which is then copied normally, or stop when end equals
        // tokens.size().
        i = end - 1;
        continue;
      }
    }
    // Arguments are visited token by token after the name, so nested calls are renamed too:
    // "Len(Trim(x))" becomes "rd_len(rd_trim(x))".
    std::string call = CalledFunction(tokens, i, previous);
    out.push_back(call.empty() ? std::string(t.text) : std::move(call));
    // Blanks never become previous, so "INTO  Left (" and "a . Left(" are still recognised as a
    // table and a member.
    if (!t.IsBlank()) {
      previous = &t;
      previousAt = out.size() - 1;
    }
  }
  // Pieces are joined in order. Emptied slots, such as a NOT replaced by !~*, add nothing.
  std::string joined;
  for (const std::string& part : out) joined += part;
  return joined;
}

// The script is built on the first call in a function-local static. C++ makes that first
// initialisation thread-safe, and the returned reference stays valid for the rest of the program.
const std::string& ServerDialectScript() {
  // Each dialect function gets overloads by argument type. Text arguments are read through
  // rd_number or rd_cdate, and errors are raised through rd_fail with state RD000. Functions use
  // CREATE OR REPLACE, and operators sit in DO blocks that ignore duplicate_function, so running
  // the script again does not fail. Worked values: rd_round_even(2.5, 0) gives 2 and
  // rd_round_even(3.5, 0) gives 4. rd_radix('FFFF', 16) gives 65535, which is 32768 or more, so it
  // returns -1. rd_like_regex('a*[!0-9]?') gives '^a.*[^0-9].$'.
  static constexpr std::string_view kDefinitions = R"sql(
-- Errors carry the state RD000: the store reports them as the file engine
-- reports a function's error, with the same message.
CREATE OR REPLACE FUNCTION rd_fail(message text) RETURNS void LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN RAISE EXCEPTION USING MESSAGE = message, ERRCODE = 'RD000'; END $$;

-- A value's text as the store keeps it.
CREATE OR REPLACE FUNCTION rd_text(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION rd_text(v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v::text $$;
CREATE OR REPLACE FUNCTION rd_text(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT trim_scale(v)::text $$;
CREATE OR REPLACE FUNCTION rd_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v::text $$;
CREATE OR REPLACE FUNCTION rd_text(v timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(v, 'YYYY-MM-DD HH24:MI:SS') $$;
CREATE OR REPLACE FUNCTION rd_text(v boolean) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v THEN '-1' ELSE '0' END $$;

-- A whole-number argument: Null and values out of range fail.
CREATE OR REPLACE FUNCTION rd_count(n bigint, least_value bigint) RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF n IS NULL THEN PERFORM rd_fail('Invalid use of Null'); END IF;
  IF n < least_value THEN PERFORM rd_fail('Invalid procedure call or argument'); END IF;
  RETURN n;
END $$;

CREATE OR REPLACE FUNCTION rd_nz(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(v, '') $$;
CREATE OR REPLACE FUNCTION rd_nz(v anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION rd_nz(v anycompatible, if_null anycompatible) RETURNS anycompatible
  LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(v, if_null) $$;
CREATE OR REPLACE FUNCTION rd_nz(v text, if_null anycompatible) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(v, rd_text(if_null)) $$;
CREATE OR REPLACE FUNCTION rd_isnull(v text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN -1 ELSE 0 END $$;
CREATE OR REPLACE FUNCTION rd_isnull(v anycompatible) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN -1 ELSE 0 END $$;
CREATE OR REPLACE FUNCTION rd_iif(c boolean, a anycompatible, b anycompatible) RETURNS anycompatible
  LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN c THEN a ELSE b END $$;
CREATE OR REPLACE FUNCTION rd_iif(c double precision, a anycompatible, b anycompatible) RETURNS anycompatible
  LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN c <> 0 THEN a ELSE b END $$;

CREATE OR REPLACE FUNCTION rd_len(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT length(s) $$;
CREATE OR REPLACE FUNCTION rd_len(v anycompatible) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT length(rd_text(v)) $$;
CREATE OR REPLACE FUNCTION rd_left(s text, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL ELSE left(s, rd_count(n, 0)::integer) END $$;
CREATE OR REPLACE FUNCTION rd_left(v anycompatible, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_left(rd_text(v), n) $$;
CREATE OR REPLACE FUNCTION rd_right(s text, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL WHEN rd_count(n, 0) = 0 THEN '' ELSE right(s, n::integer) END $$;
CREATE OR REPLACE FUNCTION rd_right(v anycompatible, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_right(rd_text(v), n) $$;
CREATE OR REPLACE FUNCTION rd_mid(s text, start bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL ELSE substr(s, rd_count(start, 1)::integer) END $$;
CREATE OR REPLACE FUNCTION rd_mid(s text, start bigint, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL ELSE substr(s, rd_count(start, 1)::integer, rd_count(n, 0)::integer) END $$;
CREATE OR REPLACE FUNCTION rd_mid(v anycompatible, start bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_mid(rd_text(v), start) $$;
CREATE OR REPLACE FUNCTION rd_mid(v anycompatible, start bigint, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_mid(rd_text(v), start, n) $$;
-- InStr([start, ]s, find[, compare]): the 1-based position of find in s from
-- start, 0 when it is not there; without regard to case unless compare is 0.
CREATE OR REPLACE FUNCTION rd_instr(start bigint, s text, find text, compare bigint) RETURNS integer
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  first bigint := rd_count(start, 1);
  hay text;
  needle text;
  at integer;
BEGIN
  IF s IS NULL OR find IS NULL THEN RETURN NULL; END IF;
  IF first > length(s) THEN RETURN 0; END IF;
  IF find = '' THEN RETURN first; END IF;
  hay := substr(s, first::integer);
  needle := find;
  IF compare IS NULL OR compare <> 0 THEN hay := lower(hay); needle := lower(needle); END IF;
  at := strpos(hay, needle);
  RETURN CASE WHEN at = 0 THEN 0 ELSE at + first::integer - 1 END;
END $$;
CREATE OR REPLACE FUNCTION rd_instr(s text, find text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_instr(1, s, find, 1) $$;
CREATE OR REPLACE FUNCTION rd_instr(start bigint, s text, find text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_instr(start, s, find, 1) $$;

CREATE OR REPLACE FUNCTION rd_ucase(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT upper(s) $$;
CREATE OR REPLACE FUNCTION rd_lcase(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT lower(s) $$;
CREATE OR REPLACE FUNCTION rd_trim(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT btrim(s, ' ') $$;
CREATE OR REPLACE FUNCTION rd_ltrim(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ltrim(s, ' ') $$;
CREATE OR REPLACE FUNCTION rd_rtrim(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT rtrim(s, ' ') $$;

-- Numbers. A number argument given as text is read as the platform reads it.
CREATE OR REPLACE FUNCTION rd_number(s text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN btrim(s)::numeric;
EXCEPTION WHEN data_exception THEN
  PERFORM rd_fail('Type mismatch');
  RETURN NULL;
END $$;
-- &H and &O numbers: 16-bit when they fit in 4 hex (6 octal) digits, else 32-bit.
CREATE OR REPLACE FUNCTION rd_radix(digits text, radix integer) RETURNS double precision
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  value bigint := 0;
  used integer := 0;
  d integer;
  c text;
BEGIN
  FOREACH c IN ARRAY regexp_split_to_array(lower(digits), '') LOOP
    d := strpos('0123456789abcdef', c) - 1;
    EXIT WHEN d < 0 OR d >= radix;
    value := value * radix + d;
    used := used + 1;
    IF used > 11 THEN PERFORM rd_fail('Invalid procedure call or argument'); END IF;
  END LOOP;
  IF value <= 65535 THEN RETURN CASE WHEN value >= 32768 THEN value - 65536 ELSE value END; END IF;
  IF value <= 4294967295 THEN RETURN CASE WHEN value >= 2147483648 THEN value - 4294967296 ELSE value END; END IF;
  PERFORM rd_fail('Overflow');
  RETURN NULL;
END $$;
-- Val(s): the number at the start of s, blanks ignored.
CREATE OR REPLACE FUNCTION rd_val(s text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text := regexp_replace(s, '[ \t\r\n]', '', 'g');
  m text[];
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  IF left(t, 2) ILIKE '&h' THEN RETURN rd_radix(substr(t, 3), 16); END IF;
  IF left(t, 2) ILIKE '&o' THEN RETURN rd_radix(substr(t, 3), 8); END IF;
  IF left(t, 1) = '&' AND length(t) >= 2 THEN RETURN rd_radix(substr(t, 2), 8); END IF;
  m := regexp_match(t, '^([+-]?[0-9]*(\.[0-9]*)?)([eEdD]([+-]?[0-9]+))?');
  IF m[1] !~ '[0-9]' THEN RETURN 0; END IF;
  RETURN (rtrim(m[1], '.') || coalesce('e' || m[4], ''))::double precision;
EXCEPTION WHEN numeric_value_out_of_range THEN
  PERFORM rd_fail('Overflow');
  RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION rd_val(v anycompatible) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_val(rd_text(v)) $$;
-- Str(n): the number's text, a space before it when it is not negative.
CREATE OR REPLACE FUNCTION rd_str(n double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN n IS NULL THEN NULL
              WHEN n < 0 THEN regexp_replace(n::text, '^-0\.', '-.')
              ELSE ' ' || regexp_replace(n::text, '^0\.', '.') END $$;
CREATE OR REPLACE FUNCTION rd_str(n numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN n IS NULL THEN NULL
              WHEN n < 0 THEN regexp_replace(rd_text(n), '^-0\.', '-.')
              ELSE ' ' || regexp_replace(rd_text(n), '^0\.', '.') END $$;
CREATE OR REPLACE FUNCTION rd_str(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_str(rd_number(s)) $$;

-- Rounds half to even to `places` decimals, as the platform's conversions do.
CREATE OR REPLACE FUNCTION rd_round_even(n numeric, places integer) RETURNS numeric
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  scaled numeric := n * power(10::numeric, places);
  low numeric := floor(scaled);
  rest numeric := scaled - low;
BEGIN
  IF rest > 0.5 OR (rest = 0.5 AND mod(low, 2) <> 0) THEN low := low + 1; END IF;
  RETURN round(low / power(10::numeric, places), places);
END $$;
CREATE OR REPLACE FUNCTION rd_whole_in(n numeric, least_value numeric, greatest_value numeric) RETURNS bigint
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE r numeric := rd_round_even(n, 0);
BEGIN
  IF r < least_value OR r > greatest_value THEN PERFORM rd_fail('Overflow'); END IF;
  RETURN r;
END $$;
CREATE OR REPLACE FUNCTION rd_cstr(v anycompatible) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT rd_text(v) $$;
CREATE OR REPLACE FUNCTION rd_cstr(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT s $$;
CREATE OR REPLACE FUNCTION rd_cint(n numeric) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_whole_in(n, -32768, 32767) $$;
CREATE OR REPLACE FUNCTION rd_cint(s text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ SELECT rd_cint(rd_number(s)) $$;
CREATE OR REPLACE FUNCTION rd_clng(n numeric) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_whole_in(n, -2147483648, 2147483647) $$;
CREATE OR REPLACE FUNCTION rd_clng(s text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ SELECT rd_clng(rd_number(s)) $$;
CREATE OR REPLACE FUNCTION rd_cdbl(n double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$ SELECT n $$;
CREATE OR REPLACE FUNCTION rd_cdbl(s text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_number(s)::double precision $$;
-- Money: exact on text, rounded half to even to 4 decimals.
CREATE OR REPLACE FUNCTION rd_ccur(n numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE r numeric := rd_round_even(n, 4);
BEGIN
  IF r < -922337203685477.5808 OR r > 922337203685477.5807 THEN PERFORM rd_fail('Overflow'); END IF;
  RETURN r;
END $$;
CREATE OR REPLACE FUNCTION rd_ccur(s text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT rd_ccur(rd_number(s)) $$;

-- Dates. Text is read as a date the way the server reads one (year first).
CREATE OR REPLACE FUNCTION rd_cdate(s text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN btrim(s)::timestamp(0);
EXCEPTION WHEN data_exception THEN
  PERFORM rd_fail('Type mismatch');
  RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION rd_cdate(d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$ SELECT d $$;
CREATE OR REPLACE FUNCTION rd_year(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT extract(year FROM d)::integer $$;
CREATE OR REPLACE FUNCTION rd_month(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT extract(month FROM d)::integer $$;
CREATE OR REPLACE FUNCTION rd_day(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT extract(day FROM d)::integer $$;
CREATE OR REPLACE FUNCTION rd_hour(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT extract(hour FROM d)::integer $$;
CREATE OR REPLACE FUNCTION rd_minute(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT extract(minute FROM d)::integer $$;
CREATE OR REPLACE FUNCTION rd_second(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT floor(extract(second FROM d))::integer $$;
CREATE OR REPLACE FUNCTION rd_weekday(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT extract(dow FROM d)::integer + 1 $$;
CREATE OR REPLACE FUNCTION rd_year(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_year(rd_cdate(s)) $$;
CREATE OR REPLACE FUNCTION rd_month(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_month(rd_cdate(s)) $$;
CREATE OR REPLACE FUNCTION rd_day(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_day(rd_cdate(s)) $$;
CREATE OR REPLACE FUNCTION rd_hour(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_hour(rd_cdate(s)) $$;
CREATE OR REPLACE FUNCTION rd_minute(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_minute(rd_cdate(s)) $$;
CREATE OR REPLACE FUNCTION rd_second(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_second(rd_cdate(s)) $$;
CREATE OR REPLACE FUNCTION rd_weekday(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT rd_weekday(rd_cdate(s)) $$;
-- Months and days beyond their range carry over (month 13 is January of the next year, day 0 the last of the month before).
CREATE OR REPLACE FUNCTION rd_dateserial(y bigint, m bigint, d bigint) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
  SELECT make_timestamp(rd_count(y, -9999)::integer, 1, 1, 0, 0, 0)
         + make_interval(months => rd_count(m, -2147483648)::integer - 1, days => rd_count(d, -2147483648)::integer - 1) $$;
CREATE OR REPLACE FUNCTION rd_dateadd(step text, n bigint, d timestamp) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  k integer := rd_count(n, -2147483648);
BEGIN
  IF d IS NULL THEN RETURN NULL; END IF;
  CASE lower(step)
    WHEN 'yyyy' THEN RETURN d + make_interval(years => k);
    WHEN 'q' THEN RETURN d + make_interval(months => 3 * k);
    WHEN 'm' THEN RETURN d + make_interval(months => k);
    WHEN 'y', 'd', 'w' THEN RETURN d + make_interval(days => k);
    WHEN 'ww' THEN RETURN d + make_interval(days => 7 * k);
    WHEN 'h' THEN RETURN d + make_interval(hours => k);
    WHEN 'n' THEN RETURN d + make_interval(mins => k);
    WHEN 's' THEN RETURN d + make_interval(secs => k);
    ELSE PERFORM rd_fail('Invalid procedure call or argument');
  END CASE;
  RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION rd_dateadd(step text, n bigint, s text) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_dateadd(step, n, rd_cdate(s)) $$;
-- Boundaries crossed between d1 and d2; weeks start on first_day (1 = Sunday).
CREATE OR REPLACE FUNCTION rd_datediff(step text, d1 timestamp, d2 timestamp, first_day bigint) RETURNS bigint
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  day1 bigint;
  day2 bigint;
  s1 bigint;
  s2 bigint;
  first bigint := CASE WHEN first_day IS NULL OR first_day = 0 THEN 1 ELSE first_day END;
BEGIN
  IF d1 IS NULL OR d2 IS NULL THEN RETURN NULL; END IF;
  day1 := d1::date - date '1899-12-30';
  day2 := d2::date - date '1899-12-30';
  s1 := day1 * 86400 + floor(extract(epoch FROM d1::time))::bigint;
  s2 := day2 * 86400 + floor(extract(epoch FROM d2::time))::bigint;
  CASE lower(step)
    WHEN 'yyyy' THEN RETURN extract(year FROM d2) - extract(year FROM d1);
    WHEN 'q' THEN RETURN (extract(year FROM d2) * 4 + floor((extract(month FROM d2) - 1) / 3))
                       - (extract(year FROM d1) * 4 + floor((extract(month FROM d1) - 1) / 3));
    WHEN 'm' THEN RETURN (extract(year FROM d2) * 12 + extract(month FROM d2))
                       - (extract(year FROM d1) * 12 + extract(month FROM d1));
    WHEN 'y', 'd' THEN RETURN day2 - day1;
    WHEN 'w' THEN RETURN trunc((day2 - day1) / 7.0);
    WHEN 'ww' THEN
      IF first < 1 OR first > 7 THEN PERFORM rd_fail('Invalid procedure call or argument'); END IF;
      RETURN floor((day2 - first) / 7.0) - floor((day1 - first) / 7.0);
    WHEN 'h' THEN RETURN floor(s2 / 3600.0) - floor(s1 / 3600.0);
    WHEN 'n' THEN RETURN floor(s2 / 60.0) - floor(s1 / 60.0);
    WHEN 's' THEN RETURN s2 - s1;
    ELSE PERFORM rd_fail('Invalid procedure call or argument');
  END CASE;
  RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION rd_datediff(step text, d1 timestamp, d2 timestamp) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_datediff(step, d1, d2, 1) $$;
CREATE OR REPLACE FUNCTION rd_datediff(step text, s1 text, s2 text, first_day bigint) RETURNS bigint
  LANGUAGE sql IMMUTABLE AS $$ SELECT rd_datediff(step, rd_cdate(s1), rd_cdate(s2), first_day) $$;
CREATE OR REPLACE FUNCTION rd_datediff(step text, s1 text, s2 text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_datediff(step, rd_cdate(s1), rd_cdate(s2), 1) $$;
CREATE OR REPLACE FUNCTION rd_now() RETURNS timestamp LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0) $$;
CREATE OR REPLACE FUNCTION rd_date() RETURNS timestamp LANGUAGE sql STABLE AS $$ SELECT date_trunc('day', localtimestamp) $$;

-- A whole number's digits, with zeros before them up to `width`.
CREATE OR REPLACE FUNCTION rd_padded(n numeric, width integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT lpad(n::bigint::text, greatest(width, length(n::bigint::text)), '0') $$;

-- Format(value, format) for dates: the named date formats and the tokens
-- yyyy yy y, m mm mmm mmmm (minutes after h or before s), d dd ddd dddd,
-- aaa aaaa, w ww, q, h hh, n nn, s ss, AM/PM am/pm A/P; "text" and \c literal.
CREATE OR REPLACE FUNCTION rd_format_date(d timestamp, fmt text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  months text[] := ARRAY['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
                         'October', 'November', 'December'];
  days text[] := ARRAY['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
  japanese_days text[] := ARRAY['日', '月', '火', '水', '木', '金', '土'];
  twelve_hour boolean := fmt ~* '(am/pm|a/p)';
  weekday integer := extract(dow FROM d)::integer + 1;
  day_of_year integer := extract(doy FROM d)::integer;
  out text := '';
  i integer := 1;
  n integer := length(fmt);
  c text;
  letter text;
  run integer;
  close integer;
  after_hour boolean := false;
  hour integer;
BEGIN
  CASE lower(fmt)
    WHEN 'general date' THEN
      RETURN to_char(d, CASE WHEN d::time = '00:00' THEN 'YYYY/MM/DD' ELSE 'YYYY/MM/DD HH24:MI:SS' END);
    WHEN 'long date' THEN fmt := 'yyyy"年"m"月"d"日"';
    WHEN 'medium date' THEN fmt := 'yy-mm-dd';
    WHEN 'short date' THEN fmt := 'yyyy/mm/dd';
    WHEN 'long time' THEN fmt := 'h:nn:ss';
    WHEN 'medium time' THEN fmt := 'hh:nn AM/PM';
    WHEN 'short time' THEN fmt := 'hh:nn';
    ELSE NULL;
  END CASE;
  twelve_hour := fmt ~* '(am/pm|a/p)';
  n := length(fmt);
  WHILE i <= n LOOP
    c := substr(fmt, i, 1);
    IF c = '"' THEN
      close := strpos(substr(fmt, i + 1), '"');
      IF close = 0 THEN out := out || substr(fmt, i + 1); EXIT; END IF;
      out := out || substr(fmt, i + 1, close - 1);
      i := i + close + 1;
      CONTINUE;
    END IF;
    IF c = '\' THEN out := out || substr(fmt, i + 1, 1); i := i + 2; CONTINUE; END IF;
    IF lower(substr(fmt, i, 5)) = 'am/pm' OR lower(substr(fmt, i, 3)) = 'a/p' THEN
      letter := CASE WHEN extract(hour FROM d) < 12 THEN 'a' ELSE 'p' END;
      IF lower(substr(fmt, i, 5)) = 'am/pm' THEN letter := letter || 'm'; i := i + 5; ELSE i := i + 3; END IF;
      out := out || CASE WHEN c = 'A' THEN upper(letter) ELSE letter END;
      CONTINUE;
    END IF;
    letter := lower(c);
    IF strpos('ymdhnsqwa', letter) = 0 THEN out := out || c; i := i + 1; CONTINUE; END IF;
    run := 1;
    WHILE lower(substr(fmt, i + run, 1)) = letter LOOP run := run + 1; END LOOP;
    CASE letter
      WHEN 'y' THEN
        out := out || CASE run WHEN 1 THEN day_of_year::text WHEN 2 THEN to_char(d, 'YY') ELSE to_char(d, 'YYYY') END;
      WHEN 'm' THEN
        IF run <= 2 AND (after_hour OR substring(lower(substr(fmt, i + run)) FROM '[ymdhnsqwa]') = 's') THEN
          out := out || rd_padded(extract(minute FROM d), run);
        ELSIF run <= 2 THEN
          out := out || rd_padded(extract(month FROM d), run);
        ELSE
          out := out || CASE WHEN run = 3 THEN left(months[extract(month FROM d)::integer], 3)
                             ELSE months[extract(month FROM d)::integer] END;
        END IF;
      WHEN 'd' THEN
        out := out || CASE WHEN run <= 2 THEN rd_padded(extract(day FROM d), run)
                           WHEN run = 3 THEN left(days[weekday], 3)
                           WHEN run = 4 THEN days[weekday]
                           ELSE to_char(d, 'YYYY/MM/DD') END;
      WHEN 'a' THEN
        out := out || CASE WHEN run >= 3 THEN japanese_days[weekday] || CASE WHEN run >= 4 THEN '曜日' ELSE '' END
                           ELSE substr(fmt, i, run) END;
      WHEN 'w' THEN
        out := out || CASE WHEN run = 1 THEN weekday
                           ELSE (day_of_year - 1 + extract(dow FROM date_trunc('year', d))::integer) / 7 + 1 END;
      WHEN 'q' THEN out := out || extract(quarter FROM d)::text;
      WHEN 'h' THEN
        hour := extract(hour FROM d)::integer;
        IF twelve_hour THEN hour := CASE WHEN hour % 12 = 0 THEN 12 ELSE hour % 12 END; END IF;
        out := out || rd_padded(hour, least(run, 2));
      WHEN 'n' THEN out := out || rd_padded(extract(minute FROM d), least(run, 2));
      WHEN 's' THEN out := out || rd_padded(floor(extract(second FROM d)), least(run, 2));
    END CASE;
    after_hour := letter = 'h';
    i := i + run;
  END LOOP;
  RETURN out;
END $$;

-- The literal text of a format section: "text" and \c give their characters.
CREATE OR REPLACE FUNCTION rd_format_literal(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(regexp_replace(s, '"([^"]*)"?', '\1', 'g'), '\\(.)', '\1', 'g') $$;

-- Format(value, format) for numbers: the named number formats and sections
-- "positive;negative;zero" of 0 # . , with % and literals around them,
-- rounded half away from zero.
CREATE OR REPLACE FUNCTION rd_format_number(v numeric, fmt text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  sections text[];
  section text;
  parts text[];
  body text;
  whole_part text;
  fraction_part text;
  places integer;
  least_places integer;
  least_digits integer;
  rounded numeric;
  digits text;
  fraction text;
  sign text := '';
  grouped text := '';
BEGIN
  CASE lower(fmt)
    WHEN 'general number' THEN RETURN rd_text(v);
    WHEN 'currency' THEN fmt := '¥#,##0;-¥#,##0';
    WHEN 'fixed' THEN fmt := '0.00';
    WHEN 'standard' THEN fmt := '#,##0.00';
    WHEN 'percent' THEN fmt := '0.00%';
    WHEN 'yes/no' THEN RETURN CASE WHEN v <> 0 THEN 'Yes' ELSE 'No' END;
    WHEN 'true/false' THEN RETURN CASE WHEN v <> 0 THEN 'True' ELSE 'False' END;
    WHEN 'on/off' THEN RETURN CASE WHEN v <> 0 THEN 'On' ELSE 'Off' END;
    ELSE NULL;
  END CASE;
  sections := string_to_array(fmt, ';');
  IF v < 0 AND array_length(sections, 1) >= 2 AND sections[2] <> '' THEN
    section := sections[2];
    v := -v;
  ELSIF v = 0 AND array_length(sections, 1) >= 3 AND sections[3] <> '' THEN
    section := sections[3];
  ELSE
    section := sections[1];
    IF v < 0 THEN sign := '-'; v := -v; END IF;
  END IF;
  -- Literals before the placeholders, the placeholders, literals after.
  parts := regexp_match(section, '^((?:"[^"]*"|\\.|[^0#.,])*)([0#.,]*)(.*)$');
  body := parts[2];
  IF strpos(regexp_replace(section, '"[^"]*"|\\.', '', 'g'), '%') > 0 THEN v := v * 100; END IF;
  whole_part := split_part(body, '.', 1);
  fraction_part := CASE WHEN strpos(body, '.') > 0 THEN substr(body, strpos(body, '.') + 1) ELSE '' END;
  places := length(regexp_replace(fraction_part, '[^0#]', '', 'g'));
  least_places := length(regexp_replace(fraction_part, '[^0]', '', 'g'));
  least_digits := length(regexp_replace(whole_part, '[^0]', '', 'g'));
  rounded := round(v, places);
  digits := trunc(rounded)::text;
  IF digits = '0' AND least_digits = 0 THEN digits := ''; END IF;
  digits := lpad(digits, greatest(length(digits), least_digits), '0');
  IF strpos(whole_part, ',') > 0 THEN
    WHILE length(digits) > 3 LOOP
      grouped := ',' || right(digits, 3) || grouped;
      digits := left(digits, length(digits) - 3);
    END LOOP;
    digits := digits || grouped;
  END IF;
  fraction := CASE WHEN places = 0 THEN '' ELSE substr(to_char(rounded - trunc(rounded), 'FM0.' || repeat('0', places)), 3) END;
  WHILE length(fraction) > least_places AND right(fraction, 1) = '0' LOOP
    fraction := left(fraction, length(fraction) - 1);
  END LOOP;
  RETURN sign || rd_format_literal(parts[1]) || digits || CASE WHEN strpos(body, '.') > 0 THEN '.' || fraction ELSE '' END
         || rd_format_literal(parts[3]);
END $$;

CREATE OR REPLACE FUNCTION rd_format(d timestamp, fmt text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN d IS NULL THEN NULL
              WHEN coalesce(fmt, '') = '' THEN rd_format_date(d, 'General Date')
              ELSE rd_format_date(d, fmt) END $$;
CREATE OR REPLACE FUNCTION rd_format(v numeric, fmt text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN coalesce(fmt, '') = '' THEN rd_text(v)
              ELSE rd_format_number(v, fmt) END $$;
CREATE OR REPLACE FUNCTION rd_format(v double precision, fmt text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN coalesce(fmt, '') = '' THEN rd_text(v) ELSE rd_format(v::numeric, fmt) END $$;
-- Text is formatted as the number or the date it reads as, else given back.
CREATE OR REPLACE FUNCTION rd_format(s text, fmt text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF s IS NULL THEN RETURN NULL; END IF;
  IF btrim(s) ~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$' THEN
    RETURN rd_format(btrim(s)::numeric, fmt);
  END IF;
  BEGIN
    RETURN rd_format(btrim(s)::timestamp(0), fmt);
  EXCEPTION WHEN data_exception THEN
    RETURN s;
  END;
END $$;
CREATE OR REPLACE FUNCTION rd_format(v anycompatible) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT rd_format(v, '') $$;
CREATE OR REPLACE FUNCTION rd_format(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT rd_format(s, '') $$;

-- LIKE with the dialect's wildcards (* ? # [..] [!..]) as the regular
-- expression the store matches without regard to case (~*).
-- A character of a bracket set, escaped where the regular expression gives it a meaning.
CREATE OR REPLACE FUNCTION rd_like_set_char(c text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN strpos('\^-[]', c) > 0 THEN '\' || c ELSE c END $$;
CREATE OR REPLACE FUNCTION rd_like_regex(p text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  out text := '^';
  i integer := 1;
  c text;
  body text;
  close integer;
  k integer;
  set_text text;
BEGIN
  IF p IS NULL THEN RETURN NULL; END IF;
  WHILE i <= length(p) LOOP
    c := substr(p, i, 1);
    IF c = '*' THEN out := out || '.*';
    ELSIF c = '?' THEN out := out || '.';
    ELSIF c = '#' THEN out := out || '[0-9]';
    ELSIF c = '[' THEN
      close := strpos(substr(p, i + 1), ']');
      IF close = 0 THEN PERFORM rd_fail('Invalid pattern string'); END IF;
      body := substr(p, i + 1, close - 1);
      i := i + close;
      IF body <> '' THEN
        set_text := '';
        IF left(body, 1) = '!' AND length(body) > 1 THEN set_text := '^'; body := substr(body, 2); END IF;
        k := 1;
        WHILE k <= length(body) LOOP
          IF k + 2 <= length(body) AND substr(body, k + 1, 1) = '-' THEN
            IF substr(body, k + 2, 1) < substr(body, k, 1) COLLATE "C" THEN
              PERFORM rd_fail('Invalid pattern string');
            END IF;
            set_text := set_text || rd_like_set_char(substr(body, k, 1)) || '-' || rd_like_set_char(substr(body, k + 2, 1));
            k := k + 3;
          ELSE
            set_text := set_text || rd_like_set_char(substr(body, k, 1));
            k := k + 1;
          END IF;
        END LOOP;
        out := out || '[' || set_text || ']';
      END IF;
    ELSIF c ~ '[\\^$.|?*+()\[\]{}]' THEN out := out || '\' || c;
    ELSE out := out || c;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN out || '$';
END $$;

-- LIKE on a number or a date matches its text as the store keeps it (the
-- server's own ~* takes text alone).
CREATE OR REPLACE FUNCTION rd_like_matches(v anynonarray, regex text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_text(v) ~* regex $$;
CREATE OR REPLACE FUNCTION rd_like_differs(v anynonarray, regex text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT rd_text(v) !~* regex $$;
DO $do$ BEGIN
  CREATE OPERATOR ~* (LEFTARG = anynonarray, RIGHTARG = text, FUNCTION = rd_like_matches, NEGATOR = !~*);
EXCEPTION WHEN duplicate_function THEN NULL; END $do$;
DO $do$ BEGIN
  CREATE OPERATOR !~* (LEFTARG = anynonarray, RIGHTARG = text, FUNCTION = rd_like_differs, NEGATOR = ~*);
EXCEPTION WHEN duplicate_function THEN NULL; END $do$;

)sql";
  // Appends a function that returns kServerDialectVersion, so a database reports which version of
  // these definitions it holds. The number is spliced into the SQL text with std::to_string.
  static const std::string script = std::string(kDefinitions) +
                                    "CREATE OR REPLACE FUNCTION rd_dialect_version() RETURNS integer LANGUAGE sql "
                                    "IMMUTABLE AS $$ SELECT " +
                                    std::to_string(kServerDialectVersion) + " $$;\n";
  // Every call returns the same string object, built on the first call.
  return script;
}

}  // namespace rudoru21::store::detail
