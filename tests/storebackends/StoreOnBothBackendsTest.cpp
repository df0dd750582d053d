#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Currency.h"
#include "core/Date.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Installer.h"
#include "store/Recordset.h"
#include "store/SqlLexer.h"
#include "store/Transaction.h"
#include "support/ErrorNumber.h"
#include "Backends.h"

namespace rudoru21::store {
namespace {

using rudoru21::test::ErrorNumberOf;
using test::FileBackend;
using test::SampleData;
using test::ServerBackend;

template <typename B>
class StoreOnBothBackends : public ::testing::Test {
 protected:
  void SetUp() override { db_ = data_.Open(); }

  long Count(const std::string& table) { return db_->Lookup("SELECT COUNT(*) FROM " + table).ToLong(); }
  // The SampleIDs of Other, in order, as "1,3".
  std::string OtherIds() {
    auto rs = db_->OpenRecordset("SELECT SampleID FROM Other ORDER BY SampleID", {}, LockMode::ReadOnly);
    std::string ids;
    for (; !rs->IsEOF(); rs->MoveNext()) {
      if (!ids.empty()) ids += ',';
      ids += rs->Value(0).ToString();
    }
    return ids;
  }

  SampleData<B> data_;
  std::shared_ptr<Database> db_;
};

TYPED_TEST_SUITE(StoreOnBothBackends, test::Backends, test::BackendNames);

TYPED_TEST(StoreOnBothBackends, OpenFailuresHaveTheStoreNumbers) {
  Database::OpenOptions o;
  o.password = "629";
  EXPECT_EQ(ErrorNumberOf([&] { Database::Open(this->data_.Backend().MissingPath(), o); }), dberr::kFileNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { this->data_.Open(false, "628"); }), dberr::kNotValidPassword);
  EXPECT_EQ(ErrorNumberOf([&] { this->data_.Open(false, std::nullopt); }), dberr::kNotValidPassword);
  EXPECT_EQ(ErrorNumberOf([&] { Database::Create(this->data_.Path(), FileProperties{"t", "2021", std::nullopt, "1"}); }),
            dberr::kDatabaseExists);
}

TYPED_TEST(StoreOnBothBackends, ExclusiveOpenConflictsWithEveryOtherOpener) {
  // A shared opener (this->db_) keeps an exclusive open out.
  EXPECT_EQ(ErrorNumberOf([&] { this->data_.Open(true); }), dberr::kFileInUse);
  auto second = this->data_.Open();
  this->db_->Close();
  second->Close();
  auto exclusive = this->data_.Open(true);
  EXPECT_TRUE(exclusive->IsExclusive());
  EXPECT_EQ(ErrorNumberOf([&] { this->data_.Open(false); }), dberr::kFileInUse);
  EXPECT_EQ(ErrorNumberOf([&] { this->data_.Open(true); }), dberr::kFileInUse);
  exclusive->Close();
  EXPECT_NO_THROW(this->data_.Open(false));
}

TYPED_TEST(StoreOnBothBackends, StatementFailuresHaveTheStoreNumbers) {
  auto& db = *this->db_;
  db.Execute("INSERT INTO Other (SampleID, Label) VALUES (1, 'a')");
  struct Case {
    const char* sql;
    long number;
  };
  const Case cases[] = {
      {"INSERT INTO Other (SampleID, Label) VALUES (2, 'a')", dberr::kDuplicateKey},
      {"DELETE FROM NoSuchTable", dberr::kTableNotFound},
      {"DELETE FROM Other WHERE NoSuchColumn = 1", dberr::kTooFewParameters},
      {"DELEET FROM Other", dberr::kSyntax},
      {"SELECT * FROM Other", dberr::kSelectInExecute},
      {"INSERT INTO Other (SampleID) VALUES (3); DELETE FROM Other", dberr::kTrailingCharacters},
      {"DELETE FROM Other WHERE SampleID = ?", dberr::kTooFewParameters},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberOf([&] { db.Execute(c.sql); }), c.number) << c.sql;
  EXPECT_EQ(this->OtherIds(), "1");  // nothing of the failures ran
  db.Close();
  EXPECT_EQ(ErrorNumberOf([&] { db.Execute("DELETE FROM Other"); }), dberr::kObjectInvalid);
}

TYPED_TEST(StoreOnBothBackends, BoundValuesAreDataNeverSql) {
  const std::string tricky = "O'Brien\"; DROP TABLE Sample; -- ? $1 100% _x_ [Name] 日本語";
  EXPECT_EQ(this->db_->Execute("INSERT INTO Sample (Name, Code) VALUES (?, ?)", {Variant(tricky), Variant("c")}), 1);
  EXPECT_EQ(this->db_->Lookup("SELECT Name FROM Sample WHERE Name = ?", {Variant(tricky)}).ToString(), tricky);
  EXPECT_EQ(this->db_->Lookup("SELECT COUNT(*) FROM Sample WHERE Name = '?'").ToLong(), 0);
  EXPECT_EQ(this->Count("Sample"), 1);
}

TYPED_TEST(StoreOnBothBackends, AutoNumbersAndLastInsertId) {
  auto& db = *this->db_;
  db.Execute("INSERT INTO Sample (Name) VALUES ('first')");
  const long long first = db.LastInsertId();
  db.Execute("INSERT INTO Sample (Name) VALUES ('second')");
  EXPECT_EQ(db.LastInsertId(), first + 1);
  EXPECT_EQ(db.Lookup("SELECT Name FROM Sample WHERE ID = ?", {Variant(static_cast<Long>(first + 1))}).ToString(),
            "second");
  // A deleted last number is never given again.
  db.Execute("DELETE FROM Sample WHERE ID = ?", {Variant(static_cast<Long>(first + 1))});
  db.Execute("INSERT INTO Sample (Name) VALUES ('third')");
  EXPECT_EQ(db.LastInsertId(), first + 2);
}

TYPED_TEST(StoreOnBothBackends, ColumnsKeepTheirValueRules) {
  auto rs = this->db_->OpenRecordset("SELECT * FROM Sample");
  rs->AddNew();
  rs->SetValue("Name", Variant(std::string()));
  EXPECT_EQ(ErrorNumberOf([&] { rs->SetValue("Code", Variant(std::string())); }), dberr::kZeroLengthText);
  rs->SetValue("Amount", Variant(Currency::FromRaw(12345678)));  // 1234.5678
  rs->SetValue("Day", Variant(Date::FromYmdHms(2021, 3, 15, 10, 30, 5)));
  rs->SetValue("Flag", Variant(true));
  rs->SetValue("Count", Variant("12"));
  rs->SetValue("Small", Variant(Long{-7}));
  rs->SetValue("Ratio", Variant(0.25));
  rs->Update();
  rs->Close();

  auto back = this->db_->OpenRecordset("SELECT * FROM Sample");
  ASSERT_EQ(back->RecordCount(), 1);
  EXPECT_EQ(back->FieldCount(), 9);  // no column of the backend's own
  EXPECT_EQ(back->Value("Name").ToString(), "");
  EXPECT_FALSE(back->Value("Name").IsNull());
  EXPECT_TRUE(back->Value("Code").IsNull());
  EXPECT_EQ(back->Value("Amount").Type(), VarType::Currency);
  EXPECT_EQ(back->Value("Amount").ToCurrency(), Currency::FromRaw(12345678));
  EXPECT_EQ(back->Value("Day").Type(), VarType::Date);
  EXPECT_EQ(back->Value("Day").ToDate(), Date::FromYmdHms(2021, 3, 15, 10, 30, 5));
  EXPECT_EQ(back->Value("Flag").Type(), VarType::Boolean);
  EXPECT_TRUE(back->Value("Flag").ToBool());
  EXPECT_EQ(back->Value("Count").Type(), VarType::Long);
  EXPECT_EQ(back->Value("Count").ToLong(), 12);
  EXPECT_EQ(back->Value("Small").Type(), VarType::Integer);
  EXPECT_EQ(back->Value("Ratio").ToDouble(), 0.25);
  EXPECT_EQ(back->Value("ID").Type(), VarType::Long);
  // True is kept as -1, so that SQL comparing with -1 finds it.
  EXPECT_EQ(this->db_->Lookup("SELECT COUNT(*) FROM Sample WHERE Flag = -1").ToLong(), 1);
  EXPECT_EQ(this->db_->Lookup("SELECT Flag FROM Sample").ToLong(), -1);
}

TYPED_TEST(StoreOnBothBackends, CursorEditsAddsAndDeletesByTheRowKey) {
  auto& db = *this->db_;
  for (const char* label : {"a", "b", "c"}) db.Execute("INSERT INTO Other (Label) VALUES (?)", {Variant(label)});
  {
    // A table without an auto-number of its own.
    auto rs = db.OpenRecordset("SELECT Label FROM Other ORDER BY Label");
    ASSERT_TRUE(rs->Updatable());
    EXPECT_EQ(rs->FieldCount(), 1);
    rs->MoveNext();
    rs->Edit();
    rs->SetValue("Label", Variant("B"));
    rs->Update();
    rs->MoveNext();
    rs->Delete();
    rs->AddNew();
    rs->SetValue("Label", Variant("d"));
    rs->Update();
    rs->Close();
  }
  auto check = db.OpenRecordset("SELECT Label FROM Other ORDER BY Label", {}, LockMode::ReadOnly);
  std::string labels;
  for (; !check->IsEOF(); check->MoveNext()) labels += check->Value(0).ToString();
  EXPECT_EQ(labels, "Bad");

  // The auto-number key is set on new rows only.
  {
    auto added = db.OpenRecordset("SELECT ID, Name FROM Sample");
    added->AddNew();
    added->SetValue("Name", Variant("n"));
    added->Update();
    added->MoveLast();
    EXPECT_EQ(added->Value("Name").ToString(), "n");
  }
  auto rs = db.OpenRecordset("SELECT ID, Name FROM Sample");
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_GT(rs->Value("ID").ToLong(), 0);
  rs->Edit();
  EXPECT_EQ(ErrorNumberOf([&] { rs->SetValue("ID", Variant(Long{99})); }), dberr::kFieldNotUpdatable);
  rs->CancelUpdate();
  // Another connection deleting the row: the edit finds it gone.
  auto other = this->data_.Open();
  other->Execute("DELETE FROM Sample");
  EXPECT_EQ(ErrorNumberOf([&] { rs->Edit(); }), dberr::kRecordDeleted);
}

// Adds rows with the columns given and expects the cursor to hold each added
// row as the table stores it.
template <class Db>
void ExpectAddedRowsAsStored(Db& db, const std::string& table, const std::vector<std::vector<std::pair<const char*, Variant>>>& rows) {
  auto adding = db.OpenRecordset("SELECT * FROM " + table);
  for (const auto& given : rows) {
    adding->AddNew();
    for (const auto& [column, value] : given) adding->SetValue(column, value);
    adding->Update();
  }
  adding->MoveFirst();
  auto stored = db.OpenRecordset("SELECT * FROM " + table + " ORDER BY ID", {}, LockMode::ReadOnly);
  ASSERT_EQ(stored->RecordCount(), adding->RecordCount());
  for (; !stored->IsEOF(); stored->MoveNext(), adding->MoveNext()) {
    for (int i = 0; i < stored->FieldCount(); ++i) {
      SCOPED_TRACE(table + "." + stored->FieldName(i) + " of row " + stored->Value("ID").ToString());
      EXPECT_EQ(adding->Value(i).Type(), stored->Value(i).Type());
      EXPECT_EQ(adding->Value(i), stored->Value(i));
    }
  }
}

// The cursor's added row holds what the table stores: the values given, the
// auto-number and the defaults of the columns left out, or Null where the
// table has no default.
TYPED_TEST(StoreOnBothBackends, AnAddedRowHoldsWhatTheTableStores) {
  auto& db = *this->db_;
  db.ExecuteScript("CREATE TABLE Defaults (ID INTEGER PRIMARY KEY AUTOINCREMENT, Label TEXT DEFAULT 'none', "
                   "Used BOOLEAN DEFAULT 0, Amount CURRENCY DEFAULT 5, Note TEXT);"
                   "CREATE TABLE Plain (ID INTEGER PRIMARY KEY AUTOINCREMENT, Label TEXT, Used BOOLEAN, "
                   "Amount CURRENCY, Note TEXT);");
  const std::vector<std::vector<std::pair<const char*, Variant>>> rows = {
      {},
      {{"Note", Variant("n")}},
      {{"Label", Variant("l")}, {"Amount", Variant(Currency::FromRaw(12345))}, {"Used", Variant(true)}},
  };
  for (const std::string table : {"Defaults", "Plain"}) ExpectAddedRowsAsStored(db, table, rows);
  auto defaults = db.OpenRecordset("SELECT * FROM Defaults ORDER BY ID", {}, LockMode::ReadOnly);
  EXPECT_EQ(defaults->Value("Label").ToString(), "none");
  EXPECT_EQ(defaults->Value("Amount").ToCurrency(), Currency::FromRaw(50000));
  EXPECT_FALSE(defaults->Value("Used").ToBool());
  EXPECT_TRUE(defaults->Value("Note").IsNull());
}

// Cursors on the same SQL text share what was learnt of its result only
// while the table is the same.
TYPED_TEST(StoreOnBothBackends, ACursorSeesTheTableAsItIsWhenItOpens) {
  auto& db = *this->db_;
  const std::string sql = "SELECT * FROM Other";
  auto first = db.OpenRecordset(sql);
  auto second = db.OpenRecordset(sql);
  first->AddNew();
  first->SetValue("Label", Variant("one"));
  first->Update();
  second->AddNew();
  second->SetValue("Label", Variant("two"));
  second->Update();
  first->Close();
  second->Close();
  EXPECT_EQ(this->Count("Other"), 2);

  db.ExecuteScript("DROP TABLE Other; CREATE TABLE Other (Extra LONG DEFAULT 7, Label TEXT, SampleID LONG);");
  auto rs = db.OpenRecordset(sql);
  ASSERT_EQ(rs->FieldCount(), 3);
  EXPECT_TRUE(EqualsNoCase(rs->FieldName(0), "Extra")) << rs->FieldName(0);
  rs->AddNew();
  rs->SetValue("Label", Variant("three"));
  rs->SetValue("SampleID", Variant(Long{3}));
  rs->Update();
  rs->MoveLast();
  EXPECT_EQ(rs->Value("Extra").ToLong(), 7);
  rs->Close();
  EXPECT_EQ(db.Lookup("SELECT Label FROM Other WHERE SampleID = 3").ToString(), "three");
}

TYPED_TEST(StoreOnBothBackends, JoinsAndAggregatesAreReadOnly) {
  auto& db = *this->db_;
  db.Execute("INSERT INTO Sample (Name) VALUES ('s')");
  db.Execute("INSERT INTO Other (SampleID, Label) VALUES (?, 'o')", {Variant(static_cast<Long>(db.LastInsertId()))});
  auto join = db.OpenRecordset("SELECT s.Name, o.Label FROM Sample s JOIN Other o ON o.SampleID = s.ID");
  EXPECT_EQ(join->RecordCount(), 1);
  EXPECT_FALSE(join->Updatable());
  EXPECT_EQ(ErrorNumberOf([&] { join->Edit(); }), dberr::kReadOnly);
  auto total = db.OpenRecordset("SELECT COUNT(*) AS n FROM Other");
  EXPECT_FALSE(total->Updatable());
  EXPECT_EQ(total->Value("n").ToLong(), 1);
}

TYPED_TEST(StoreOnBothBackends, NestedLevelsEndWithTheirOwnWrites) {
  auto& db = *this->db_;
  const auto outer = db.BeginTrans();
  db.Execute("INSERT INTO Other (SampleID) VALUES (1)");
  const auto silent = db.BeginTrans();  // writes nothing itself
  const auto undone = db.BeginTrans();
  db.Execute("INSERT INTO Other (SampleID) VALUES (2)");
  db.Rollback(undone);
  const auto kept = db.BeginTrans();
  db.Execute("INSERT INTO Other (SampleID) VALUES (3)");
  db.CommitTrans(kept);
  db.CommitTrans(silent);
  const auto last = db.BeginTrans();
  auto rs = db.OpenRecordset("SELECT * FROM Other");
  rs->AddNew();
  rs->SetValue("SampleID", Variant(Long{4}));
  rs->Update();
  rs->Close();
  db.Rollback(last);
  db.CommitTrans(outer);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(this->OtherIds(), "1,3");
}

// Levels begun with no write between them: each still ends with exactly its
// own writes and those of the levels inside it, whichever ends first and how.
TYPED_TEST(StoreOnBothBackends, LevelsBegunTogetherEndApart) {
  auto& db = *this->db_;
  const auto insert = [&](Long id) { db.Execute("INSERT INTO Other (SampleID) VALUES (?)", {Variant(id)}); };
  const auto outer = db.BeginTrans();
  const auto a = db.BeginTrans();
  const auto b = db.BeginTrans();
  const auto c = db.BeginTrans();
  insert(1);
  db.CommitTrans(c);
  insert(2);
  db.Rollback(b);  // 1 and 2
  insert(3);
  const auto d = db.BeginTrans();
  insert(4);
  db.CommitTrans(d);
  db.CommitTrans(a);
  const auto e = db.BeginTrans();
  const auto f = db.BeginTrans();
  insert(5);
  db.CommitTrans(f);
  const auto g = db.BeginTrans();
  const auto h = db.BeginTrans();
  insert(6);
  db.Rollback(h);  // 6
  insert(7);
  db.CommitTrans(g);
  EXPECT_EQ(this->OtherIds(), "3,4,5,7");
  db.Rollback(e);  // 5 and 7
  db.CommitTrans(outer);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(this->OtherIds(), "3,4");
}

TYPED_TEST(StoreOnBothBackends, OuterRollbackUndoesEverythingInside) {
  auto& db = *this->db_;
  {
    Transaction whole(db);
    {
      Transaction part(db);
      db.Execute("INSERT INTO Other (SampleID) VALUES (1)");
      part.Commit();
    }
    auto rs = db.OpenRecordset("SELECT * FROM Other");
    rs->AddNew();
    rs->SetValue("SampleID", Variant(Long{2}));
    rs->Update();
    rs->Close();
    EXPECT_EQ(this->Count("Other"), 2);
  }
  EXPECT_EQ(this->Count("Other"), 0);
  const auto outer = db.BeginTrans();
  const auto inner = db.BeginTrans();
  db.Rollback(outer);
  EXPECT_NO_THROW(db.CommitTrans(inner));
  EXPECT_FALSE(db.InTransaction());
}

// A failing statement inside a transaction fails alone: the transaction and
// the writes before it go on.
TYPED_TEST(StoreOnBothBackends, AFailedStatementLeavesTheTransactionUsable) {
  auto& db = *this->db_;
  Transaction whole(db);
  db.Execute("INSERT INTO Other (SampleID, Label) VALUES (1, 'a')");
  EXPECT_EQ(ErrorNumberOf([&] { db.Execute("INSERT INTO Other (SampleID, Label) VALUES (2, 'a')"); }),
            dberr::kDuplicateKey);
  EXPECT_EQ(ErrorNumberOf([&] { db.Lookup("SELECT * FROM NoSuchTable"); }), dberr::kTableNotFound);
  db.Execute("INSERT INTO Other (SampleID, Label) VALUES (3, 'b')");
  whole.Commit();
  EXPECT_EQ(this->OtherIds(), "1,3");
}

// A statement with bound values failing inside a nested level leaves every
// level as it was: the writes before it, the counts and numbers after it, and
// the level's own rollback.
TYPED_TEST(StoreOnBothBackends, AFailedStatementInANestedLevelLeavesTheLevels) {
  auto& db = *this->db_;
  const auto insertOther = "INSERT INTO Other (SampleID, Label) VALUES (?, ?)";
  const auto outer = db.BeginTrans();
  EXPECT_EQ(db.Execute("INSERT INTO Sample (Name) VALUES (?)", {Variant("kept")}), 1);
  const long long kept = db.LastInsertId();
  const auto inner = db.BeginTrans();
  EXPECT_EQ(db.Execute(insertOther, {Variant(Long{1}), Variant("a")}), 1);
  EXPECT_EQ(ErrorNumberOf([&] { db.Execute(insertOther, {Variant(Long{2}), Variant("a")}); }), dberr::kDuplicateKey);
  EXPECT_EQ(db.Execute("UPDATE Other SET SampleID = ? WHERE Label = ?", {Variant(Long{3}), Variant("a")}), 1);
  EXPECT_EQ(db.Execute("INSERT INTO Sample (Name) VALUES (?)", {Variant("undone")}), 1);
  EXPECT_EQ(db.LastInsertId(), kept + 1);
  db.Rollback(inner);
  EXPECT_EQ(db.Execute(insertOther, {Variant(Long{4}), Variant("b")}), 1);
  db.CommitTrans(outer);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(this->OtherIds(), "4");
  EXPECT_EQ(db.Lookup("SELECT Name FROM Sample ORDER BY ID").ToString(), "kept");
  EXPECT_EQ(this->Count("Sample"), 1);
}

TYPED_TEST(StoreOnBothBackends, CloseCommitsCursorWritesAndUndoesOpenTransactions) {
  {
    auto db = this->data_.Open();
    auto rs = db->OpenRecordset("SELECT * FROM Other");
    rs->AddNew();
    rs->SetValue("Label", Variant("from a cursor"));
    rs->Update();
    db->Close();  // the cursor is still open: its write is final all the same
  }
  {
    auto db = this->data_.Open();
    db->BeginTrans();
    db->Execute("INSERT INTO Other (SampleID) VALUES (9)");
    db->Close();
  }
  EXPECT_EQ(this->Count("Other"), 1);
  EXPECT_EQ(this->db_->Lookup("SELECT Label FROM Other").ToString(), "from a cursor");
}

TYPED_TEST(StoreOnBothBackends, OneWriterAtATime) {
  auto first = this->data_.Open(false, "629", 50);
  auto second = this->data_.Open(false, "629", 50);
  first->Execute("INSERT INTO Other (SampleID, Label) VALUES (1, 'free')");
  auto claim = first->OpenRecordset("SELECT * FROM Other WHERE SampleID = 1", {}, LockMode::Pessimistic);
  // Another connection still reads committed rows, but cannot write.
  EXPECT_EQ(second->Lookup("SELECT Label FROM Other").ToString(), "free");
  EXPECT_EQ(ErrorNumberOf([&] { second->BeginTrans(); }), dberr::kLocked);
  EXPECT_EQ(ErrorNumberOf([&] { second->Execute("DELETE FROM Other"); }), dberr::kLocked);
  claim->Edit();
  claim->SetValue("Label", Variant("claimed"));
  claim->Update();
  claim->Close();
  const auto level = second->BeginTrans();
  EXPECT_EQ(second->Lookup("SELECT Label FROM Other").ToString(), "claimed");
  second->CommitTrans(level);
}

TYPED_TEST(StoreOnBothBackends, MetadataOfTablesAndProperties) {
  auto& db = *this->db_;
  EXPECT_EQ(db.Property(Database::kTitle), "scratch");
  db.SetProperty(Database::kSubject, "2022");
  EXPECT_EQ(db.Property(Database::kSubject), "2022");
  EXPECT_EQ(db.Property("NoSuchName"), "");
  const std::vector<std::string> tables = db.TableNames();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_TRUE(EqualsNoCase(tables[0], "Sample"));
  EXPECT_TRUE(EqualsNoCase(tables[1], "Other"));
  EXPECT_TRUE(db.TableExists("SAMPLE"));
  EXPECT_FALSE(db.TableExists("MSysInfo_none"));
  const auto columns = db.TableColumns("Other");
  ASSERT_EQ(columns.size(), 2u);  // the backend's row key stays hidden
  EXPECT_EQ(columns[0].type, FieldType::Long);
  EXPECT_EQ(columns[1].type, FieldType::Text);
  const auto sample = db.TableColumns("Sample");
  ASSERT_EQ(sample.size(), 9u);
  const FieldType expected[] = {FieldType::Long,     FieldType::Text,    FieldType::NzText,
                                FieldType::Currency, FieldType::DateTime, FieldType::Boolean,
                                FieldType::Long,     FieldType::Integer, FieldType::Double};
  for (std::size_t i = 0; i < sample.size(); ++i) EXPECT_EQ(sample[i].type, expected[i]) << sample[i].name;
}

// A writer killed in the middle of a transaction leaves none of it behind,
// and its write lock goes with it.
TYPED_TEST(StoreOnBothBackends, AWriterKilledInATransactionLeavesNothing) {
  this->db_->Close();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    char done = 'e';
    std::shared_ptr<Database> db;
    try {
      db = this->data_.Open();
      db->BeginTrans();
      for (int i = 0; i < 50; ++i) db->Execute("INSERT INTO Other (SampleID) VALUES (?)", {Variant(Long{i})});
      done = 'y';
    } catch (...) {
      done = 'e';  // reported to the parent below
    }
    if (write(ready[1], &done, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  char done = '?';
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  ASSERT_EQ(done, 'y');
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  auto db = this->data_.Open();
  Transaction next(*db);  // the lock is free (waiting up to the busy timeout)
  EXPECT_EQ(db->Lookup("SELECT COUNT(*) FROM Other").ToLong(), 0);
  next.Commit();
}

// The shipped schema of the data file, with its rows, makes the same tables
// and columns, of the same value rules, on both.
TYPED_TEST(StoreOnBothBackends, TheDataFileSchemaMakesTheSameTablesAndColumns) {
  typename test::SampleData<TypeParam>::BackendType backend;
  auto db = Database::Create(backend.Path(), FileProperties{"data", "2021", std::nullopt, "1"});
  db->ExecuteScript(ExpandedSchema("data.sql"));
  db->ExecuteScript(ExpandedSchema("kinds.sql"));
  test::FileBackend reference;
  auto file = Database::Create(reference.Path(), FileProperties{"data", "2021", std::nullopt, "1"});
  file->ExecuteScript(ExpandedSchema("data.sql"));
  file->ExecuteScript(ExpandedSchema("kinds.sql"));
  const auto tables = file->TableNames();
  ASSERT_EQ(db->TableNames().size(), tables.size());
  for (const std::string& table : tables) {
    const auto want = file->TableColumns(table);
    const auto got = db->TableColumns(table);
    ASSERT_EQ(got.size(), want.size()) << table;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_TRUE(EqualsNoCase(got[i].name, want[i].name)) << table << "." << want[i].name;
      EXPECT_EQ(got[i].type, want[i].type) << table << "." << want[i].name;
    }
    EXPECT_EQ(db->Lookup("SELECT COUNT(*) FROM " + table).ToLong(), file->Lookup("SELECT COUNT(*) FROM " + table).ToLong())
        << table;
  }
}

}  // namespace
}  // namespace rudoru21::store
