#pragma once
// Internal to the store: the desktop database's dialect on a PostgreSQL
// server. The dialect's functions (store/DialectFunctions.h) live in the
// server database as functions named rd_..., made from one script; SQL a
// front end wrote is rewritten to call them.
#include <string>
#include <string_view>

namespace rudoru21::store::detail {

// The version of the functions ServerDialectScript makes; the script ends by
// making rd_dialect_version() give it. A change of the functions raises it, so
// that databases made before take the new ones on opening.
inline constexpr int kServerDialectVersion = 1;

// The script that makes (or replaces) the dialect's functions in the current
// schema; it holds no transaction control of its own.
const std::string& ServerDialectScript();

// SQL for the server with the dialect's meaning:
//   Nz(, Left(, "Left"(, Format(, ... -> rd_nz(, rd_left(, rd_format(, ...
//       (calls of the dialect's functions, Now() and Date() without
//       arguments; a name after INTO, FROM, JOIN, TABLE, UPDATE, INDEX or "." is
//       a table or column and stays)
//   x LIKE p         -> x ~* rd_like_regex(p)    (the dialect's wildcards)
//   x NOT LIKE p     -> x !~* rd_like_regex(p)
// "x LIKE p ESCAPE e" keeps SQL's meaning. Text inside literals, quoted names
// that are no call, and comments are never touched.
std::string ServerDialectSql(std::string_view sql);

}  // namespace rudoru21::store::detail
