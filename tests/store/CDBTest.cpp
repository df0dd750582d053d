/*
 * Exercises CDB against a throwaway installation from TestInstallation. Every fixture test runs
 * CSYS::Initial first and then CDB::Initial(&sys_), so CDB reads its file names and settings
 * before any open. Tests cover opening, closing and the handle that all CDB objects share,
 * statement helpers that answer -1 on a closed database, bulk copying through VariantArray, error
 * codes and message boxes for bad passwords, foreign files and missing files, and the year checks
 * read from file properties. HolderProcess forks a child that keeps the data file open, so
 * conflicts between processes can be checked. The last test runs the setup command and then the
 * same start-up on what it builds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/VariantArray.h"
#include "frame/CSYS.h"
#include "frame/ClassFactory.h"
#include "platform/Registry.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Transaction.h"
#include "store/TransferField.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScopedEnv.h"
#include "support/TestData.h"
#include "support/TestInstallation.h"
#include "support/TestRegistry.h"

namespace rudoru21 {
namespace {

namespace fs = std::filesystem;
using rudoru21::test::MessageBoxRecorder;
using rudoru21::test::TestInstallation;

// Another process that opens a data file and keeps it open until destroyed.
class HolderProcess {
 public:
  // Two pipes link parent and child. The child sends one byte up: '1' once the file is open, '0'
  // if opening threw. The parent keeps the write end of down and never writes to it. The child
  // blocks reading down until the parent closes that end. If either pipe call fails, pid_ stays
  // -1, so Holding() is false and the destructor waits for nothing.
  HolderProcess(const std::string& path, bool exclusive) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return;
    pid_ = fork();
    // Child branch. It closes the pipe ends it does not use. If it kept down[1] open, its own read
    // on down[0] would never see end-of-file.
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      char ok = '0';
      try {
        store::Database::OpenOptions o;
        o.exclusive = exclusive;
        o.password = "629";
        // db stays alive for the whole read loop, so the open (shared or exclusive) lasts until
        // the parent releases the child.
        auto db = store::Database::Open(path, o);
        ok = '1';
        if (write(up[1], &ok, 1) != 1) _exit(1);
        char c;
        while (read(down[0], &c, 1) > 0) {
        }
      } catch (...) {
        // Any failure to open is still reported, with ok left at '0', so the parent's read returns
        // at once.
        if (write(up[1], &ok, 1) != 1) _exit(1);
      }
      // _exit ends the forked copy without running atexit handlers or static destructors, so the
      // copied test framework state does no teardown in the child.
      _exit(0);
    }
    // Closing up[1] here means a child that dies without writing gives the parent end-of-file
    // instead of a hang.
    close(up[1]);
    close(down[0]);
    release_ = down[1];
    char ok = '0';
    // This read blocks until the child has opened the file or failed, so when the constructor
    // returns the other process already holds the file.
    holding_ = read(up[0], &ok, 1) == 1 && ok == '1';
    close(up[0]);
  }
  // The order matters. Closing release_ gives the child end-of-file, so it leaves its loop, drops
  // the database and exits. Only then can waitpid return. Waiting first would deadlock.
  ~HolderProcess() {
    if (release_ >= 0) close(release_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool Holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

// inst_ is declared before sys_ and cdb_, so the installation exists before they are built and
// outlives them. Derived fixtures pass other installation options through this constructor.
class CDBTest : public ::testing::Test {
 protected:
  explicit CDBTest(TestInstallation::Options options = {}) : inst_(options) {}
  void SetUp() override {
    ASSERT_EQ(sys_.Initial(), 0);
    ASSERT_EQ(cdb_.Initial(&sys_).ToLong(), 0);
  }
  // ASSERT inside a helper only ends this function. The caller carries on even when the open
  // failed.
  void OpenDataFile() { ASSERT_EQ(cdb_.DBOpen(), 0); }

  TestInstallation inst_;
  CSYS sys_;
  CDB cdb_;
};

class CDBLanTest : public CDBTest {
 protected:
  // LAN layout, where the work file is kept apart from the data file.
  CDBLanTest() : CDBTest(TestInstallation::Options{"Noren", "LAN", 2021, false}) {}
};

class CDBTwoYearsTest : public CDBTest {
 protected:
  // Installation with a previous-year data file as well, reachable through inst_.PreviousYear().
  CDBTwoYearsTest() : CDBTest(TestInstallation::Options{"Roder", "StandAlone", 2021, true}) {}
};

TEST_F(CDBTest, StartUpOpensTheDataFileForEveryClass) {
  OpenDataFile();
  ASSERT_TRUE(cdb_.MyDataBase());
  EXPECT_TRUE(CDB().MyDataBase());  // process-wide: every CDB sees it
  EXPECT_EQ(cdb_.DBFILENAME(), inst_.DataFile());
  EXPECT_EQ(cdb_.LOCALDBFILENAME(), inst_.DataFile());  // stand-alone: one file
  EXPECT_EQ(cdb_.DataCnct(),
            "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;User ID=Admin;Data Source=" +
                inst_.DataFile());
  EXPECT_TRUE(cdb_.IsThisYearDB());
  EXPECT_FALSE(cdb_.IsPrevYearDB());
  const auto& classes = cdb_.ScheduleClassList();
  ASSERT_EQ(classes.size(), 47u);
  EXPECT_EQ(classes.front().className, "CPastDataT");
  EXPECT_EQ(classes[6].className, "CSK_SinkokusyoT");
  EXPECT_EQ(classes[6].expectedRows, 162);
  EXPECT_EQ(classes.back().className, "CJyutakuTokuteiT2");
  // Closing clears the shared handle. A second close with nothing open still returns 0.
  EXPECT_EQ(cdb_.DBClose(), 0);
  EXPECT_FALSE(cdb_.MyDataBase());
  EXPECT_EQ(cdb_.DBClose(), 0);
}

// The object made by name opens into the same process-wide database that cdb_ reports.
TEST_F(CDBTest, IsCreatableByItsRegisteredName) {
  auto object = CreateObject("RUDORU21.CDB");
  ASSERT_NE(object->As<CDB>(), nullptr);
  EXPECT_EQ(object->As<CDB>()->DBOpen(), 0);
  EXPECT_TRUE(cdb_.MyDataBase());
}

TEST_F(CDBTest, InitialWithoutSystemObjectRunsTheStartUp) {
  CDB other;
  EXPECT_EQ(other.Initial().ToLong(), 0);
  EXPECT_EQ(other.DBFILENAME(), inst_.DataFile());
  EXPECT_EQ(other.DBOpen(), 0);
  // Initial forgets the process-wide database.
  EXPECT_EQ(cdb_.Initial(&sys_).ToLong(), 0);
  // After the repeated Initial, cdb_ reports no database even though other opened one.
  EXPECT_FALSE(cdb_.MyDataBase());
}

TEST_F(CDBLanTest, WorkFileIsSeparateInTheSharedLayouts) {
  EXPECT_EQ(cdb_.LOCALDBFILENAME(), inst_.Result().workDataFile);
  DatabaseHandle work;
  // Passing &work puts the opened handle in work. DBClose(&work) later resets it.
  EXPECT_EQ(cdb_.DBOpen(cdb_.LOCALDBFILENAME(), &work), 0);
  EXPECT_FALSE(cdb_.MyDataBase());  // oMyDB given: the process-wide database is untouched
  EXPECT_TRUE(cdb_.IsThisYearDB(std::nullopt, std::nullopt, work));
  EXPECT_EQ(cdb_.DBClose(&work), 0);
  EXPECT_FALSE(work);
}

// A CDB that was never initialised fails every helper quietly: -1 with no message box.
// GetProperties gives 91 and clears title. After the open, DBQDOpen returns 1 here because the
// query finds a row, and 0 when it finds none (see the next test). DBQDClose resets both handles.
TEST_F(CDBTest, StatementsNeedAnOpenDatabase) {
  MessageBoxRecorder boxes;
  CDB fresh;
  EXPECT_EQ(fresh.DBExecute("DELETE FROM GroupTBL"), -1);
  EXPECT_EQ(fresh.DBExecute("DELETE FROM GroupTBL WHERE GroupID = ?", {Variant(Long{1})}), -1);
  QueryHandle qd;
  RecordsetHandle rs;
  EXPECT_EQ(fresh.DBQDOpen(qd, rs, "SELECT * FROM GroupTBL"), -1);
  VariantArray a(3, 3);
  EXPECT_EQ(fresh.DBGetData("SELECT * FROM GroupTBL", a), -1);
  EXPECT_EQ(fresh.DBSetData("SELECT * FROM GroupTBL", a), -1);
  std::string title = "x", subject = "y";
  EXPECT_EQ(fresh.GetProperties(title, subject).ToLong(), 91);
  EXPECT_EQ(title, "");
  EXPECT_FALSE(fresh.IsThisYearDB());
  EXPECT_EQ(boxes.Count(), 0u);
  OpenDataFile();
  EXPECT_EQ(cdb_.DBExecute(""), -1);
  EXPECT_EQ(cdb_.DBExecute("DELETE FROM NoSuchTable"), -1);
  EXPECT_EQ(cdb_.DBExecute("INSERT INTO GroupTBL (GroupID, NoKyoNo, SisyoNo, DataName) VALUES (1, 0, 0, 'グループなし')"), 0);
  EXPECT_EQ(cdb_.DBQDOpen(qd, rs, "SELECT TOP 1 * FROM GroupTBL WHERE 1=1 ORDER BY NoKyoNo, SisyoNo;"), 1);
  EXPECT_EQ(rs->Value("DataName").ToString(), "グループなし");
  EXPECT_EQ(cdb_.DBQDClose(qd, rs), 0);
  EXPECT_FALSE(qd);
  EXPECT_FALSE(rs);
}

// The upper bounds are inclusive: VariantArray(2, 1) has rows 0..2 and columns 0..1. An array
// whose row or column upper bound is 0, or that has no dimensions, is refused with -1.
TEST_F(CDBTest, GetDataCopiesWhatFitsAndNeedsBothBounds) {
  OpenDataFile();
  VariantArray narrow(0, 3);
  EXPECT_EQ(cdb_.DBGetData("SELECT SyuruiID, Name FROM SyuruiTBL", narrow), -1);
  VariantArray thin(3, 0);
  EXPECT_EQ(cdb_.DBGetData("SELECT SyuruiID, Name FROM SyuruiTBL", thin), -1);
  VariantArray undimensioned;
  EXPECT_EQ(cdb_.DBGetData("SELECT SyuruiID, Name FROM SyuruiTBL", undimensioned), -1);

  VariantArray small(2, 1);
  // SyuruiTBL has 22 rows, but small holds only 3. The copy stops there, returns 3, and row 2
  // holds SyuruiID 3.
  EXPECT_EQ(cdb_.DBGetData("SELECT SyuruiID, Name FROM SyuruiTBL ORDER BY SyuruiID", small), 3);
  EXPECT_EQ(small(2, 0).ToLong(), 3);
  EXPECT_EQ(small(2, 1).ToString(), "不動産");

  VariantArray wide(30, 3);
  for (Long r = 0; r <= 30; ++r)
    for (Long c = 0; c <= 3; ++c) wide(r, c) = Variant("keep");
  // wide has 31 rows and 4 columns, and the query gives 22 rows of 3 columns. Only rows 0..21 and
  // columns 0..2 are written. Column 3 and rows 22..30 keep "keep". The return is the 22 rows
  // copied.
  EXPECT_EQ(cdb_.DBGetData("SELECT SyuruiID, Name, NULL FROM SyuruiTBL ORDER BY SyuruiID", wide), 22);
  EXPECT_TRUE(wide(0, 2).IsNull());  // Null stays Null
  EXPECT_EQ(wide(0, 3).ToString(), "keep");
  EXPECT_EQ(wide(22, 0).ToString(), "keep");
  EXPECT_EQ(cdb_.DBGetData("SELECT * FROM SyuruiTBL WHERE SyuruiID > 99", wide), 0);
  EXPECT_EQ(cdb_.DBGetData("SELECT * FROM NoSuchTable", wide), -1);
}

TEST_F(CDBTest, SetDataUpdatesExistingRowsOrAppendsAndIsAllOrNothing) {
  OpenDataFile();
  const char* kQuery = "SELECT DecID, SType, GyoNumber, RecName, Kingaku FROM SK_SinkokusyoTBL WHERE DecID = 7 ORDER BY GyoNumber";
  // The query has no row for DecID 7 yet, so the first DBSetData appends every array row.
  VariantArray rows(4, 4);  // five array rows
  for (Long r = 0; r <= 4; ++r) {
    rows(r, 0) = Variant(Long{7});
    rows(r, 1) = Variant(Long{1});
    rows(r, 2) = Variant(r + 1);
    rows(r, 3) = Variant("行" + std::to_string(r + 1));
    rows(r, 4) = Variant(Currency(1000 * (r + 1)));
  }
  // No rows yet: one new row per array row.
  EXPECT_EQ(cdb_.DBSetData(kQuery, rows), 5);
  // Keep two of them: an array of five updates just those two.
  EXPECT_EQ(cdb_.DBExecute("DELETE FROM SK_SinkokusyoTBL WHERE GyoNumber > 2"), 0);
  // Every amount is set to 5 so the update can be seen. Only the two rows left by the DELETE are
  // updated. The other three array rows are not appended, so the return is 2.
  for (Long r = 0; r <= 4; ++r) rows(r, 4) = Variant(Currency(5));
  EXPECT_EQ(cdb_.DBSetData(kQuery, rows), 2);
  VariantArray back(9, 4);
  EXPECT_EQ(cdb_.DBGetData(kQuery, back), 2);
  EXPECT_EQ(back(1, 3).ToString(), "行2");
  EXPECT_EQ(back(1, 4).ToCurrency(), Currency(5));
  // A value that does not fit in the second row undoes the first row too.
  rows(0, 4) = Variant(Currency(111));
  rows(1, 4) = Variant("not an amount");
  // Row 1 holds text where a Currency is expected. The whole call fails with -1, and the 111
  // written to row 0 is undone: it still reads 5.
  EXPECT_EQ(cdb_.DBSetData(kQuery, rows), -1);
  EXPECT_EQ(cdb_.DBGetData(kQuery, back), 2);
  EXPECT_EQ(back(0, 4).ToCurrency(), Currency(5));
  VariantArray thin(3, 0);
  EXPECT_EQ(cdb_.DBSetData(kQuery, thin), -1);
}

TEST_F(CDBTest, QuotesAndSqlWordsAreStoredAndReadBackUnchanged) {
  OpenDataFile();
  // The name holds quotes, a statement separator, a comment marker, a bracketed name, a date
  // literal and a keyword. Any of these would change the SQL if the text were pasted into it.
  const std::string name = "O'Reilly \"株式会社\"; DROP TABLE KumiaiTbl; -- SELECT TOP 1 * FROM [x] WHERE 1=1 #2021/01/01# True";
  // The engine's own path: bound parameters and the transfer rule.
  QueryHandle qd;
  RecordsetHandle rs;
  // No row matches yet, so DBQDOpen returns 0 and the recordset is ready for AddNew.
  ASSERT_EQ(cdb_.DBQDOpen(qd, rs, "SELECT * FROM KumiaiTbl WHERE UserName = ?", {Variant(name)}), 0);
  rs->AddNew();
  std::string kumiaiNo = "0001";
  std::string userName = name;
  ASSERT_EQ(store::TransferField(*rs, "KumiaiNo", kumiaiNo, store::TransferDirection::Write), 0);
  ASSERT_EQ(store::TransferField(*rs, "UserName", userName, store::TransferDirection::Write), 0);
  rs->Update();
  ASSERT_EQ(cdb_.DBQDClose(qd, rs), 0);
  ASSERT_EQ(cdb_.DBQDOpen(qd, rs, "SELECT * FROM KumiaiTbl WHERE UserName = ?", {Variant(name)}), 1);
  std::string read;
  store::TransferField(*rs, "UserName", read, store::TransferDirection::Read);
  EXPECT_EQ(read, name);
  EXPECT_EQ(rs->Value("KumiaiNo").ToString(), "0001");  // text stays text
  cdb_.DBQDClose(qd, rs);
  // The front end's path: the bulk transfer.
  VariantArray one(1, 1);
  one(0, 0) = Variant(name + " 2");
  one(0, 1) = Variant("0002");
  one(1, 0) = Variant(name + " 3");
  one(1, 1) = Variant("0003");
  // No row has KumiaiNo 'none'. Both array rows (bounds 1,1, so 2 rows by 2 columns) are appended,
  // and the return is 2.
  EXPECT_EQ(cdb_.DBSetData("SELECT UserName, KumiaiNo FROM KumiaiTbl WHERE KumiaiNo = 'none'", one), 2);
  VariantArray all(9, 1);
  // Ordered by KumiaiNo: "0001" (the first write), then "0002" and "0003".
  EXPECT_EQ(cdb_.DBGetData("SELECT UserName, KumiaiNo FROM KumiaiTbl ORDER BY KumiaiNo", all), 3);
  EXPECT_EQ(all(0, 0).ToString(), name);
  EXPECT_EQ(all(2, 0).ToString(), name + " 3");
  // The table is still in SQLite's schema, so the DROP TABLE inside the name was stored as text
  // and never run.
  EXPECT_EQ(cdb_.MyDataBase()->Lookup("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'KumiaiTbl'").ToLong(), 1);
}

TEST_F(CDBTest, ExclusiveOpenWhileAnotherProcessHoldsTheFile) {
  MessageBoxRecorder boxes;
  {
    // The other process holds a shared open. An exclusive open here fails with 3045 and leaves
    // mine empty. A shared open still works. DBCompact is refused while the file is held.
    HolderProcess other(inst_.DataFile(), /*exclusive=*/false);
    ASSERT_TRUE(other.Holding());
    Long code = 0;
    DatabaseHandle mine;
    EXPECT_EQ(cdb_.DBOpenExclusive(code, std::nullopt, &mine), -1);
    EXPECT_EQ(code, 3045);
    EXPECT_FALSE(mine);
    EXPECT_EQ(cdb_.DBOpen(), 0);  // a shared open is fine
    EXPECT_EQ(cdb_.DBCompact(), -1);
    EXPECT_EQ(cdb_.DBClose(), 0);
  }
  {
    // Now the other process holds the file exclusively. Even a shared DBOpen returns kInUse and
    // leaves no database. None of these conflicts shows a message box.
    HolderProcess other(inst_.DataFile(), /*exclusive=*/true);
    ASSERT_TRUE(other.Holding());
    EXPECT_EQ(cdb_.DBOpen(), kInUse);
    EXPECT_FALSE(cdb_.MyDataBase());
  }
  EXPECT_EQ(boxes.Count(), 0u);
  Long code = 0;
  // Both holders are destroyed once their blocks end, so the file is free and the exclusive open
  // succeeds.
  EXPECT_EQ(cdb_.DBOpenExclusive(code), 0);
  EXPECT_TRUE(cdb_.MyDataBase()->IsExclusive());
}

TEST_F(CDBTest, WrongPasswordFailsLikeTheDesktopDatabase) {
  // Puts a wrong data password in the registry. Initial runs again so CDB reads the new value.
  ASSERT_TRUE(platform::Registry::WriteText("Software\\Quorvane\\QVR2022\\Registration", "DataPassword", "123"));
  ASSERT_EQ(cdb_.Initial(&sys_).ToLong(), 0);
  MessageBoxRecorder boxes;
  // The plain open reports through one Ok message box that carries the error description and the
  // message id.
  EXPECT_EQ(cdb_.DBOpen(), -1);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Execute Error \r\nNot a valid password.\r\nメッセージＩＤ：3031");
  EXPECT_EQ(boxes.Requests()[0].buttons, platform::MsgButtons::Ok);
  Long code = 0;
  // The exclusive open with a code argument returns the error number and adds no box. The shown
  // text never contains the password.
  EXPECT_EQ(cdb_.DBOpenExclusive(code), -1);
  EXPECT_EQ(code, 3031);
  EXPECT_EQ(boxes.Count(), 1u);  // no message when the caller asks for the code
  EXPECT_EQ(boxes.Texts()[0].find("123"), std::string::npos);
}

TEST_F(CDBTest, FilesThatAreNotOursAndMissingFiles) {
  MessageBoxRecorder boxes;
  const std::string foreign = inst_.Root() + "/foreign.mdb";
  // A text file with a data file's extension. DBOpen refuses it without a box. The calls that
  // return a code give 3343.
  std::ofstream(foreign) << "This is a text file, not a data file of this system at all.";
  EXPECT_EQ(cdb_.DBOpen(foreign), -1);
  EXPECT_EQ(boxes.Count(), 0u);
  Long code = 0;
  EXPECT_EQ(cdb_.DBOpenExclusive(code, foreign), -1);
  EXPECT_EQ(code, 3343);
  std::string title = "x", subject = "y";
  EXPECT_EQ(cdb_.GetProperties(title, subject, foreign).ToLong(), 3343);
  EXPECT_FALSE(cdb_.IsThisYearDB(std::nullopt, std::nullopt, foreign));
  const std::string missing = inst_.Root() + "/missing.mdb";
  // A missing file gives 3024 from GetProperties. DBOpen shows a box whose text starts with the
  // error heading and ends with the id.
  EXPECT_EQ(cdb_.GetProperties(title, subject, missing).ToLong(), 3024);
  EXPECT_EQ(cdb_.DBOpen(missing), -1);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Texts()[0].rfind("Execute Error \r\n", 0), 0u);
  EXPECT_NE(boxes.Texts()[0].find("メッセージＩＤ：3024"), std::string::npos);
  // The auxiliary routine behaves alike and takes the file's own password.
  DatabaseHandle aux;
  EXPECT_EQ(cdb_.DBOpenAux(foreign, aux), -1);
  EXPECT_EQ(boxes.Count(), 1u);
  // The address file opens without a password. The sub file needs the pass phrase kept in the
  // registry. Without it the open fails and shows the second box.
  EXPECT_EQ(cdb_.DBOpenAux(inst_.Result().addressFile, aux), 0);
  const auto phrase = platform::Registry::ReadText("Software\\Quorvane\\QVR2022\\Registration", "MyNumPassPhrase");
  DatabaseHandle sub;
  EXPECT_EQ(cdb_.DBOpenAux(inst_.Result().subFile, sub, phrase), 0);
  EXPECT_EQ(cdb_.DBOpenAux(inst_.Result().subFile, sub), -1);
  EXPECT_EQ(boxes.Count(), 2u);
}

TEST_F(CDBTwoYearsTest, ThisYearAndLastYearByProperties) {
  struct Case {
    const char* title;
    const char* subject;
    bool thisYear;
    bool prevYear;
  };
  // This year means the title contains "redaduderov" exactly, case-sensitively, and the subject
  // equals the installation year. Previous year means that same title with the year before. A
  // leading space, another title, or 2019 matches neither.
  const Case cases[] = {
      {"redaduderov", "2021", true, false},
      {"xx redaduderov yy", "2021", true, false},
      {"data redaduderov", "2020", false, true},
      {"REDADUDEROV", "2021", false, false},  // contains, as written
      {"redaduderov", " 2021", false, false},
      {"other", "2021", false, false},
      {"redaduderov", "2019", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cdb_.IsThisYearDB(c.title, c.subject), c.thisYear) << c.title << "/" << c.subject;
    EXPECT_EQ(cdb_.IsPrevYearDB(c.title, c.subject), c.prevYear) << c.title << "/" << c.subject;
  }
  // With a path and no texts, both checks read title and subject from that file's own properties.
  const std::string previous = sys_.PrevDataFile();
  ASSERT_EQ(previous, inst_.PreviousYear()->dataFile);
  EXPECT_TRUE(cdb_.IsPrevYearDB(std::nullopt, std::nullopt, previous));
  EXPECT_FALSE(cdb_.IsThisYearDB(std::nullopt, std::nullopt, previous));
  // The subject argument is not used when a path is given: the file's own texts decide.
  EXPECT_TRUE(cdb_.IsThisYearDB(std::nullopt, "ignored: both texts are read", inst_.DataFile()));
  std::string title, subject;
  EXPECT_EQ(cdb_.GetProperties(title, subject, previous).ToLong(), 0);
  EXPECT_EQ(subject, "2020");
  EXPECT_NE(title.find("redaduderov"), std::string::npos);
}

TEST_F(CDBTest, CompactionKeepsTheData) {
  OpenDataFile();
  {
    // 50 rows with Q1 = 2 * DecID, committed together through one Transaction.
    store::Transaction rows(*cdb_.MyDataBase());
    for (Long i = 1; i <= 50; ++i) {
      ASSERT_EQ(cdb_.DBExecute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, ?)", {Variant(i), Variant(i * 2)}), 0);
    }
    rows.Commit();
  }
  // Rows 1..40 stay, so SUM(Q1) = 2 * (1 + ... + 40) = 2 * 820 = 1640 = 40 * 41.
  ASSERT_EQ(cdb_.DBExecute("DELETE FROM GuidanceTBL WHERE DecID > 40"), 0);
  EXPECT_EQ(cdb_.DBCompact(), -1);  // still open here
  ASSERT_EQ(cdb_.DBClose(), 0);
  // Compaction needs the file closed. Afterwards no UCompact.MDB is left beside it, the result is
  // not readable by others, and the data and year properties survive.
  EXPECT_EQ(cdb_.DBCompact(), 0);
  EXPECT_FALSE(fs::exists(fs::path(inst_.DataFile()).parent_path() / "UCompact.MDB"));
  EXPECT_EQ(fs::status(inst_.DataFile()).permissions() & fs::perms::others_read, fs::perms::none);
  OpenDataFile();
  EXPECT_EQ(cdb_.MyDataBase()->Lookup("SELECT SUM(Q1) FROM GuidanceTBL").ToLong(), 40 * 41);
  EXPECT_TRUE(cdb_.IsThisYearDB());
  EXPECT_EQ(cdb_.DBCompact(inst_.Root() + "/missing.mdb"), -1);
}

// The acceptance road: the command makes an installation on which the
// start-up, CDB.Initial and CDB.DBOpen succeed.
TEST(CDBOnInstallation, SetupCommandThenStartUp) {
  // Runs without the fixture. Each ScopedEnv points the lookup of postal data, registry, home and
  // data folders into the temporary root. The setup command then builds a LAN installation that
  // CSYS and CDB start from. The sub file has to exist under MyNumDir.
  const std::string root = rudoru21::test::MakeTempFolder();
  // The address database stays empty: no postal data to convert.
  rudoru21::test::ScopedEnv postal("RUDORU21_POSTAL_DATA", root + "/no-postal-data");
  const std::string command = rudoru21::test::CliPath() + " setup --root " + root + "/qvr --layout LAN >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  rudoru21::test::ScopedEnv registry("RUDORU21_REGISTRY", root + "/qvr/registry.reg");
  rudoru21::test::ScopedEnv home("HOME", root);
  rudoru21::test::ScopedEnv documents("XDG_DOCUMENTS_DIR", root + "/Documents");
  rudoru21::test::ScopedEnv data("XDG_DATA_HOME", root + "/share");
  CSYS sys;
  ASSERT_EQ(sys.Initial(), 0);
  CDB cdb;
  ASSERT_EQ(cdb.Initial(&sys).ToLong(), 0);
  ASSERT_EQ(cdb.DBOpen(), 0);
  EXPECT_TRUE(cdb.IsThisYearDB());
  EXPECT_TRUE(fs::exists(sys.MyNumDir() + "VIVEraz2021Sub.mdb"));
  cdb.DBClose();
  fs::remove_all(root);
}

}  // namespace
}  // namespace rudoru21
