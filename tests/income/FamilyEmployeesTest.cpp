// The family employees of the business: their rows in the work data file,
// the salary total on row 502, the long list, the import, and their personal
// numbers, which only the personal-number store keeps (enciphered).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/StandInSchedules.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "income/CSK_JigyoSenjusyaT.h"
#include "platform/Registry.h"
#include "support/MessageBoxRecorder.h"
#include "support/CurrencyPrinter.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/MyNumberEntries.h"

namespace rudoru21::test {
namespace {

namespace fs = std::filesystem;

constexpr char kWifeNumber[] = "123456789018";
constexpr char kSonNumber[] = "987654321093";
constexpr Long kFamilyEmployeeLine = 59;  // form B: 専従者給与(控除)額の合計額

class FamilyEmployeesTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    decID_ = AddReturnRow(5, 2021);
    Open();
  }
  void Open() { OpenWholeReturn(5); }
  static void SaveAll() { ASSERT_NE(CDeclarationT().SaveAllData(), -1); }
  static std::set<std::string> StoreIDs() { return MyNumberStoreIDs(); }
  Long WorkRows() {
    return mDeclarationT::WorkDataFile()
        ->Lookup("SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL WHERE DecID=?", {Variant(decID_)})
        .ToLong();
  }
  // The files of the installation in which one of the numbers lies in clear.
  std::vector<std::string> FilesHoldingNumbers() const {
    std::vector<std::string> found;
    for (const fs::path& root : {fs::path(install_->Root()), fs::path(CSYS().MyNumDir())}) {
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = FileBytes(entry.path());
        for (const char* number : {kWifeNumber, kSonNumber}) {
          if (bytes.find(number) != std::string::npos) found.push_back(entry.path().string());
        }
      }
    }
    return found;
  }

  static void EnterTwo() {
    CSK_JigyoSenjusyaT e;
    e.SetJigyoSenjusya_Name(1, "山田 花子");
    e.SetJigyoSenjusya_Zokugara(1, "妻");
    e.SetJigyoSenjusya_BirthDay(1, Date::FromYmd(1965, 3, 3));
    e.SetJigyoSenjusya_Text(1, "12月 経理");
    e.SetJigyoSenjusya_Kingaku(1, Currency(900'000));
    e.SetMyNumber(1, kWifeNumber);
    e.SetJigyoSenjusya_Name(2, "山田 一郎");
    e.SetJigyoSenjusya_Zokugara(2, "子");
    e.SetJigyoSenjusya_Kingaku(2, Currency(600'000));
    e.SetMyNumber(2, kSonNumber);
  }

  // Adds `n` rows through the import (rows 100, 200, ...).
  static void ImportRows(Long decID, int n) {
    CSK_JigyoSenjusyaT e;
    ASSERT_EQ(e.ImportStart(), 0);
    for (int i = 0; i < n; ++i) {
      mSK_JigyoSenjusyaTBL r;
      r.DecID = decID;
      r.Name = "従業員" + std::to_string(i + 1);
      r.Kingaku = Currency(100'000);
      ASSERT_EQ(e.ImportRec(r, i == 0), 0);
    }
    ASSERT_EQ(e.ImportEnd(), 0);
  }

  Long decID_ = 0;
};

class FamilyEmployeesLayoutTest : public FamilyEmployeesTest, public ::testing::WithParamInterface<const char*> {
 protected:
  const char* Layout() const override { return GetParam(); }
};

TEST_P(FamilyEmployeesLayoutTest, EmployeesAndTheirNumbersSurviveSaveAndReload) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  EXPECT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(CSK_SinkokusyoT().SinkokuB(kFamilyEmployeeLine), Currency(1'500'000));
  SaveAll();
  Open();

  EXPECT_EQ(e.JigyoSenjusyaNo(), 2);
  EXPECT_EQ(e.JigyoSenjusyaKyuyo(), Currency(1'500'000));
  EXPECT_FALSE(e.IsManyPerson());
  EXPECT_EQ(e.JigyoSenjusya_Name(1), "山田 花子");
  EXPECT_EQ(e.JigyoSenjusya_Zokugara(1), "妻");
  EXPECT_EQ(e.JigyoSenjusya_BirthDay(1), Date::FromYmd(1965, 3, 3));
  EXPECT_EQ(e.JigyoSenjusya_Text(1), "12月 経理");
  EXPECT_EQ(e.MyNumber(1), kWifeNumber);
  EXPECT_EQ(e.MyNumber(2), kSonNumber);
  EXPECT_EQ(e.MyNumberID(1).size(), 32u);
  EXPECT_EQ(e.PrJigyoSenjusya_Kingaku(2), Currency(600'000));
  EXPECT_EQ(e.PrJigyoSenjusya_MyNumber(2), kSonNumber);
  EXPECT_EQ(e.PrJigyoSenjusya_Name(3), "");
  EXPECT_EQ(CSK_SinkokusyoT().SinkokuB(kFamilyEmployeeLine), Currency(1'500'000));
  EXPECT_EQ(StoreIDs(), (std::set<std::string>{e.MyNumberID(1), e.MyNumberID(2)}));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL WHERE MyNumber IS NOT NULL AND MyNumber <> ''"), 0);
  EXPECT_EQ(FilesHoldingNumbers(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Layouts, FamilyEmployeesLayoutTest, ::testing::Values("StandAlone", "LAN"));

TEST_P(FamilyEmployeesLayoutTest, NoFileHoldsANumberWhileTheSaveIsUnderWay) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(FilesHoldingNumbers(), std::vector<std::string>{});
  // A schedule walked by the whole-return save looks at every file while the
  // save's transaction is open.
  std::vector<std::string> seenDuringSave;
  bool looked = false;
  StandInFor("CSK_TekiyoT", [&](const std::string&, const std::string& method) {
    if (method == "Save") {
      looked = true;
      seenDuringSave = FilesHoldingNumbers();
    }
    return method == "Create" ? Long{1} : Long{0};
  });
  SaveAll();
  EXPECT_TRUE(looked);
  EXPECT_EQ(seenDuringSave, std::vector<std::string>{});
  Open();
  EXPECT_EQ(e.MyNumber(1), kWifeNumber);
  // The long-list edit by another hand: a number it writes in clear is
  // stored at once by AfterSave.
  ASSERT_EQ(e.PreLoad(), 2);
  mDeclarationT::WorkDataFile()->Execute("UPDATE SK_JigyoSenjusyaTBL SET MyNumber=? WHERE DecID=? AND GyoNumber=2",
                                         {Variant(std::string(kWifeNumber)), Variant(decID_)});
  ASSERT_EQ(e.AfterSave(), 2);
  EXPECT_EQ(FilesHoldingNumbers().size(), 0u);
  ASSERT_EQ(e.ReFresh(), 2);
  EXPECT_EQ(e.MyNumber(2), kWifeNumber);
  EXPECT_EQ(StoreIDs().size(), 2u);
}

TEST_F(FamilyEmployeesTest, OnlyNamedSlotsAreWrittenAndEmptyingOneReleasesItsNumber) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  const std::string wifeID = e.MyNumberID(1);
  e.SetJigyoSenjusya_Name(2, "  ");
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(WorkRows(), 1);
  EXPECT_EQ(e.JigyoSenjusyaNo(), 1);
  EXPECT_EQ(e.JigyoSenjusyaKyuyo(), Currency(900'000));
  EXPECT_EQ(CSK_SinkokusyoT().SinkokuB(kFamilyEmployeeLine), Currency(900'000));
  EXPECT_EQ(StoreIDs(), std::set<std::string>{wifeID});
  // A changed number stays under its key.
  e.SetMyNumber(1, kSonNumber);
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(e.MyNumberID(1), wifeID);
  EXPECT_EQ(my_number_entries::Read(wifeID), std::optional<std::string>(kSonNumber));
}

TEST_F(FamilyEmployeesTest, ANumberTheStoreRefusesLeavesTheRowsAndTheKeysAsTheyWere) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  const std::string wifeID = e.MyNumberID(1);
  const std::string passPhrase = MyNumPassPhrase();
  ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, "wrongpass"));
  {
    MessageBoxRecorder boxes;
    e.SetJigyoSenjusya_Kingaku(1, Currency(1));
    e.SetMyNumber(2, kWifeNumber);
    EXPECT_EQ(e.ExecuteProc().ToLong(), -1);
    EXPECT_EQ(e.MyNumberID(1), wifeID);
  }
  ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, passPhrase));
  ASSERT_EQ(e.ReFresh(), 2);
  EXPECT_EQ(e.JigyoSenjusya_Kingaku(1), Currency(900'000));
  EXPECT_EQ(e.MyNumber(1), kWifeNumber);
  EXPECT_EQ(e.MyNumber(2), kSonNumber);
  EXPECT_EQ(StoreIDs().size(), 2u);
}

TEST_F(FamilyEmployeesTest, Row502FollowsTheTotalUnlessEnteredByHand) {
  CSK_SinkokusyoT form;
  CSK_JigyoSenjusyaT e;
  e.SetJigyoSenjusya_Name(1, "山田 花子");
  e.SetJigyoSenjusya_Kingaku(1, Currency(1'500'000));
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(form.Sinkoku(502), Currency(1'500'000));

  form.SetSinkokuBAutoCount(kFamilyEmployeeLine, 1);
  form.SetSinkoku(502, Currency(400'000));
  e.SetJigyoSenjusya_Kingaku(1, Currency(1'000'000));
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(form.Sinkoku(502), Currency(400'000));
  EXPECT_FALSE(e.Reflect());

  form.SetSinkokuBAutoCount(kFamilyEmployeeLine, 0);
  e.SetJigyoSenjusya_Kingaku(1, Currency(999'999'999'999LL));
  e.SetJigyoSenjusya_Name(2, "山田 一郎");
  e.SetJigyoSenjusya_Kingaku(2, Currency(1));
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(form.Sinkoku(502), Currency(0));
  EXPECT_TRUE(e.Reflect());
}

TEST_F(FamilyEmployeesTest, MoreEmployeesThanLinesArePrintedApart) {
  ImportRows(decID_, 3);
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.Create(), 3);
  EXPECT_TRUE(e.IsManyPerson());
  EXPECT_EQ(e.JigyoSenjusya_Name(1), "別紙明細");
  EXPECT_EQ(e.JigyoSenjusya_Name(2), "");
  EXPECT_EQ(e.PrJigyoSenjusya_Name(3), "従業員3");
  EXPECT_EQ(e.JigyoSenjusyaKyuyo(), Currency(300'000));
  // ExecuteProc leaves the list alone.
  EXPECT_EQ(e.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(WorkRows(), 3);
  EXPECT_EQ(CSK_SinkokusyoT().SinkokuB(kFamilyEmployeeLine), Currency(300'000));
}

TEST_F(FamilyEmployeesTest, AnEmployeeRemovedBetweenPreLoadAndAfterSaveLosesHisNumber) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  const std::string wifeID = e.MyNumberID(1);
  ASSERT_EQ(e.PreLoad(), 2);
  mDeclarationT::WorkDataFile()->Execute("DELETE FROM SK_JigyoSenjusyaTBL WHERE DecID=? AND GyoNumber=2",
                                         {Variant(decID_)});
  ASSERT_EQ(e.AfterSave(), 1);
  EXPECT_EQ(StoreIDs(), std::set<std::string>{wifeID});
}

TEST_F(FamilyEmployeesTest, TheImportKeepsKnownBirthDaysAndStoresNumbersEnciphered) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  ASSERT_EQ(e.ImportStart(), 0);
  mSK_JigyoSenjusyaTBL r;
  r.DecID = decID_;
  r.Name = "山田　花子";  // a full-width space
  r.Kingaku = Currency(800'000);
  r.MyNumber = kSonNumber;
  ASSERT_EQ(e.ImportRec(r, true), 0);
  r.Name = "";
  ASSERT_EQ(e.ImportRec(r, false), 0);  // no name: nothing added
  r.Name = "山田 次郎";
  r.MyNumber = "";
  ASSERT_EQ(e.ImportRec(r, false), 0);
  ASSERT_EQ(e.ImportEnd(), 0);

  ASSERT_EQ(e.ReFresh(), 2);
  EXPECT_EQ(e.JigyoSenjusya_BirthDay(1), Date::FromYmd(1965, 3, 3));
  EXPECT_EQ(e.MyNumber(1), kSonNumber);
  EXPECT_EQ(e.JigyoSenjusya_BirthDay(2), Date());
  EXPECT_EQ(e.MyNumber(2), "");
  EXPECT_EQ(e.MyNumberID(2).size(), 32u);
  std::vector<mSK_JigyoSenjusyaTBL> page;
  ASSERT_EQ(e.ReadPageData(1, 10, page), 2);
  EXPECT_EQ(page[0].GyoNumber, 100);
  EXPECT_EQ(page[1].GyoNumber, 200);
  EXPECT_EQ(FilesHoldingNumbers(), std::vector<std::string>{});
}

TEST_F(FamilyEmployeesTest, ReadPageDataPagesThroughTheRows) {
  ImportRows(decID_, 25);
  CSK_JigyoSenjusyaT e;
  std::vector<mSK_JigyoSenjusyaTBL> page;
  EXPECT_EQ(e.ReadPageData(3, 10, page), 5);
  ASSERT_EQ(page.size(), 5u);
  EXPECT_EQ(page[0].Name, "従業員21");
  EXPECT_EQ(e.ReadPageData(4, 10, page), 25);
  EXPECT_EQ(page.size(), 5u);  // left as it was
}

TEST_F(FamilyEmployeesTest, CountsRemovalAndClearingTheNumbers) {
  EnterTwo();
  CSK_JigyoSenjusyaT e;
  ASSERT_EQ(e.ExecuteProc().ToLong(), 0);
  SaveAll();
  db_->Execute("DELETE FROM KumiaiTbl WHERE KumiaiID=5");
  db_->Execute("INSERT INTO KumiaiTbl (KumiaiID, GroupID, KumiaiNo) VALUES (5, ?, '0005')",
               {Variant(CKumiaiT().GroupID())});
  Long count = -1;
  EXPECT_EQ(e.GetSenjyuCnt("0005", count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(e.GetSenjyuCnt("no such", count), 0);
  EXPECT_EQ(count, 0);

  const std::string wifeID = e.MyNumberID(1);
  EXPECT_EQ(e.ClearMyNumber(decID_, false), 0);
  EXPECT_TRUE(StoreIDs().empty());
  EXPECT_EQ(e.MyNumber(1), "");
  EXPECT_EQ(e.MyNumberID(1), wifeID);

  EXPECT_EQ(e.ReMove(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL WHERE DecID=?", {Variant(decID_)}), 0);
}

}  // namespace
}  // namespace rudoru21::test
