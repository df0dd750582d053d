// The work-file copy of the LAN layouts: the return's detail rows go from the
// data file into the work data file on load and back on save.
#include <filesystem>
#include <string>
#include <vector>

#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/StandInSchedules.h"
#include "store/Recordset.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21::test {
namespace {

constexpr const char* kExtraColumns[] = {"Name TEXT", "Amount CURRENCY", "Day DATETIME", "Flag BOOLEAN", "Note NZTEXT"};

class WorkFileTest : public LanDeclarationFixture {
 protected:
  void SetUp() override {
    LanDeclarationFixture::SetUp();
    ASSERT_NE(SysBlock().WorkdataFile, SysBlock().DataFile);
    work_ = OpenFile(SysBlock().WorkdataFile);
    // A detail table with columns of every kind, alike in both files.
    for (const char* column : kExtraColumns) {
      db_->Execute(std::string("ALTER TABLE TotiJyotoTBL ADD COLUMN ") + column);
      work_->Execute(std::string("ALTER TABLE TotiJyotoTBL ADD COLUMN ") + column);
    }
    x_ = AddReturnRow(5, 2021);
    y_ = AddReturnRow(6, 2021);
    Open(5);
    StandInsForAll();
  }

  // Claims and loads the taxpayer's return, as a front end opens a return it saves.
  void Open(Long kumiaiID) {
    CDeclarationT d;
    d.SetKumiaiID(kumiaiID);
    d.SetDecYear(2021);
    d.SetUsedFlg(true);
    ASSERT_EQ(d.Create(), 1);
  }

  static void AddDetail(store::Database& db, Long decID, Long row, const std::string& name) {
    db.Execute(
        "INSERT INTO TotiJyotoTBL (DecID, DocKind, GyoNumber, Name, Amount, Day, Flag, Note) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(decID), Variant(Long{row * 10}), Variant(row), Variant(name), Variant(Currency::Parse("1234.5678")),
         Variant(Date::FromYmdHms(2021, 12, 31, 23, 59, 58)), Variant(row % 2 == 1), Variant("note " + name)});
  }

  // The rows of a return in a table, every column as text, in row order.
  static std::vector<std::string> Rows(store::Database& db, const std::string& table, Long decID) {
    auto rs = db.OpenRecordset("SELECT * FROM " + table + " WHERE DecID=? ORDER BY rowid", {Variant(decID)},
                               store::LockMode::ReadOnly);
    std::vector<std::string> rows;
    for (Long n = 0; n < rs->RecordCount(); ++n) {
      if (n > 0) rs->MoveNext();
      std::string row;
      for (int c = 0; c < rs->FieldCount(); ++c) {
        const Variant v = rs->Value(c);
        row += rs->FieldName(c) + "=" + (v.IsNull() ? std::string("<null>") : v.ToString()) + ";";
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::shared_ptr<store::Database> work_;
  Long x_ = 0;
  Long y_ = 0;
};

TEST_F(WorkFileTest, SaveBeforeAnyLoadShowsTheWorkFileBoxAndSavesNothing) {
  AddDetail(*work_, x_, 1, "work");
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.SaveAllData(), -1);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Requests()[0].text,
            "作業データデータファイルへのアクセスに失敗しました。\r\n処理を中断します。\r\nメッセージＩＤ：-1");
  EXPECT_EQ(boxes.Requests()[0].caption, "確定申告システム");
  EXPECT_EQ(boxes.Requests()[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_TRUE(CallsOf("Save").empty());
  EXPECT_TRUE(Rows(*db_, "TotiJyotoTBL", x_).empty());
}

TEST_F(WorkFileTest, RoundTripKeepsEveryColumnAndOnlyTouchesTheReturn) {
  AddDetail(*db_, x_, 1, "O'Brien");
  AddDetail(*db_, x_, 2, "");
  AddDetail(*db_, y_, 1, "other return");
  db_->Execute("INSERT INTO IkuseiTBL (DecID, ID) VALUES (?, 77)", {Variant(x_)});
  AddDetail(*work_, 999, 1, "left over");
  work_->Execute("CREATE TABLE LTotiJyotoTBL (DecID LONG)");

  MessageBoxRecorder boxes;
  CDeclarationT d;
  d.CreateAllData();
  EXPECT_EQ(boxes.Count(), 0u);
  EXPECT_EQ(Rows(*work_, "TotiJyotoTBL", x_), Rows(*db_, "TotiJyotoTBL", x_)) << EventLog();
  EXPECT_EQ(Rows(*work_, "TotiJyotoTBL", x_).size(), 2u);
  EXPECT_TRUE(Rows(*work_, "TotiJyotoTBL", 999).empty());
  EXPECT_TRUE(Rows(*work_, "TotiJyotoTBL", y_).empty());
  EXPECT_EQ(Rows(*work_, "IkuseiTBL", x_), Rows(*db_, "IkuseiTBL", x_));
  EXPECT_FALSE(work_->TableExists("LTotiJyotoTBL"));

  // Edits in the work file go back to the data file on save.
  work_->Execute("UPDATE TotiJyotoTBL SET Name='edited', Amount=-5 WHERE DecID=? AND GyoNumber=1", {Variant(x_)});
  work_->Execute("DELETE FROM TotiJyotoTBL WHERE DecID=? AND GyoNumber=2", {Variant(x_)});
  AddDetail(*work_, x_, 3, "new");
  const auto otherBefore = Rows(*db_, "TotiJyotoTBL", y_);
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(boxes.Count(), 0u);
  EXPECT_EQ(Rows(*db_, "TotiJyotoTBL", x_), Rows(*work_, "TotiJyotoTBL", x_));
  EXPECT_EQ(Rows(*db_, "TotiJyotoTBL", x_).size(), 2u);
  EXPECT_EQ(Rows(*db_, "TotiJyotoTBL", y_), otherBefore);
  EXPECT_EQ(Rows(*db_, "IkuseiTBL", x_).size(), 1u);
}

TEST_F(WorkFileTest, SaveGoesToTheReturnLoadedIntoTheWorkFile) {
  AddDetail(*db_, x_, 1, "x");
  CDeclarationT d;
  d.CreateAllData();
  Open(6);  // another return becomes current without a load
  AddDetail(*work_, x_, 2, "x2");
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(Rows(*db_, "TotiJyotoTBL", x_).size(), 2u);
  EXPECT_TRUE(Rows(*db_, "TotiJyotoTBL", y_).empty());
}

TEST_F(WorkFileTest, AnotherSchemaVersionIsRefusedWithTheErrorLine) {
  AddDetail(*db_, x_, 1, "data");
  work_->SetProperty(store::Database::kSchemaVersion, "1999.1");
  CDeclarationT d;
  d.CreateAllData();
  EXPECT_TRUE(Rows(*work_, "TotiJyotoTBL", x_).empty());
  const std::string log = EventLog();
  EXPECT_NE(log.find("【エラー】"), std::string::npos);
  EXPECT_NE(log.find("データ処理に失敗しました 操作：元DB→ワークDB：ワークへコピー、テーブル名：TotiJyotoTBL、エラーコード：3343,"),
            std::string::npos)
      << log;

  AddDetail(*work_, x_, 5, "work");
  const auto before = Rows(*db_, "TotiJyotoTBL", x_);
  d.SaveAllData();
  EXPECT_EQ(Rows(*db_, "TotiJyotoTBL", x_), before);
  EXPECT_NE(EventLog().find("データ処理に失敗しました 操作：ワークDB→元DB：元DBへコピー、テーブル名：TotiJyotoTBL、エラーコード：3343,"),
            std::string::npos);
}

TEST_F(WorkFileTest, ATableDefinedDifferentlyIsRefusedAndTheOthersCopied) {
  work_->Execute("ALTER TABLE IkuseiTBL ADD COLUMN Extra TEXT");
  db_->Execute("INSERT INTO IkuseiTBL (DecID, ID) VALUES (?, 1)", {Variant(x_)});
  AddDetail(*db_, x_, 1, "data");
  CDeclarationT d;
  d.CreateAllData();
  EXPECT_TRUE(Rows(*work_, "IkuseiTBL", x_).empty());
  EXPECT_EQ(Rows(*work_, "TotiJyotoTBL", x_).size(), 1u);
  EXPECT_NE(EventLog().find("ワークへコピー、テーブル名：IkuseiTBL、エラーコード：3343"), std::string::npos);

  work_->Execute("INSERT INTO IkuseiTBL (DecID, ID, Extra) VALUES (?, 2, 'x')", {Variant(x_)});
  d.SaveAllData();
  ASSERT_EQ(Rows(*db_, "IkuseiTBL", x_).size(), 1u);
  EXPECT_EQ(Count("SELECT ID FROM IkuseiTBL WHERE DecID=?", {Variant(x_)}), 1);
  EXPECT_NE(EventLog().find("元DBへコピー、テーブル名：IkuseiTBL、エラーコード：3343"), std::string::npos);
}

TEST_F(WorkFileTest, RemoveDeletesTheReturnsRowsFromTheDataFile) {
  AddDetail(*db_, x_, 1, "x");
  AddDetail(*db_, y_, 1, "y");
  db_->Execute("INSERT INTO BukkenTBL (DecID) VALUES (?)", {Variant(x_)});
  CDeclarationT d;
  EXPECT_EQ(d.ReMoveAllData(), 0);
  EXPECT_TRUE(Rows(*db_, "TotiJyotoTBL", x_).empty());
  EXPECT_TRUE(Rows(*db_, "BukkenTBL", x_).empty());
  EXPECT_EQ(Rows(*db_, "TotiJyotoTBL", y_).size(), 1u);
}

TEST_F(WorkFileTest, AWorkFileThatCannotBeOpenedStopsTheLoad) {
  work_->Close();
  std::filesystem::remove(SysBlock().WorkdataFile);
  MessageBoxRecorder boxes;
  CDeclarationT d;
  const Long result = d.CreateAllData();
  EXPECT_GT(result, 0);
  EXPECT_TRUE(CallsOf("Create").empty());
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Requests()[0].text, "作業データデータファイルへのアクセスに失敗しました。\r\n処理を中断します。\r\nメッセージＩＤ：" +
                                          std::to_string(result));
}

// The administration tool of a cooperative LAN installation reads its own
// settings key; the data file password is the installation's, read from the
// this-year "Registration" key like every other open of the data files.
TEST(AdministrationToolWorkFileTest, LoadAndSaveReachTheWorkFile) {
  TestInstallation::Options options;
  options.edition = "Noren";
  options.layout = "LAN";
  TestInstallation install(options);
  CSYS sys;
  ASSERT_EQ(sys.UnyoInitial(), 0);
  ASSERT_TRUE(sys.IsUnyoMode());
  ASSERT_EQ(CDB().Initial(&sys).ToLong(), 0);
  ASSERT_EQ(CDB().DBOpen(), 0);
  auto db = CDB().MyDataBase();
  db->Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear, B_Type) VALUES (5, 2021, 1)");
  const Long decID = static_cast<Long>(db->LastInsertId());
  db->Execute("INSERT INTO BukkenTBL (DecID) VALUES (?)", {Variant(decID)});
  StandInsForAll();
  MessageBoxRecorder boxes;
  CDeclarationT d;
  d.SetKumiaiID(5);
  d.SetDecYear(2021);
  d.SetUsedFlg(true);
  ASSERT_EQ(d.Create(), 1);
  EXPECT_EQ(d.CreateAllData(), 1);
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Texts()[0] : "");
  auto work = DeclarationFixture::OpenFile(SysBlock().WorkdataFile);
  EXPECT_EQ(work->Lookup("SELECT COUNT(*) FROM BukkenTBL WHERE DecID=?", {Variant(decID)}).ToLong(), 1);
}

}  // namespace
}  // namespace rudoru21::test
