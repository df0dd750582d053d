#pragma once
// Internal to the store: the functions of the desktop database's dialect that
// every connection knows, so that SQL a front end wrote runs here unchanged.
#include <sqlite3.h>

namespace rudoru21::store::detail {

// Registers on `db`, with the dialect's rules (positions 1-based, lengths in
// UTF-16 units, true = -1, dates as the store keeps them: text
// "YYYY-MM-DD HH:MM:SS"):
//   LIKE            the dialect's wildcards (store/LikePattern.h) in place of
//                   SQLite's; "LIKE ... ESCAPE" keeps SQLite's meaning
//   Nz(v[, ifNull]) ifNull for Null (the empty text when it is missing)
//   IsNull(v)       -1 for Null, else 0
//   Len, Left, Right, Mid(s, start[, n]), InStr([start, ]s, find[, compare])
//                   InStr compares without regard to case unless compare is 0
//   UCase, LCase, Trim, LTrim, RTrim
//   Val(s)          the number at the start of s, blanks ignored (&H, &O too)
//   Str(n)          the number's text, a space before it when not negative
//   CStr, CInt, CLng, CDbl, CCur, CDate   the platform's conversions; CCur
//                   is exact on text and rounds half to even to 4 decimals;
//                   CDate gives a date
// Null gives Null in all but Nz and IsNull, conversions and Val included (the
// desktop database showed an error for that row; here the query still runs).
//   Year, Month, Day, Hour, Minute, Second, Weekday   Null gives Null
//   DateSerial(y, m, d), DateAdd(interval, n, date),
//   DateDiff(interval, d1, d2[, firstDayOfWeek])   intervals yyyy q m y d w
//                   ww h n s
//   Format(v[, format])   store/DialectFormat.h
//   Now(), Date()   the date and time, and today's date (Date() in place of
//                   SQLite's date() without arguments)
// Left, Right and IsNull are words of SQLite's own grammar: SQL calls them by
// a quoted name ("Left"(...)), which the dialect rewrite writes.
// Money comes out as SQLite stores Currency: whole yen as integers, other
// amounts as reals. A value a function cannot take fails the statement with
// the platform's message ("Type mismatch", "Overflow", ...).
void RegisterDialectFunctions(sqlite3* db);

}  // namespace rudoru21::store::detail
