// SQL a front end wrote in the desktop database's dialect gives the same
// values on a data file and on a server database.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Variant.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/SqlDialect.h"
#include "support/ErrorNumber.h"
#include "Backends.h"

namespace rudoru21::store {
namespace {

using rudoru21::test::ErrorNumberOf;
using test::ServerBackend;

template <typename B>
class DialectOnBothBackends : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = Database::Create(backend_.Path(), FileProperties{"dialect", "2021", std::nullopt, "1"});
    db_->ExecuteScript(test::kPeopleTable);
    for (const char* sql : test::kPeopleRows) db_->Execute(TranslateDesktopSql(sql));
  }

  // The value a front end's query gives: its text, or "Null".
  std::string Value(const std::string& sql, const std::vector<Variant>& params = {}) {
    const Variant v = db_->Lookup(TranslateDesktopSql(sql), params);
    return v.IsNull() ? "Null" : v.ToString();
  }

  // The IDs of the rows `where` finds, as "1,3".
  std::string IdsWhere(const std::string& where, const std::vector<Variant>& params = {}) {
    auto rs = db_->OpenRecordset(TranslateDesktopSql("SELECT ID FROM People WHERE " + where + " ORDER BY ID"), params,
                                 LockMode::ReadOnly);
    std::string ids;
    for (; !rs->IsEOF(); rs->MoveNext()) {
      if (!ids.empty()) ids += ',';
      ids += rs->Value(0).ToString();
    }
    return ids;
  }

  static bool OnServer() { return std::string(B::kName) == ServerBackend::kName; }

  B backend_;
  std::shared_ptr<Database> db_;
};

TYPED_TEST_SUITE(DialectOnBothBackends, test::Backends, test::BackendNames);

struct ValueCase {
  const char* query;     // "SELECT <expression> FROM People WHERE ID = <row>", or a whole query
  const char* expected;  // the value's text, "Null" for Null
  // Where the server cannot give the file's value: what it gives, and why.
  const char* onServer = nullptr;
  const char* reason = nullptr;
};

TYPED_TEST(DialectOnBothBackends, FunctionsGiveTheFileValues) {
  const ValueCase cases[] = {
      // Null handling.
      {"SELECT Nz(Note, 'none') FROM People WHERE ID = 1", "none"},
      {"SELECT Nz(Amount, 0) FROM People WHERE ID = 5", "0"},
      {"SELECT Nz(Amount, 0) FROM People WHERE ID = 1", "1234.5"},
      {"SELECT Nz(Note) FROM People WHERE ID = 1", ""},
      {"SELECT Nz(Amount) FROM People WHERE ID = 5", "", "Null",
       "a number column keeps its type on the server: the empty text is no number"},
      {"SELECT IsNull(Note) FROM People WHERE ID = 1", "-1"},
      {"SELECT IsNull(Note) FROM People WHERE ID = 2", "0"},
      {"SELECT Iif(Flag, 'y', 'n') FROM People WHERE ID = 1", "y"},
      {"SELECT Iif(Amount > 1000, 'big', 'small') FROM People WHERE ID = 4", "small"},
      // Text.
      {"SELECT Len('abcde')", "5"},
      {"SELECT Len(Note) FROM People WHERE ID = 1", "Null"},
      {"SELECT Left(Name, 2) FROM People WHERE ID = 1", "山田"},
      {"SELECT Right('abcdef', 2)", "ef"},
      {"SELECT Left(Note, 2) FROM People WHERE ID = 1", "Null"},
      {"SELECT Mid('abc', 5)", ""},
      {"SELECT Mid('abcdef', 2, 3)", "bcd"},
      {"SELECT Mid(Name, 3) FROM People WHERE ID = 2", "花子"},
      {"SELECT InStr('abcabc', 'z')", "0"},
      {"SELECT InStr(3, 'abcabc', 'B')", "5"},
      {"SELECT InStr(1, 'abc', 'B', 0)", "0"},
      {"SELECT InStr(Note, 'x') FROM People WHERE ID = 1", "Null"},
      {"SELECT UCase('abcｚ')", "ABCＺ"},
      {"SELECT LCase(Code) FROM People WHERE ID = 1", "a1"},
      {"SELECT Trim(Note) FROM People WHERE ID = 5", "pad"},
      {"SELECT LTrim(Note) FROM People WHERE ID = 5", "pad  "},
      {"SELECT RTrim(Note) FROM People WHERE ID = 5", "  pad"},
      {"SELECT 'a' & Note FROM People WHERE ID = 1", "Null"},
      {"SELECT Name & '様' FROM People WHERE ID = 4", "Smith様"},
      // Numbers and conversions.
      {"SELECT Val('&H1F')", "31"},
      {"SELECT Val(' 1 2.5e1x')", "125"},
      {"SELECT Val('abc')", "0"},
      {"SELECT Str(12)", " 12"},
      {"SELECT Str(-3)", "-3"},
      {"SELECT CStr(ID) FROM People WHERE ID = 3", "3"},
      {"SELECT CInt(2.5)", "2"},
      {"SELECT CInt(3.5)", "4"},
      {"SELECT CLng('12.5')", "12"},
      {"SELECT CDbl('1.5')", "1.5"},
      {"SELECT CCur('1.23455')", "1.2346"},
      {"SELECT CCur('1.23465')", "1.2346"},
      {"SELECT CCur(Amount) FROM People WHERE ID = 2", "0.1235"},
      {"SELECT CCur(Note) FROM People WHERE ID = 1", "Null"},
      {"SELECT CDate('2021/03/15')", "2021-03-15 00:00:00"},
      {"SELECT 7 Mod 3", "1"},
      // Dates.
      {"SELECT Year(Born) FROM People WHERE ID = 1", "1980"},
      {"SELECT Year(Born) FROM People WHERE ID = 3", "Null"},
      {"SELECT Month(#2021/03/15#)", "3"},
      {"SELECT Day(Born) FROM People WHERE ID = 2", "31"},
      {"SELECT Hour(Born) FROM People WHERE ID = 2", "23"},
      {"SELECT Minute(Born) FROM People WHERE ID = 2", "59"},
      {"SELECT Second(Born) FROM People WHERE ID = 2", "59"},
      {"SELECT Weekday(#2021/03/14#)", "1"},
      {"SELECT DateSerial(2021, 13, 0)", "2021-12-31 00:00:00"},
      {"SELECT DateAdd('m', 1, #2021/01/31#)", "2021-02-28 00:00:00"},
      {"SELECT DateAdd('yyyy', 1, #2020/02/29#)", "2021-02-28 00:00:00"},
      {"SELECT DateAdd('d', 1, Born) FROM People WHERE ID = 2", "1993-01-01 23:59:59"},
      {"SELECT DateAdd('m', 1, Born) FROM People WHERE ID = 3", "Null"},
      {"SELECT DateDiff('yyyy', #2020/12/31#, #2021/01/01#)", "1"},
      {"SELECT DateDiff('d', #2021/01/01#, #2020/12/31#)", "-1"},
      {"SELECT DateDiff('m', Born, #2021/03/01#) FROM People WHERE ID = 4", "1"},
      {"SELECT DateDiff('ww', #2021/01/01#, #2021/01/31#)", "5"},
      {"SELECT DateDiff('d', '2021/01/01', Born) FROM People WHERE ID = 4", "58"},
      {"SELECT DateDiff('d', Note, '2021/01/31') FROM People WHERE ID = 1", "Null"},
      {"SELECT DateDiff('h', #2021/01/01 23:59:00#, #2021/01/02 00:01:00#)", "1"},
      // Format.
      {"SELECT Format(1234567.5, 'Currency')", "¥1,234,568"},
      {"SELECT Format(Amount, '#,##0.00') FROM People WHERE ID = 1", "1,234.50"},
      {"SELECT Format(Amount, 'Standard') FROM People WHERE ID = 4", "-50.00"},
      {"SELECT Format(-3, '0.0;(0.0)')", "(3.0)"},
      {"SELECT Format(0.256, 'Percent')", "25.60%"},
      {"SELECT Format(Born, 'yyyy/mm/dd') FROM People WHERE ID = 1", "1980/03/15"},
      {"SELECT Format(Born, 'Long Date') FROM People WHERE ID = 2", "1992年12月31日"},
      {"SELECT Format(Born, 'h:n:s') FROM People WHERE ID = 2", "23:59:59"},
      {"SELECT Format(#2021/03/05 10:30:00#, 'hh:nn aaa')", "10:30 金"},
      {"SELECT Format(Note, '0.00') FROM People WHERE ID = 1", "Null"},
      // TOP n, True and False.
      {"SELECT TOP 1 ID FROM People ORDER BY ID DESC", "5"},
      {"SELECT COUNT(*) FROM People WHERE Flag = True", "2"},
      {"SELECT COUNT(*) FROM People WHERE Flag = False", "2"},
  };
  for (const ValueCase& c : cases) {
    const std::string expected = this->OnServer() && c.onServer != nullptr ? c.onServer : c.expected;
    EXPECT_EQ(this->Value(c.query), expected) << c.query;
  }
}

TYPED_TEST(DialectOnBothBackends, LikeTakesTheDialectsWildcards) {
  const struct {
    const char* where;
    const char* ids;
  } cases[] = {
      {"Name LIKE '山田*'", "1,2"},
      {"Name LIKE 'SMITH*'", "4,5"},
      {"Code LIKE '?1'", "1"},
      {"Code LIKE '#*'", "5"},
      {"Code LIKE '[a-b]*'", "1,2"},
      {"Code LIKE '[!a-c]*'", "4,5"},
      {"Code LIKE 'D[#]'", "4"},
      {"Note LIKE 'x[*]y'", "4"},
      {"Note LIKE '100%'", "2"},
      {"Note LIKE 'a_b'", "3"},
      {"Name NOT LIKE '*i*'", "1,2,3"},
      {"Name LIKE 'x' OR Code LIKE 'C*'", "3"},
      {"Note LIKE '[]'", ""},
      // Numbers and dates match their text as the store keeps them.
      {"ID LIKE '[2-3]'", "2,3"},
      {"Amount LIKE '1234.5'", "1"},
      {"Amount NOT LIKE '*#*'", ""},
      {"Born LIKE '2021-*'", "4,5"},
  };
  for (const auto& c : cases) EXPECT_EQ(this->IdsWhere(c.where), c.ids) << c.where;
}

TYPED_TEST(DialectOnBothBackends, BoundValuesKeepTheDialectsMeaning) {
  EXPECT_EQ(this->IdsWhere("Name LIKE ?", {Variant(std::string("s*"))}), "4,5");
  EXPECT_EQ(this->IdsWhere("Name LIKE ? & '*'", {Variant(std::string("smith"))}), "4,5");
  EXPECT_EQ(this->IdsWhere("Nz(Note, '') = ?", {Variant(std::string())}), "1");
  EXPECT_EQ(this->IdsWhere("Nz(Amount, 0) < ?", {Variant(Long{0})}), "4");
  EXPECT_EQ(this->IdsWhere("Left(Name, ?) = ?", {Variant(Long{2}), Variant(std::string("山田"))}), "1,2");
  EXPECT_EQ(this->Value("SELECT DateAdd('d', ?, Born) FROM People WHERE ID = 1", {Variant(Long{-1})}),
            "1980-03-14 00:00:00");
}

TYPED_TEST(DialectOnBothBackends, ValuesAFunctionCannotTakeFailTheStatement) {
  const char* queries[] = {
      "SELECT Mid('abc', 0)",
      "SELECT Left(Name, -1) FROM People WHERE ID = 1",
      "SELECT CInt(40000)",
      "SELECT CCur('abc')",
      "SELECT DateAdd('x', 1, #2021/01/01#)",
      "SELECT COUNT(*) FROM People WHERE Code LIKE '[a'",
  };
  for (const char* sql : queries) EXPECT_EQ(ErrorNumberOf([&] { this->Value(sql); }), dberr::kGeneric) << sql;
}

// A server database made before the dialect's functions gets them when it is
// opened.
TEST(ServerDialect, ADatabaseWithoutTheFunctionsGetsThemOnOpening) {
  ServerBackend server;
  auto db = Database::Create(server.Path(), FileProperties{"dialect", "2021", std::nullopt, "1"});
  db->Execute("DROP FUNCTION rd_dialect_version()");
  db->Execute("DROP FUNCTION rd_left(text, bigint)");
  EXPECT_NE(ErrorNumberOf([&] { db->Lookup(TranslateDesktopSql("SELECT Left('abc', 2)")); }), 0);
  db->Close();
  Database::OpenOptions o;
  db = Database::Open(server.Path(), o);
  EXPECT_EQ(db->Lookup(TranslateDesktopSql("SELECT Left('abc', 2)")).ToString(), "ab");
}

}  // namespace
}  // namespace rudoru21::store
