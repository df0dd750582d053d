#pragma once
#include <string>
#include <string_view>

namespace rudoru21::store {

// Rewrites SQL written in the desktop database's dialect, as front ends hand it
// over, into SQLite's:
//   SELECT TOP n ...            -> SELECT ... LIMIT n   (also in sub-queries)
//   DELETE * FROM t, DELETE t.* FROM t -> DELETE FROM t
//   #2021/03/15#, #3/15/2021#, #2021/03/15 10:30:00# -> '2021-03-15 10:30:00'
//   True, False                 -> 1, 0
//   a Mod b                     -> a % b
//   "text" (a literal there)    -> 'text'
//   a & b (text concatenation)  -> a || b
// Iif(c, a, b) and CLng(x) pass unchanged: every connection knows them as
// functions. Text inside quoted literals, [names] and comments is never
// touched. SQL that is already SQLite's passes unchanged.
std::string TranslateDesktopSql(std::string_view sql);

}  // namespace rudoru21::store
