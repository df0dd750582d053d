/*
 * Exercises store::Database directly on files made by ScratchDatabase. Covered are: opening
 * missing, foreign and password-protected files; the form the password is stored in; shared and
 * exclusive opens; the statement checks and bound values of Execute; nested BeginTrans levels and
 * the Transaction guard; a pessimistic cursor across two connections; metadata; compaction; and
 * the CLng and Iif SQL functions. Failures are read through ErrorNumberOf, which runs the given
 * code and yields the error number it raised, or 0 when it raised none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "store/Database.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "ScratchDatabase.h"

namespace rudoru21::store {
namespace {

using test::ErrorNumberOf;
using test::ScratchDatabase;

// Takes the single value of the COUNT query as a long.
long CountRows(Database& db, const std::string& table) {
  return db.Lookup("SELECT COUNT(*) FROM " + table).ToLong();
}

TEST(DatabaseOpen, MissingFileIs3024) {
  ScratchDatabase scratch;
  Database::OpenOptions o;
  EXPECT_EQ(ErrorNumberOf([&] { Database::Open(scratch.Folder() + "/none.mdb", o); }), dberr::kFileNotFound);
}

// A text file, a zero-length file and a real file from Database::Create whose MSysInfo table was
// dropped all count as foreign, with 3343.
TEST(DatabaseOpen, FilesThatAreNotOursAre3343) {
  ScratchDatabase scratch;
  const std::string text = scratch.Folder() + "/text.mdb";
  std::ofstream(text) << "Standard Jet DB -- not an SQLite file at all, but long enough to look like a header.";
  const std::string empty = scratch.Folder() + "/empty.mdb";
  std::ofstream(empty).flush();
  const std::string foreign = scratch.Folder() + "/foreign.mdb";
  {
    auto db = Database::Create(foreign, FileProperties{"t", "2021", std::nullopt, "1"});
    db->ExecuteScript("CREATE TABLE Other (A LONG); DROP TABLE MSysInfo;");
  }
  Database::OpenOptions o;
  o.password = "629";
  for (const std::string& path : {text, empty, foreign}) {
    EXPECT_EQ(ErrorNumberOf([&] { Database::Open(path, o); }), dberr::kUnrecognisedFormat) << path;
  }
}

TEST(DatabaseOpen, PasswordIsChecked) {
  ScratchDatabase scratch("629");
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, "629"); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, "628"); }), dberr::kNotValidPassword);
  // A protected file refuses an empty password and no password just as it refuses a wrong one.
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, ""); }), dberr::kNotValidPassword);
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, std::nullopt); }), dberr::kNotValidPassword);
  // The description is the desktop database's.
  try {
    scratch.Open(false, "x");
  } catch (const RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Not a valid password.");
  }
}

// The stored text has the form scheme$work factor$32 hex salt$64 hex key.
TEST(DatabaseOpen, PasswordIsKeptAsASaltedHashThatOlderFilesShare) {
  ScratchDatabase scratch("629");
  {
    auto db = scratch.Open(false, "629");
    const std::string stored = db->Property(Database::kPasswordHash);
    // The scheme, the work factor, a random salt and the derived key: never
    // the password itself (which may well occur by chance inside the hex).
    EXPECT_TRUE(std::regex_match(stored, std::regex(R"(pbkdf2-sha256\$20000\$[0-9a-f]{32}\$[0-9a-f]{64})"))) << stored;
    // A stored form written by an earlier release (salt f0 .. ff).
    db->SetProperty(Database::kPasswordHash,
                    "pbkdf2-sha256$20000$f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff$"
                    "5db66badd576178c841b2874793a01177d092188ecc5657e53ca8f122cd1b517");
  }
  // A stored form with a fixed salt still checks the right password. The salt is taken from the
  // stored text rather than made anew.
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, "629"); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, "628"); }), dberr::kNotValidPassword);
}

TEST(DatabaseOpen, FileWithoutPasswordOpensWithAnyOrNone) {
  // A file made without a password opens whatever password is given, including none.
  ScratchDatabase scratch(std::nullopt);
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, std::nullopt); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false, "anything"); }), 0);
}

TEST(DatabaseOpen, ExclusiveOpenConflictsWithEveryOtherOpener) {
  ScratchDatabase scratch;
  // Two shared opens coexist. An exclusive open fails while either is held. Close and destruction
  // both release the file. Once an exclusive open is held, even shared opens fail until it is
  // closed.
  auto shared1 = scratch.Open();
  auto shared2 = scratch.Open();  // shared openers live side by side
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(true); }), dberr::kFileInUse);
  shared1->Close();
  shared2.reset();
  auto exclusive = scratch.Open(true);
  EXPECT_TRUE(exclusive->IsExclusive());
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false); }), dberr::kFileInUse);
  exclusive->Close();
  EXPECT_EQ(ErrorNumberOf([&] { scratch.Open(false); }), 0);
}

TEST(DatabaseExecute, BoundValuesAreDataNeverSql) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  const std::string tricky = "O'Brien\"; DROP TABLE Sample; -- 100% _x_ [Name] #2021/01/01# True Mod";
  // Execute returns the number of rows changed. The text goes in through ? parameters, so it is
  // stored and found again unchanged.
  EXPECT_EQ(db->Execute("INSERT INTO Sample (Name, Code) VALUES (?, ?)", {Variant(tricky), Variant("c")}), 1);
  EXPECT_EQ(db->Lookup("SELECT Name FROM Sample WHERE Name = ?", {Variant(tricky)}).ToString(), tricky);
  EXPECT_EQ(CountRows(*db, "Sample"), 1);
}

TEST(DatabaseExecute, RefusesSecondStatementsSelectsAndMissingParameters) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  // A second statement is refused before anything runs, so the INSERT leaves Other empty. SELECT,
  // an unbound ?, an unknown table, a misspelt keyword and an empty statement each have their own
  // number.
  EXPECT_EQ(ErrorNumberOf([&] { db->Execute("INSERT INTO Other VALUES (1, 'a'); DELETE FROM Sample"); }),
            dberr::kTrailingCharacters);
  EXPECT_EQ(CountRows(*db, "Other"), 0);  // nothing of it ran
  EXPECT_EQ(ErrorNumberOf([&] { db->Execute("SELECT * FROM Sample"); }), dberr::kSelectInExecute);
  EXPECT_EQ(ErrorNumberOf([&] { db->Execute("DELETE FROM Sample WHERE ID = ?"); }), dberr::kTooFewParameters);
  EXPECT_EQ(ErrorNumberOf([&] { db->Execute("DELETE FROM NoSuchTable"); }), dberr::kTableNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { db->Execute("DELEET FROM Sample"); }), dberr::kSyntax);
  EXPECT_EQ(ErrorNumberOf([&] { db->Execute("   ;  "); }), dberr::kInvalidSql);
  EXPECT_EQ(db->Execute("DELETE FROM Other ;  "), 0);  // a trailing ";" is fine
}

TEST(DatabaseTransactions, InnerLevelsRollBackAlone) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  // BeginTrans returns a level token, and that token names the level to commit or roll back.
  // Rolling back inner drops row 2 only. Committing inner2 and outer keeps rows 1 and 3.
  const auto outer = db->BeginTrans();
  db->Execute("INSERT INTO Other VALUES (1, 'kept')");
  const auto inner = db->BeginTrans();
  db->Execute("INSERT INTO Other VALUES (2, 'undone')");
  db->Rollback(inner);
  const auto inner2 = db->BeginTrans();
  db->Execute("INSERT INTO Other VALUES (3, 'kept too')");
  db->CommitTrans(inner2);
  db->CommitTrans(outer);
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(db->Lookup("SELECT group_concat(SampleID) FROM (SELECT SampleID FROM Other ORDER BY SampleID)").ToString(),
            "1,3");
}

// Inner levels take their savepoint only when something is written inside
// them; levels that wrote nothing, nested between ones that did, must still
// keep or undo exactly their own writes.
TEST(DatabaseTransactions, LevelsThatWriteLateStillEndWithTheirOwnWrites) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  // In order: silent writes nothing. undone writes row 1 and rolls it back. kept and deeper commit
  // row 2 into silent. Rolling back silent removes row 2. last adds row 3 through a cursor, and
  // committing last and outer leaves only 3.
  const auto outer = db->BeginTrans();
  const auto silent = db->BeginTrans();  // writes nothing itself
  const auto undone = db->BeginTrans();
  db->Execute("INSERT INTO Other VALUES (1, 'undone with its level')");
  db->Rollback(undone);
  const auto kept = db->BeginTrans();
  const auto deeper = db->BeginTrans();
  db->Execute("INSERT INTO Other VALUES (2, 'kept')");
  db->CommitTrans(deeper);
  db->CommitTrans(kept);
  db->Lookup("SELECT COUNT(*) FROM Other");  // a read takes no savepoint
  db->Rollback(silent);                      // undoes 2, written inside it
  const auto last = db->BeginTrans();
  auto rs = db->OpenRecordset("SELECT * FROM Other");
  rs->AddNew();
  rs->SetValue("SampleID", Variant(Long{3}));
  rs->Update();
  rs->Close();
  db->CommitTrans(last);
  db->CommitTrans(outer);
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(db->Lookup("SELECT group_concat(SampleID) FROM (SELECT SampleID FROM Other ORDER BY SampleID)").ToString(),
            "3");
}

TEST(DatabaseTransactions, OuterRollbackUndoesCommittedInnerLevelsAndCursorWrites) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  {
    // The Transaction guard rolls back on destruction unless Commit was called. That takes away
    // both the committed inner level and the cursor's AddNew, leaving 0 rows.
    Transaction whole(*db);
    {
      Transaction part(*db);
      db->Execute("INSERT INTO Other VALUES (1, 'a')");
      part.Commit();
    }
    auto rs = db->OpenRecordset("SELECT * FROM Other");
    rs->AddNew();
    rs->SetValue("SampleID", Variant(Long{2}));
    rs->Update();
    rs->Close();
    EXPECT_EQ(CountRows(*db, "Other"), 2);
    // Destroyed without Commit: everything inside is undone.
  }
  EXPECT_EQ(CountRows(*db, "Other"), 0);
  // Ending a level that an outer rollback already ended does nothing.
  const auto outer = db->BeginTrans();
  const auto inner = db->BeginTrans();
  // Rolling back outer also ends inner. The later CommitTrans(inner) does nothing, and no
  // transaction is left open.
  db->Rollback(outer);
  EXPECT_NO_THROW(db->CommitTrans(inner));
  EXPECT_FALSE(db->InTransaction());
}

TEST(DatabaseTransactions, CloseCommitsCursorWritesAndUndoesOpenTransactions) {
  ScratchDatabase scratch;
  {
    // A cursor write made outside any transaction is final even though Close runs with the cursor
    // still open.
    auto db = scratch.Open();
    auto rs = db->OpenRecordset("SELECT * FROM Other");
    rs->AddNew();
    rs->SetValue("Label", Variant("from a cursor"));
    rs->Update();
    db->Close();  // the cursor is still open: its write is final all the same
  }
  {
    // A transaction still open at Close is rolled back, so row 9 never appears. After Close, any
    // call fails with kObjectInvalid.
    auto db = scratch.Open();
    db->BeginTrans();
    db->Execute("INSERT INTO Other VALUES (9, 'never committed')");
    db->Close();
  }
  auto db = scratch.Open();
  EXPECT_EQ(CountRows(*db, "Other"), 1);
  EXPECT_EQ(db->Lookup("SELECT Label FROM Other").ToString(), "from a cursor");
  EXPECT_EQ(ErrorNumberOf([&] {
              db->Close();
              db->Execute("DELETE FROM Other");
            }),
            dberr::kObjectInvalid);
}

TEST(DatabaseTransactions, PessimisticCursorHoldsTheWriteLockUntilClosed) {
  ScratchDatabase scratch;
  auto first = scratch.Open(false, "629", 20);
  auto second = scratch.Open(false, "629", 20);
  first->Execute("INSERT INTO Other VALUES (1, 'free')");
  // The pessimistic cursor takes the write lock when opened. The second connection can still read
  // committed data, but its BeginTrans fails with kLocked until claim is closed. After that it
  // sees the claimed label.
  auto claim = first->OpenRecordset("SELECT * FROM Other WHERE SampleID = 1", {}, LockMode::Pessimistic);
  // Another connection can still read committed rows, but not take the lock.
  EXPECT_EQ(second->Lookup("SELECT Label FROM Other").ToString(), "free");
  EXPECT_EQ(ErrorNumberOf([&] { second->BeginTrans(); }), dberr::kLocked);
  claim->Edit();
  claim->SetValue("Label", Variant("claimed"));
  claim->Update();
  claim->Close();
  const auto level = second->BeginTrans();
  EXPECT_EQ(second->Lookup("SELECT Label FROM Other").ToString(), "claimed");
  second->CommitTrans(level);
}

TEST(DatabaseMetadata, PropertiesTablesAndColumns) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  // Property names ignore case, and an unknown name reads as "". TableNames keeps creation order
  // and leaves out system tables such as MSysInfo. TableExists also ignores case.
  EXPECT_EQ(db->Property("Title"), "redaduderov scratch");
  EXPECT_EQ(db->Property("subject"), "2021");  // names without regard to case
  EXPECT_EQ(db->Property("NoSuchName"), "");
  db->SetProperty("Subject", "2020");
  EXPECT_EQ(db->Property("Subject"), "2020");
  EXPECT_EQ(db->TableNames(), (std::vector<std::string>{"Sample", "Other"}));  // no system tables
  EXPECT_TRUE(db->TableExists("SAMPLE"));
  EXPECT_FALSE(db->TableExists("MSysInfoX"));
  const auto columns = db->TableColumns("sample");
  ASSERT_EQ(columns.size(), 9u);
  const FieldType expected[] = {FieldType::Long,     FieldType::Text,    FieldType::NzText,
                                FieldType::Currency, FieldType::DateTime, FieldType::Boolean,
                                FieldType::Long,     FieldType::Integer, FieldType::Double};
  for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i].type, expected[i]) << columns[i].name;
}

TEST(DatabaseCompact, CopyKeepsRowsPropertiesAndPassword) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  db->Execute("INSERT INTO Sample (Name, Amount) VALUES ('a', 12.5)");
  db->Execute("INSERT INTO Sample (Name, Amount) VALUES ('b', 7)");
  const std::string target = scratch.Folder() + "/compact.mdb";
  // CompactInto works on an open database and refuses a target that already exists. The copy keeps
  // rows, properties and the same password, and is not readable by others.
  db->CompactInto(target);
  EXPECT_EQ(ErrorNumberOf([&] { db->CompactInto(target); }), dberr::kDatabaseExists);
  db->Close();
  Database::OpenOptions o;
  o.password = "629";
  auto copy = Database::Open(target, o);
  EXPECT_EQ(copy->Lookup("SELECT group_concat(Name || '=' || Amount) FROM Sample").ToString(), "a=12.5,b=7");
  EXPECT_EQ(copy->Property("Title"), "redaduderov scratch");
  o.password = "000";
  EXPECT_EQ(ErrorNumberOf([&] { Database::Open(target, o); }), dberr::kNotValidPassword);
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
}

TEST(DatabaseSql, ClngFunctionRoundsHalfToEven) {
  ScratchDatabase scratch;
  auto db = scratch.Open();
  // CLng trims spaces from text and rounds halves to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives
  // -2. NULL passes through as NULL. Non-numeric text fails, and so does 3000000000, which is
  // above 2147483647.
  EXPECT_EQ(db->Lookup("SELECT CLng('  10 ')").ToLong(), 10);
  EXPECT_EQ(db->Lookup("SELECT CLng(2.5)").ToLong(), 2);
  EXPECT_EQ(db->Lookup("SELECT CLng(3.5)").ToLong(), 4);
  EXPECT_EQ(db->Lookup("SELECT CLng(-2.5)").ToLong(), -2);
  EXPECT_TRUE(db->Lookup("SELECT CLng(NULL)").IsNull());
  EXPECT_NE(ErrorNumberOf([&] { db->Lookup("SELECT CLng('abc')"); }), 0);
  EXPECT_NE(ErrorNumberOf([&] { db->Lookup("SELECT CLng(3000000000)"); }), 0);
  EXPECT_EQ(db->Lookup("SELECT Iif(1 > 0, 'yes', 'no')").ToString(), "yes");
}

}  // namespace
}  // namespace rudoru21::store
