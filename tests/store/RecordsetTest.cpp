/*
 * Exercises the store's Recordset cursor against a fresh scratch data file per test: moving over
 * rows and its BOF/EOF bounds, reading fields by index or by case-insensitive name, and changing
 * rows through Edit or AddNew followed by SetValue and Update, along with CancelUpdate, Delete and
 * Close. The tests also pin down which queries a cursor can update, which columns it lets be set,
 * how each declared column type converts and stores a value, and how a written row is read back,
 * including keys, triggers and computed columns. Errors are checked by the number that
 * ErrorNumberOf reports for the throwing call.
 */
#include <gtest/gtest.h>

#include "core/Currency.h"
#include "core/Date.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/SqlDialect.h"
#include "ScratchDatabase.h"

namespace rudoru21::store {
namespace {

using test::ErrorNumberOf;
using test::ScratchDatabase;

class RecordsetTest : public ::testing::Test {
 protected:
  // Each test gets its own connection to a newly created file, so rows from one test never reach
  // another.
  void SetUp() override { db_ = scratch_.Open(); }

  void AddNames(std::initializer_list<const char*> names) {
    for (const char* n : names) db_->Execute("INSERT INTO Sample (Name, Code) VALUES (?, 'c')", {Variant(n)});
  }
  // Asks SQLite's typeof for the storage class of the stored value. The column name is spliced
  // into the SQL, so only the tests' own column names are passed.
  std::string StorageOf(const std::string& column, long long id) {
    return db_->Lookup("SELECT typeof(" + column + ") FROM Sample WHERE ID = ?", {Variant(static_cast<Long>(id))})
        .ToString();
  }

  // Declared before db_ so it is destroyed after it: the connection goes before the folder holding
  // its file is removed.
  ScratchDatabase scratch_;
  std::shared_ptr<Database> db_;
};

TEST_F(RecordsetTest, EmptyCursorIsAtBothEnds) {
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_TRUE(rs->IsBOF());
  EXPECT_TRUE(rs->IsEOF());
  // With no rows the position is -1, and the calls below that need a current row fail with
  // kNoCurrentRecord.
  EXPECT_EQ(rs->AbsolutePosition(), -1);
  EXPECT_EQ(ErrorNumberOf([&] { rs->MoveFirst(); }), dberr::kNoCurrentRecord);
  EXPECT_EQ(ErrorNumberOf([&] { rs->Value("Name"); }), dberr::kNoCurrentRecord);
  EXPECT_EQ(ErrorNumberOf([&] { rs->Edit(); }), dberr::kNoCurrentRecord);
}

TEST_F(RecordsetTest, WalksRowsInOrder) {
  AddNames({"a", "b", "c"});
  auto rs = db_->OpenRecordset("SELECT Name FROM Sample ORDER BY Name DESC");
  EXPECT_EQ(rs->RecordCount(), 3);
  std::string seen;
  for (; !rs->IsEOF(); rs->MoveNext()) seen += rs->Value(0).ToString();
  EXPECT_EQ(seen, "cba");
  // Past the last row, MoveNext fails rather than staying at EOF.
  EXPECT_EQ(ErrorNumberOf([&] { rs->MoveNext(); }), dberr::kNoCurrentRecord);
  // Positions count from 0. In the order c, b, a the last row is position 2, and three
  // MovePrevious calls from there pass a and reach BOF, which is not EOF while rows exist.
  rs->MoveLast();
  EXPECT_EQ(rs->AbsolutePosition(), 2);
  rs->MovePrevious();
  rs->MovePrevious();
  rs->MovePrevious();
  EXPECT_TRUE(rs->IsBOF());
  EXPECT_FALSE(rs->IsEOF());
  // Position 1 of c, b, a is "b".
  rs->SetAbsolutePosition(1);
  EXPECT_EQ(rs->Value("NAME").ToString(), "b");  // names without regard to case
  EXPECT_EQ(ErrorNumberOf([&] { rs->Value("Nom"); }), dberr::kItemNotFound);
}

TEST_F(RecordsetTest, EditRereadsTheRowAndWritesOnlyChangedColumns) {
  AddNames({"a"});
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  ASSERT_TRUE(rs->Updatable());
  // Another user changes another column after the cursor was opened.
  auto other = scratch_.Open();
  other->Execute("UPDATE Sample SET Count = 42");
  // Edit rereads the stored row, so the cursor now shows 42. The Update that follows writes Name
  // only, which leaves the other connection's Count in place.
  rs->Edit();
  EXPECT_EQ(rs->Value("Count").ToLong(), 42);
  rs->SetValue("Name", Variant("renamed"));
  rs->Update();
  EXPECT_EQ(rs->Value("Name").ToString(), "renamed");
  rs->Close();
  EXPECT_EQ(db_->Lookup("SELECT Name || '/' || Count FROM Sample").ToString(), "renamed/42");
}

// Under the write lock the cursor holds the stored rows: an edit that gives
// every column the value it holds writes nothing, what an update writes is
// what a fresh read gives, and a change the connection made by another
// statement is seen (the row is read again).
TEST_F(RecordsetTest, EditUnderTheWriteLockWritesOnlyValuesThatChange) {
  db_->Execute("INSERT INTO Sample (Name, Code, Amount, Day, Flag, Count, Small, Ratio) VALUES "
               "('a', 'c', 1234.5, '2021-03-15', -1, 7, 3, 0.25)");
  // total_changes() counts the rows this connection has changed, so an unchanged count means
  // Update wrote no row.
  const auto changes = [&] { return db_->Lookup("SELECT total_changes()").ToLong(); };
  // The level that BeginTrans returns is handed back to CommitTrans at the end.
  const auto level = db_->BeginTrans();
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  const long before = changes();
  rs->Edit();
  // Starts at 1 to leave ID alone, since setting the key of an existing row fails with
  // kFieldNotUpdatable.
  for (int i = 1; i < rs->FieldCount(); ++i) rs->SetValue(i, rs->Value(i));
  // Raw units are ten-thousandths, so 12345000 is 1234.5, the value the row holds.
  rs->SetValue("Amount", Variant(Currency::FromRaw(12345000)));
  rs->SetValue("Count", Variant(7.0));  // the same value given as another kind
  rs->Update();
  EXPECT_EQ(changes(), before) << "an unchanged row is not written";

  // One new value for every column except ID, each differing from what the row holds. The Update
  // is therefore a single row change, and its result can be compared column by column with a fresh
  // read.
  const struct {
    const char* column;
    Variant value;
  } writes[] = {
      {"Name", Variant("b")},
      {"Code", Variant("d")},
      {"Amount", Variant(Currency::FromRaw(999999))},
      {"Day", Variant(Date::FromYmd(2021, 12, 31))},
      {"Flag", Variant(false)},
      {"Count", Variant("12")},
      {"Small", Variant(Long{-5})},
      {"Ratio", Variant(1.0 / 3.0)},
  };
  rs->Edit();
  for (const auto& w : writes) rs->SetValue(w.column, w.value);
  rs->Update();
  EXPECT_EQ(changes(), before + 1);
  // A read-only cursor opened after the Update reads the file's values, and the editing cursor
  // must hold the same ones, including the "12" given for Count.
  auto fresh = db_->OpenRecordset("SELECT * FROM Sample", {}, LockMode::ReadOnly);
  for (int i = 0; i < rs->FieldCount(); ++i) EXPECT_EQ(rs->Value(i), fresh->Value(i)) << rs->FieldName(i);

  // A change made outside the cursor by the same connection, inside the same transaction.
  db_->Execute("UPDATE Sample SET Count = 42");
  rs->Edit();
  EXPECT_EQ(rs->Value("Count").ToLong(), 42);
  rs->SetValue("Name", Variant("c"));
  rs->Update();
  rs->Close();
  db_->CommitTrans(level);
  EXPECT_EQ(db_->Lookup("SELECT Name || '/' || Count FROM Sample").ToString(), "c/42");
}

TEST_F(RecordsetTest, AddNewAppendsAndKeepsTheCurrentRow) {
  AddNames({"a", "b"});
  auto rs = db_->OpenRecordset("SELECT * FROM Sample ORDER BY Name");
  // Before Update the new row has no key.
  rs->AddNew();
  EXPECT_TRUE(rs->Value("ID").IsNull());
  rs->SetValue("Name", Variant("new"));
  rs->Update();
  EXPECT_EQ(rs->Value("Name").ToString(), "a");  // still the row that was current
  EXPECT_EQ(rs->RecordCount(), 3);
  rs->MoveLast();
  EXPECT_EQ(rs->Value("Name").ToString(), "new");
  // The file held only a and b, so the auto-number gives 3, and it reads back as a Long.
  EXPECT_EQ(rs->Value("ID").ToLong(), 3);  // the auto-number, read back
  EXPECT_EQ(rs->Value("ID").Type(), VarType::Long);
}

TEST_F(RecordsetTest, AutoNumberKeyIsSetOnlyOnNewRows) {
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  rs->AddNew();
  rs->SetValue("ID", Variant(Long{40}));  // a row copied with its key keeps it
  rs->Update();
  rs->MoveLast();
  EXPECT_EQ(rs->Value("ID").ToLong(), 40);
  // On an existing row the key cannot be changed.
  rs->Edit();
  EXPECT_EQ(ErrorNumberOf([&] { rs->SetValue("ID", Variant(Long{41})); }), dberr::kFieldNotUpdatable);
}

// A trigger may change the row after its INSERT: the cursor then holds the
// row as stored.
TEST_F(RecordsetTest, AnAddedRowThatATriggerChangesIsReadBack) {
  db_->ExecuteScript(
      "CREATE TRIGGER Labelled AFTER INSERT ON Other BEGIN "
      "UPDATE Other SET Label = 'by trigger' WHERE rowid = NEW.rowid; END;");
  auto rs = db_->OpenRecordset("SELECT * FROM Other");
  rs->AddNew();
  rs->SetValue("SampleID", Variant(Long{1}));
  rs->SetValue("Label", Variant("given"));
  rs->Update();
  rs->MoveLast();
  EXPECT_EQ(rs->Value("Label").ToString(), "by trigger");
}

// Columns an INSERT leaves out come back as the table makes them: a computed
// column computed, the rowid's alias (no auto-number) the row's key.
TEST_F(RecordsetTest, AnAddedRowsLeftOutColumnsAreAsTheTableMakesThem) {
  // Doubled is a generated column, and Keyed's ID is a rowid alias without AUTOINCREMENT.
  db_->ExecuteScript("CREATE TABLE Computed (ID INTEGER PRIMARY KEY, Amount LONG, Doubled LONG AS (Amount * 2));"
                     "CREATE TABLE Keyed (ID INTEGER PRIMARY KEY, Label TEXT, Note TEXT);");
  auto computed = db_->OpenRecordset("SELECT * FROM Computed");
  computed->AddNew();
  computed->SetValue("Amount", Variant(Long{21}));
  computed->Update();
  computed->MoveLast();
  EXPECT_EQ(computed->Value("Doubled").ToLong(), 42);
  // The new row's ID comes from the table even though the cursor never set it.
  EXPECT_EQ(computed->Value("ID").ToLong(), db_->Lookup("SELECT ID FROM Computed").ToLong());

  // ID is not the first column here, so the read-back cannot rely on column order.
  auto keyed = db_->OpenRecordset("SELECT Label, ID FROM Keyed");
  for (const char* label : {"a", "b"}) {
    keyed->AddNew();
    keyed->SetValue("Label", Variant(label));
    if (label == std::string("a")) keyed->SetValue("ID", Variant(Long{40}));
    keyed->Update();
  }
  keyed->MoveFirst();
  EXPECT_EQ(keyed->Value("ID"), Variant(Long{40}));
  keyed->MoveNext();
  EXPECT_EQ(keyed->Value("ID").Type(), VarType::Long);
  EXPECT_EQ(keyed->Value("ID").ToLong(), db_->Lookup("SELECT ID FROM Keyed WHERE Label='b'").ToLong());
  // Without AUTOINCREMENT, SQLite gives a new row one more than the largest rowid: 40 + 1 = 41.
  EXPECT_EQ(keyed->Value("ID").ToLong(), 41);
}

// A lookup by name finds the first field of that name, whatever the lookup
// before it.
TEST_F(RecordsetTest, FieldsByNameFindTheFirstOfTheName) {
  AddNames({"a"});
  auto rs = db_->OpenRecordset("SELECT Name, Code, Name AS NAME, ID FROM Sample");
  const std::vector<std::pair<const char*, int>> lookups = {
      {"name", 0}, {"NAME", 0}, {"Code", 1}, {"name", 0}, {"id", 3}, {"Missing", -1}, {"Name", 0}, {"Code", 1}};
  // "Name AS NAME" repeats the name at index 2, yet every case-insensitive lookup of it returns 0.
  // A name that no field has gives -1.
  for (const auto& [name, index] : lookups) EXPECT_EQ(rs->FieldIndex(name), index) << name;
}

TEST_F(RecordsetTest, AddNewOnEmptyCursorStaysAtEnd) {
  auto rs = db_->OpenRecordset("SELECT * FROM Other");
  for (Long i = 1; i <= 3; ++i) {
    rs->AddNew();
    // Column 0 of Other is SampleID.
    rs->SetValue(0, Variant(i));
    rs->Update();
  }
  EXPECT_EQ(rs->RecordCount(), 3);
  // Rows added to an empty cursor are counted, but the cursor stays at EOF. After Close the three
  // SampleIDs sum to 1 + 2 + 3 = 6.
  EXPECT_TRUE(rs->IsEOF());
  rs->Close();
  EXPECT_EQ(db_->Lookup("SELECT SUM(SampleID) FROM Other").ToLong(), 6);
}

TEST_F(RecordsetTest, DeleteThenMoveNextReachesTheFollowingRow) {
  AddNames({"a", "b", "c"});
  auto rs = db_->OpenRecordset("SELECT * FROM Sample ORDER BY Name");
  // Moves from a to b. Delete then removes b and leaves no readable current row.
  rs->MoveNext();
  rs->Delete();
  EXPECT_EQ(ErrorNumberOf([&] { rs->Value("Name"); }), dberr::kRecordDeleted);
  // MoveNext from the deleted position reaches c, not the row after it.
  rs->MoveNext();
  EXPECT_EQ(rs->Value("Name").ToString(), "c");
  rs->Close();
  EXPECT_EQ(db_->Lookup("SELECT group_concat(Name) FROM Sample").ToString(), "a,c");
}

TEST_F(RecordsetTest, CancelUpdateAndMisuseAreReported) {
  AddNames({"a"});
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  EXPECT_EQ(ErrorNumberOf([&] { rs->SetValue("Name", Variant("x")); }), dberr::kUpdateWithoutEdit);
  EXPECT_EQ(ErrorNumberOf([&] { rs->Update(); }), dberr::kUpdateWithoutEdit);
  rs->Edit();
  rs->SetValue("Name", Variant("x"));
  // CancelUpdate drops the pending value, and the cursor shows the stored one again.
  rs->CancelUpdate();
  EXPECT_EQ(rs->Value("Name").ToString(), "a");
  rs->Close();
  EXPECT_EQ(db_->Lookup("SELECT Name FROM Sample").ToString(), "a");
  // A closed cursor fails with kObjectInvalid rather than kNoCurrentRecord.
  EXPECT_EQ(ErrorNumberOf([&] { rs->MoveFirst(); }), dberr::kObjectInvalid);
}

TEST_F(RecordsetTest, JoinsAggregatesAndGroupsAreReadOnly) {
  AddNames({"a", "b"});
  db_->Execute("INSERT INTO Other VALUES (1, 'x')");
  // Joins, aggregates, grouping, DISTINCT, UNION and a subquery in FROM: each opens, but is not
  // updatable, and AddNew fails with kReadOnly.
  const char* readOnly[] = {
      "SELECT * FROM Sample LEFT JOIN Other ON Sample.ID = Other.SampleID",
      "SELECT Sample.Name FROM Sample, Other WHERE Sample.ID = Other.SampleID",
      "SELECT COUNT(*) FROM Sample",
      "SELECT Name, COUNT(*) FROM Sample GROUP BY Name",
      "SELECT DISTINCT Name FROM Sample",
      "SELECT Name FROM Sample UNION SELECT Label FROM Other",
      "SELECT * FROM (SELECT * FROM Sample)",
  };
  for (const char* sql : readOnly) {
    auto rs = db_->OpenRecordset(sql);
    EXPECT_FALSE(rs->Updatable()) << sql;
    EXPECT_EQ(ErrorNumberOf([&] { rs->AddNew(); }), dberr::kReadOnly) << sql;
  }
  // A single table in FROM is enough, even with a subquery in WHERE, an alias or a computed
  // column.
  const char* updatable[] = {
      "SELECT * FROM Sample WHERE ID IN (SELECT SampleID FROM Other)",
      "SELECT s.Name FROM Sample AS s WHERE s.ID = 1",
      "SELECT Name, Count * 2 AS Twice FROM Sample ORDER BY Name",
  };
  for (const char* sql : updatable) EXPECT_TRUE(db_->OpenRecordset(sql)->Updatable()) << sql;
  auto rs = db_->OpenRecordset("SELECT Name, Count * 2 AS Twice FROM Sample ORDER BY Name");
  // The computed column stays read-only inside an updatable cursor.
  rs->Edit();
  EXPECT_EQ(ErrorNumberOf([&] { rs->SetValue("Twice", Variant(Long{1})); }), dberr::kFieldNotUpdatable);
  // Opened with LockMode::ReadOnly, even a single-table query is not updatable.
  EXPECT_FALSE(db_->OpenRecordset("SELECT * FROM Sample", {}, LockMode::ReadOnly)->Updatable());
}

TEST_F(RecordsetTest, ParametersAndTrickyValuesRoundTrip) {
  // Quotes, a comment marker, other dialect keywords and non-ASCII text, passed only as
  // parameters. The row is found again by equality, so the value must round-trip byte for byte.
  const std::string tricky = "'; DELETE FROM Sample; -- \"quoted\" SELECT TOP 1 * FROM [x] WHERE a='b' 日本語";
  auto rs = db_->OpenRecordset("SELECT * FROM Sample WHERE Name = ?", {Variant(tricky)});
  EXPECT_EQ(rs->RecordCount(), 0);
  rs->AddNew();
  rs->SetValue("Name", Variant(tricky));
  rs->SetValue("Code", Variant(tricky));
  rs->Update();
  rs->Close();
  auto again = db_->OpenRecordset("SELECT * FROM Sample WHERE Name = ?", {Variant(tricky)});
  ASSERT_EQ(again->RecordCount(), 1);
  EXPECT_EQ(again->Value("Name").ToString(), tricky);
  EXPECT_EQ(again->Value("Code").ToString(), tricky);
}

TEST_F(RecordsetTest, CurrencyColumnsStoreWholeYenAsIntegers) {
  struct Case {
    Currency amount;
    const char* storage;
  };
  // A value with any fractional part is stored as real and a whole one as integer. Both read back
  // as a Currency equal to what was written.
  const Case cases[] = {
      {Currency(1234), "integer"},
      {Currency(-98765432100LL), "integer"},
      {Currency::FromRaw(12345678), "real"},            // 1234.5678
      {Currency::FromRaw(1234567890123456LL), "real"},  // 123,456,789,012.3456
      {Currency::FromRaw(-1), "real"},                  // -0.0001
  };
  for (const Case& c : cases) {
    // A fresh cursor per case. The new row is found by MoveLast, and its ID is used to read the
    // stored type.
    auto rs = db_->OpenRecordset("SELECT * FROM Sample");
    rs->AddNew();
    rs->SetValue("Amount", Variant(c.amount));
    rs->Update();
    rs->MoveLast();
    const long long id = rs->Value("ID").ToLong();
    rs->Close();
    EXPECT_EQ(StorageOf("Amount", id), c.storage) << c.amount.ToString();
    auto back = db_->OpenRecordset("SELECT Amount FROM Sample WHERE ID = ?", {Variant(static_cast<Long>(id))});
    EXPECT_EQ(back->Value(0).Type(), VarType::Currency);
    EXPECT_EQ(back->Value(0).ToCurrency(), c.amount);
  }
}

TEST_F(RecordsetTest, ColumnsApplyTheirValueRules) {
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  rs->AddNew();
  rs->SetValue("Name", Variant(std::string()));  // TEXT allows zero-length text
  // Code is NZTEXT, which refuses zero-length text with kZeroLengthText.
  EXPECT_EQ(ErrorNumberOf([&] { rs->SetValue("Code", Variant(std::string())); }), dberr::kZeroLengthText);
  rs->SetValue("Day", Variant(Date::FromYmdHms(2021, 3, 15, 10, 30, 5)));
  rs->SetValue("Flag", Variant(true));
  rs->SetValue("Count", Variant("12"));  // text holding a number is converted
  rs->SetValue("Small", Variant(Long{-7}));
  rs->SetValue("Ratio", Variant(0.25));
  // Both values are refused, and Count still reads back as 12 below.
  EXPECT_NE(ErrorNumberOf([&] { rs->SetValue("Count", Variant("twelve")); }), 0);
  EXPECT_NE(ErrorNumberOf([&] { rs->SetValue("Small", Variant(Long{70000})); }), 0);
  rs->Update();
  rs->Close();

  // Lookup gives the date in slashed form, while the file holds it as ISO text.
  EXPECT_EQ(db_->Lookup("SELECT Day FROM Sample").ToString(), "2021/03/15 10:30:05");
  EXPECT_EQ(db_->Lookup("SELECT typeof(Day) || ' ' || Day FROM Sample").ToString(), "text 2021-03-15 10:30:05");
  EXPECT_EQ(db_->Lookup("SELECT Flag FROM Sample").ToBool(), true);
  // True is stored as the integer -1.
  EXPECT_EQ(db_->Lookup("SELECT typeof(Flag) || Flag FROM Sample").ToString(), "integer-1");
  // So that the front end's "Flag=True" finds it after the dialect rewrite.
  EXPECT_EQ(db_->Lookup(TranslateDesktopSql("SELECT COUNT(*) FROM Sample WHERE Flag=True")).ToLong(), 1);
  // The stored 2021-03-15 10:30:05 is later than the literal's midnight, so the row counts.
  EXPECT_EQ(db_->Lookup(TranslateDesktopSql("SELECT COUNT(*) FROM Sample WHERE Day>#2021/03/15#")).ToLong(), 1);

  auto back = db_->OpenRecordset("SELECT * FROM Sample");
  // The zero-length Name comes back as text, not Null, while Code, never set, is Null.
  EXPECT_EQ(back->Value("Name").ToString(), "");
  EXPECT_FALSE(back->Value("Name").IsNull());
  EXPECT_TRUE(back->Value("Code").IsNull());
  // Each declared type reads back as its own Variant kind.
  EXPECT_EQ(back->Value("Day").Type(), VarType::Date);
  EXPECT_EQ(back->Value("Day").ToDate(), Date::FromYmdHms(2021, 3, 15, 10, 30, 5));
  EXPECT_EQ(back->Value("Flag").Type(), VarType::Boolean);
  EXPECT_EQ(back->Value("Count").Type(), VarType::Long);
  EXPECT_EQ(back->Value("Count").ToLong(), 12);
  EXPECT_EQ(back->Value("Small").Type(), VarType::Integer);
  EXPECT_EQ(back->Value("Ratio").ToDouble(), 0.25);
  // The zero date is stored as Null.
  back->Edit();
  back->SetValue("Day", Variant(Date()));
  back->Update();
  EXPECT_TRUE(back->Value("Day").IsNull());
}

TEST_F(RecordsetTest, CloneOutlivesTheCursor) {
  AddNames({"a", "b"});
  auto rs = db_->OpenRecordset("SELECT Name FROM Sample ORDER BY Name");
  rs->MoveLast();
  // A clone of a cursor that is at its last row.
  auto copy = rs->Clone();
  rs->Close();
  EXPECT_EQ(copy->RecordCount(), 2);
  EXPECT_EQ(copy->Value(0).ToString(), "a");  // a clone starts at the first row
}

}  // namespace
}  // namespace rudoru21::store
