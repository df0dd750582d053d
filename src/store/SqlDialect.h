#pragma once
#include <string>
#include <string_view>

namespace rudoru21::store {

// Rewrites SQL written in the desktop database's dialect, as front ends hand it
// over, into SQLite's:
//   SELECT TOP n ...            -> SELECT ... LIMIT n   (also in sub-queries)
//   DELETE * FROM t, DELETE t.* FROM t -> DELETE FROM t
//   #2021/03/15#, #3/15/2021#, #2021/03/15 10:30:00# -> '2021-03-15 10:30:00'
//   True, False                 -> -1, 0 (Yes/No columns keep true as -1)
//   SELECT DISTINCTROW          -> SELECT (one table) or SELECT DISTINCT (a join)
//   Left(, Right(, IsNull(      -> "Left"(, "Right"(, "IsNull"( (words SQLite's
//                                  grammar keeps for itself)
//   a Mod b                     -> a % b
//   "text" (a literal there)    -> 'text'
//   a & b (text concatenation)  -> a || b
// Iif, CLng and the other functions of the dialect pass unchanged: every
// connection knows them (store/DialectFunctions.h), and LIKE there takes the
// dialect's wildcards, also in a pattern given as a bound parameter. Text inside quoted literals, [names] and comments is never
// touched. SQL that is already SQLite's passes unchanged.
std::string TranslateDesktopSql(std::string_view sql);

}  // namespace rudoru21::store
