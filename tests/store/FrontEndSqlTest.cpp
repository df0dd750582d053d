// SQL a front end wrote for the desktop database, run through the operations
// a front end calls (CDB::DBExecute, DBGetData, DBQDOpen), must find the rows
// it found there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VariantArray.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/ScratchDatabase.h"

namespace rudoru21::store {
namespace {

class FrontEndSqlTest : public ::testing::Test {
 protected:
  // Creates the People table directly on the database, then inserts its rows through cdb_ so they
  // are written the way a front end's statements are. A failing insert stops SetUp and prints the
  // statement that failed.
  void SetUp() override {
    db_ = scratch_.Open();
    db_->ExecuteScript(test::kPeopleTable);
    // cdb_ must be pointed at db_ before any DB* call, and every helper below goes through cdb_.
    cdb_.SetMyDataBase(db_);
    for (const char* sql : test::kPeopleRows) ASSERT_EQ(cdb_.DBExecute(sql), 0) << sql;
  }
  // Closes cdb_'s connection so each test starts from its own scratch database.
  void TearDown() override { cdb_.DBClose(); }

  // The IDs of the rows `where` finds, as "1,3", through DBGetData.
  std::string IdsWhere(const std::string& where) {
    VariantArray ids;
    ids.ReDim(9, 1);
    // DBGetData fills ids with the row index first and the column second. It returns the row
    // count, or a negative number on failure. ORDER BY ID keeps the joined list stable: matches on
    // rows 3 and 1 give "1,3".
    const Long n = cdb_.DBGetData("SELECT ID FROM People WHERE " + where + " ORDER BY ID", ids);
    // "failed" is kept apart from "", which means the statement ran and matched no row.
    if (n < 0) return "failed";
    std::string out;
    for (Long r = 0; r < n; ++r) {
      if (r > 0) out += ',';
      out += ids(r, 0).ToString();
    }
    return out;
  }

  // The value of `expression` on row `id`: its text, "Null", or "failed".
  std::string ValueOn(int id, const std::string& expression) {
    VariantArray cell;
    cell.ReDim(1, 1);
    const Long n = cdb_.DBGetData("SELECT " + expression + " FROM People WHERE ID=" + std::to_string(id), cell);
    // ID picks at most one person, so anything other than exactly one row counts as "failed",
    // whether the statement was refused or the row is missing.
    if (n != 1) return "failed";
    // Null is checked first so a Null result is told apart from an empty string, as Mid(Name, 9)
    // gives.
    return cell(0, 0).IsNull() ? "Null" : cell(0, 0).ToString();
  }

  // scratch_ is declared first, so it is built before db_ and cdb_ and destroyed after them; db_
  // comes from its Open.
  test::ScratchDatabase scratch_;
  std::shared_ptr<Database> db_;
  CDB cdb_;
};

// A WHERE clause and the IDs it must find, written as IdsWhere gives them; "" means no row
// matches.
struct RowsCase {
  const char* where;
  const char* ids;
};

TEST_F(FrontEndSqlTest, StatementsFindTheRowsTheDesktopDatabaseFound) {
  const RowsCase cases[] = {
      // Wildcards: * ? # [list] [!list] [range], over whole characters and
      // without regard to case.
      {"Name LIKE '山田*'", "1,2"},
      {"Name LIKE '*郎'", "1,3"},
      {"Name LIKE '山田?郎'", "1"},
      {"Name LIKE '山田?' & '?'", "1,2"},
      {"Name LIKE '山田?'", ""},
      {"Name LIKE 'smith*'", "4,5"},
      {"Name LIKE 'SMITH'", "4"},
      {"Name LIKE '[山田]*'", "1,2,3"},
      {"Code LIKE '[A-C]#'", "1,2,3"},
      {"Code LIKE '[!A-C]*'", "4,5"},
      {"Code LIKE '[abc]?'", "1,2,3"},
      {"Code LIKE '#*'", "5"},
      {"Code LIKE '?[#]'", "4"},
      {"Note LIKE '*[*]*'", "4"},
      {"Note LIKE '*[?]*'", ""},
      {"Name NOT LIKE '*田*'", "4,5"},
      {"Name LIKE \"山田\" & '*'", "1,2"},
      {"Note LIKE '[]100%'", "2"},
      // SQLite's own wildcards are ordinary characters.
      {"Note LIKE '100%'", "2"},
      {"Note LIKE '1%'", ""},
      {"Note LIKE '%'", ""},
      {"Note LIKE 'a_b'", "3"},
      {"Note LIKE '___'", ""},
      // Yes/No: true is -1.
      {"Flag = -1", "1,3"},
      {"Flag = True", "1,3"},
      {"Flag <> 0", "1,3"},
      {"Flag", "1,3"},
      {"Flag = False", "2,4"},
      {"Not Flag", "2,4"},
      {"IsNull(Flag)", "5"},
      {"Flag = IsNull(Note)", "1,2,4"},
      // Functions in conditions, with Japanese text and Null.
      {"Len(Name) = 4", "1,2,3"},
      {"Left(Name, 2) = '山田'", "1,2"},
      {"Right(Name, 2) = '一郎'", "3"},
      {"Mid(Name, 3, 1) = '太'", "1"},
      {"InStr(Name, '田') = 2", "1,2"},
      {"InStr(Name, 'TH') > 0", "4,5"},
      {"UCase(Name) = 'SMITH'", "4"},
      {"Nz(Note, 'なし') = 'なし'", "1"},
      {"IsNull(Note)", "1"},
      {"Trim(Note) = 'pad'", "5"},
      {"Val(Code) = 9", "5"},
      {"Year(Born) = 2021", "4,5"},
      {"Month(Born) = 3", "1,5"},
      {"Day(Born) = 31", "2"},
      {"Born = DateSerial(2021, 3, 0)", "4"},
      {"Born = DateAdd('m', 1, #2021/01/31#)", "4"},
      {"DateDiff('d', Born, #2021/03/01#) = 1", "4"},
      {"Born >= CDate('2021/3/1')", "5"},
      {"Format(Born, 'yyyy/mm') = '2021/03'", "5"},
      {"CCur(Nz(Amount, 0)) = 0.1235", "2"},
      {"CInt(Nz(Amount, 0)) = 1234", "1"},
      {"CStr(ID) & Code = '1A1'", "1"},
      {"Amount Mod 1000 = 234", "1"},
  };
  // EXPECT keeps going after a mismatch, so one run reports every failing clause, each named by
  // its text.
  for (const RowsCase& c : cases) EXPECT_EQ(IdsWhere(c.where), c.ids) << c.where;
}

// A row ID, an expression evaluated on that row, and its expected text as ValueOn returns it,
// including "Null" and "failed".
struct ValueCase {
  int id;
  const char* expression;
  const char* value;
};

// These cases pin the dialect's rules. Str leaves a leading space for the sign (12 gives " 12").
// CInt rounds halves to even (2.5 to 2, 3.5 to 4). CCur keeps four decimals (1234.56785 gives
// 1234.5678). Mid with start 0 fails instead of returning text. InStr with a last argument of 0
// compares binary, so 'M' is not found in row 4; with 1 it compares text and finds it at 2.
TEST_F(FrontEndSqlTest, FunctionsGiveTheDesktopDatabasesValues) {
  // DateDiff counts boundaries crossed, not time elapsed: 2020/12/31 to 2021/01/01 is one year,
  // 10:59 to 11:00 is one hour, and Saturday to Sunday crosses one 'ww' boundary. 'w' counts whole
  // weeks, so six days give 0. DateSerial and DateAdd carry over or clamp: month 13 of 2021 is
  // 2022-01-01, day 0 of March is the last day of February, and one year after 2020/02/29 is
  // 2021-02-28.
  const ValueCase cases[] = {
      {1, "Len(Name)", "4"},
      {1, "Len(Note)", "Null"},
      {1, "Left(Name, 2)", "山田"},
      {1, "Left(Note, 1)", "Null"},
      {1, "Right(Name, 2)", "太郎"},
      {1, "Right(Name, 9)", "山田太郎"},
      {1, "Mid(Name, 2, 2)", "田太"},
      {1, "Mid(Name, 3)", "太郎"},
      {1, "Mid(Name, 9)", ""},
      {1, "Mid(Name, 0)", "failed"},
      {1, "InStr(Name, '太郎')", "3"},
      {1, "InStr(3, Name, '田')", "0"},
      {1, "InStr(Name, '')", "1"},
      {4, "InStr(1, Name, 'M', 0)", "0"},
      {4, "InStr(1, Name, 'M', 1)", "2"},
      {1, "InStr(Note, 'x')", "Null"},
      {1, "UCase('abcｚ') & LCase('ÀＢ')", "ABCＺàｂ"},
      {1, "UCase(Note)", "Null"},
      {5, "Trim(Note) & '|' & LTrim(Note) & '|' & RTrim(Note)", "pad|pad  |  pad"},
      {1, "Trim(Note)", "Null"},
      {1, "Nz(Note)", ""},
      {1, "Nz(Note, '無し')", "無し"},
      {2, "Nz(Note, '無し')", "100%"},
      {1, "IsNull(Note)", "-1"},
      {2, "IsNull(Note)", "0"},
      {1, "Val('  12 34abc')", "1234"},
      {1, "Val('&H10') + Val('&HFFFF')", "15"},
      {1, "Val('-1.5e2x')", "-150"},
      {1, "Val('山田')", "0"},
      {1, "Val(Note)", "Null"},
      {4, "Str(Amount)", "-50"},
      {1, "Str(12)", " 12"},
      {1, "Str(0.5)", " .5"},
      {1, "Str(Note)", "Null"},
      {1, "CStr(Amount)", "1234.5"},
      {1, "CStr(Note) & CInt(Note) & CDate(Note)", "Null"},
      {1, "CInt(2.5) & ',' & CInt(3.5) & ',' & CInt('1,234')", "2,4,1234"},
      {1, "CInt(40000)", "failed"},
      {1, "CLng(Amount)", "1234"},
      {1, "CDbl('1.25')", "1.25"},
      {1, "CCur('1234.56785')", "1234.5678"},
      {1, "CCur('0.00005')", "0"},
      {2, "CCur(Amount)", "0.1235"},
      {1, "CCur(Note)", "Null"},
      {1, "CDate('2021/3/5')", "2021-03-05 00:00:00"},
      {1, "CDate(44260)", "2021-03-05 00:00:00"},
      {1, "Year(Born) & '-' & Month(Born) & '-' & Day(Born)", "1980-3-15"},
      {3, "Month(Born)", "Null"},
      {2, "Hour(Born) & ':' & Minute(Born) & ':' & Second(Born)", "23:59:59"},
      {1, "DateSerial(2021, 13, 1)", "2022-01-01 00:00:00"},
      {1, "DateSerial(2021, 3, 0)", "2021-02-28 00:00:00"},
      {1, "DateAdd('yyyy', 1, #2020/02/29#)", "2021-02-28 00:00:00"},
      {5, "DateAdd('d', -1, Born)", "2021-02-28 00:00:00"},
      {1, "DateAdd('h', 2, #2021/03/01 23:00:00#)", "2021-03-02 01:00:00"},
      {1, "DateAdd('q', 1, Born)", "1980-06-15 00:00:00"},
      {3, "DateAdd('d', 1, Born)", "Null"},
      {1, "DateAdd('x', 1, Born)", "failed"},
      {1, "DateDiff('yyyy', #2020/12/31#, #2021/01/01#)", "1"},
      {1, "DateDiff('m', Born, #2021/03/15#)", "492"},
      {1, "DateDiff('d', #2021/03/01#, #2021/02/28#)", "-1"},
      {1, "DateDiff('ww', #2021/03/06#, #2021/03/07#)", "1"},
      {1, "DateDiff('w', #2021/03/06#, #2021/03/12#)", "0"},
      {1, "DateDiff('h', #2021/03/01 10:59:00#, #2021/03/01 11:00:00#)", "1"},
      {1, "DateDiff('d', Born, Null)", "Null"},
      {1, "Format(Born, 'yyyy/mm/dd')", "1980/03/15"},
      {1, "Format(Born, 'Long Date')", "1980年3月15日"},
      {1, "Format(Born, 'Short Date')", "1980/03/15"},
      {1, "Format(Born, 'yy.m.d (aaa)')", "80.3.15 (土)"},
      {2, "Format(Born, 'hh:nn:ss')", "23:59:59"},
      {2, "Format(Born, 'h:mm AM/PM')", "11:59 PM"},
      {3, "Format(Born, 'yyyy')", "Null"},
      {1, "Format(Amount, '#,##0')", "1,235"},
      {1, "Format(Amount, 'Currency')", "¥1,235"},
      {1, "Format(Amount, 'Standard')", "1,234.50"},
      {2, "Format(Amount, '0.00')", "0.12"},
      {2, "Format(Amount, '#.###')", ".124"},
      {4, "Format(Amount, '#,##0;(#,##0)')", "(50)"},
      {4, "Format(Amount, '0円')", "-50円"},
      {1, "Format(0.125, '0.00') & ' ' & Format(0.5, '0%') & ' ' & Format(0, '0;-0;\"ゼロ\"')", "0.13 50% ゼロ"},
      {1, "Format(Note, '0')", "Null"},
      {1, "Format(Name, '0')", "山田太郎"},
      {1, "Format('44260', 'yyyy/m/d')", "2021/3/5"},
      {1, "Format(1e999, '0')", "failed"},
      {1, "Iif(Flag, 'yes', 'no')", "yes"},
      {1, "Date() = Format(Now(), 'yyyy-mm-dd') & ' 00:00:00'", "1"},
      {1, "Now() > Born", "1"},
  };
  // Null propagation and refused arguments are checked in the same table as ordinary values,
  // because "Null" and "failed" are expected strings too.
  for (const ValueCase& c : cases) EXPECT_EQ(ValueOn(c.id, c.expression), c.value) << c.expression;
}

// A pattern bound as a parameter goes through the same wildcard rules as one written inline.
// DBQDOpen returns the row count and leaves rows on the first row, so Value reads ID 1.
TEST_F(FrontEndSqlTest, PatternsGivenAsParametersTakeTheWildcardsToo) {
  QueryHandle query;
  RecordsetHandle rows;
  EXPECT_EQ(cdb_.DBQDOpen(query, rows, "SELECT ID FROM People WHERE Name LIKE ? ORDER BY ID", {Variant("*田*郎")}), 2);
  EXPECT_EQ(rows->Value("ID").ToLong(), 1);
  // DBQDClose must return 0 and release query and rows before the same handles are opened again.
  EXPECT_EQ(cdb_.DBQDClose(query, rows), 0);
  // 'a_b' matches only row 3's literal text, so '_' is an ordinary character in a parameter too.
  EXPECT_EQ(cdb_.DBQDOpen(query, rows, "SELECT ID FROM People WHERE Note LIKE ?", {Variant("a_b")}), 1);
  EXPECT_EQ(cdb_.DBQDClose(query, rows), 0);
  // A pattern the dialect refuses fails the statement instead of finding nothing.
  EXPECT_EQ(IdsWhere("Name LIKE '[a'"), "failed");
  // A range written backwards is refused the same way an unclosed bracket is.
  EXPECT_EQ(IdsWhere("Name LIKE '[z-a]'"), "failed");
}

// True is stored as -1 whichever way it is written: an UPDATE statement, a field edited through a
// recordset, or rows written by DBSetData.
TEST_F(FrontEndSqlTest, FlagsAreWrittenAsMinusOneEveryWay) {
  ASSERT_EQ(cdb_.DBExecute("UPDATE People SET Flag = True WHERE ID = 2"), 0);
  QueryHandle query;
  RecordsetHandle rows;
  ASSERT_EQ(cdb_.DBQDOpen(query, rows, "SELECT * FROM People WHERE ID = 4"), 1);
  rows->Edit();
  rows->SetValue("Flag", Variant(true));
  rows->Update();
  ASSERT_EQ(cdb_.DBQDClose(query, rows), 0);
  VariantArray cells;
  // cells holds two new rows, IDs 6 and 7. Column 5 gets Long 1 for one row and true for the
  // other, and both must come out as -1.
  cells.ReDim(1, 6);
  cells(0, 0) = Variant(Long{6});
  cells(0, 5) = Variant(Long{1});
  cells(1, 0) = Variant(Long{7});
  cells(1, 5) = Variant(true);
  // DBSetData writes the rows of cells through the query and returns how many it wrote, one per
  // row of cells.
  ASSERT_EQ(cdb_.DBSetData("SELECT * FROM People WHERE ID > 5", cells), 2);
  // db_->Lookup reads stored values without the front-end dialect, so the raw -1 is compared. Row
  // 5, whose Flag is Null, drops out of Flag <> 0.
  EXPECT_EQ(db_->Lookup("SELECT group_concat(ID || ':' || Flag) FROM People WHERE Flag <> 0").ToString(),
            "1:-1,2:-1,3:-1,4:-1,6:-1,7:-1");
}

// Across a join, DISTINCTROW gives each People row once even though person 1 has two visits. Over
// one table it keeps every row and the cursor stays editable.
TEST_F(FrontEndSqlTest, DistinctRowGivesEachRowOnce) {
  db_->ExecuteScript("CREATE TABLE Visits (PersonID LONG, Day TEXT)");
  for (const char* sql : {"INSERT INTO Visits VALUES (1, 'a')", "INSERT INTO Visits VALUES (1, 'b')",
                          "INSERT INTO Visits VALUES (3, 'c')"}) {
    ASSERT_EQ(cdb_.DBExecute(sql), 0);
  }
  VariantArray ids(9, 1);
  ASSERT_EQ(cdb_.DBGetData("SELECT DISTINCTROW People.ID FROM People INNER JOIN Visits ON People.ID = "
                           "Visits.PersonID ORDER BY People.ID",
                           ids),
            2);
  EXPECT_EQ(ids(0, 0).ToLong(), 1);
  EXPECT_EQ(ids(1, 0).ToLong(), 3);
  // Over one table every row counts, and the cursor stays updatable.
  QueryHandle query;
  RecordsetHandle rows;
  // TOP 2 with ORDER BY ID keeps rows 1 and 2. Edit changes the current row, the first one, which
  // the last IdsWhere confirms is ID 1.
  ASSERT_EQ(cdb_.DBQDOpen(query, rows, "SELECT DISTINCTROW TOP 2 Flag, Name FROM People ORDER BY ID"), 2);
  rows->Edit();
  rows->SetValue("Name", Variant("山田一"));
  rows->Update();
  EXPECT_EQ(cdb_.DBQDClose(query, rows), 0);
  EXPECT_EQ(IdsWhere("Name = '山田一'"), "1");
}

// A file whose boolean-true property is blank is taken to have stored 1 for true. Opening it
// rewrites 1 to -1, leaves 0 and Null alone, sets the property to "-1", and reads the rewritten
// value back as true.
TEST(FrontEndSqlFileTest, FilesThatKeptOneForTrueAreBroughtToMinusOne) {
  test::ScratchDatabase scratch;
  {
    // The inner scope ends this database object before the second Open, so the rewrite is seen on
    // a fresh open of the same file.
    auto db = scratch.Open();
    db->Execute("INSERT INTO Sample (Code, Flag) VALUES ('a', 1), ('b', 0), ('c', Null)");
    db->SetProperty(Database::kBooleanTrue, "");
  }
  auto db = scratch.Open();
  EXPECT_EQ(db->Property(Database::kBooleanTrue), "-1");
  EXPECT_EQ(db->Lookup("SELECT group_concat(Code || ':' || Flag) FROM Sample WHERE Flag IS NOT Null").ToString(),
            "a:-1,b:0");
  auto rows = db->OpenRecordset("SELECT Flag FROM Sample WHERE Code = 'a'");
  EXPECT_EQ(rows->Value("Flag"), Variant(true));
}

}  // namespace
}  // namespace rudoru21::store
