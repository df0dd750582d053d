// The public pensions and the beef-cattle record, and the four income
// schedules in the whole-return load and save, stand-alone and through the
// work file of the LAN layout.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "core/RuntimeError.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/DeclarationDb.h"
#include "declaration/Schedule.h"
#include "frame/mSYS.h"
#include "income/CGensenCyosyuT.h"
#include "income/CNenkinT.h"
#include "income/CNikuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::test {
namespace {

// Opens the return of taxpayer 5 whole, as a front end does.
template <class Fixture>
class ReturnOf : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    id_ = this->AddReturnRow(5, 2021, false, 0);
    Load();
  }
  void Load() {
    ResetReturnState();
    CDeclarationT d;
    ClaimReturn(d, 5);
    d.CreateAllData();
  }
  Long StoredIn(store::Database& db, const std::string& table) {
    return db.Lookup("SELECT COUNT(*) FROM " + table + " WHERE DecID=?", {Variant(id_)}).ToLong();
  }

  // Enters one entry of each schedule.
  void EnterOneOfEach() {
    CSyotokuUtiwakeT b;
    b.ClearRec();
    b.SetrSyuruiID(6);
    b.SetrSyunyu(Currency(5'500'000));
    b.SetrTax(Currency(180'300));
    ASSERT_EQ(b.AddRec(), 0);
    ASSERT_EQ(b.Reflect(), 0);
    CGensenCyosyuT slips;
    ASSERT_EQ(slips.AddRec(), 0);
    slips.SetGensen(Currency(180'300));
    slips.SetKojyoHaigu(1);
    ASSERT_EQ(slips.WriteRec(), 0);
    CNenkinT pensions;
    pensions.SetSyunyu(2, Currency(600'000));
    pensions.SetName(2, "日本年金機構");
    CNikuT cattle;
    cattle.SetUsiSyunyu(Currency(8'000'000));
    cattle.SetB105Per(Currency(12));
  }

  // What a fresh load of the return shows of each schedule.
  void ExpectOneOfEachLoaded() {
    CSyotokuUtiwakeT b;
    EXPECT_EQ(b.Syunyu(6), Currency(5'500'000));
    EXPECT_EQ(b.GensenA(), Currency(180'300));
    EXPECT_EQ(CSK_SinkokusyoT().SinkokuA(41), Currency(180'300));
    EXPECT_EQ(CSK_SinkokusyoT().SinkokuA(1), Currency(5'500'000));
    CGensenCyosyuT slips;
    EXPECT_EQ(slips.RecordCnt(), 1);
    EXPECT_EQ(slips.Gensen(), Currency(180'300));
    EXPECT_EQ(slips.CountKojyoRecNo(mGensenHAIGU), 1);
    CNenkinT pensions;
    EXPECT_EQ(pensions.Syunyu(2), Currency(600'000));
    EXPECT_EQ(pensions.Name(2), "日本年金機構");
    CNikuT cattle;
    EXPECT_EQ(cattle.UsiSyunyu(), Currency(8'000'000));
    EXPECT_EQ(cattle.B105Per(), Currency(12));
  }

  Long id_ = 0;
};

using IncomeSchedulesReturnTest = ReturnOf<DeclarationFixture>;
using IncomeSchedulesLanTest = ReturnOf<LanDeclarationFixture>;

TEST_F(IncomeSchedulesReturnTest, TheWholeReturnFindsEveryTable) {
  const std::string log = EventLog();
  EXPECT_EQ(log.find("3078"), std::string::npos) << log;
  for (const char* cls : {"CSyotokuUtiwakeT", "CGensenCyosyuT", "CNenkinT", "CNikuT"}) {
    EXPECT_EQ(log.find(std::string("not built: ") + cls), std::string::npos) << cls;
  }
  // A new return has no pension and no beef-cattle rows yet.
  EXPECT_NE(log.find("テーブル：CNenkinTの件数が正しくありません(0/3件）"), std::string::npos);
  EXPECT_NE(log.find("テーブル：CNikuTの件数が正しくありません(0/1件）"), std::string::npos);
}

TEST_F(IncomeSchedulesReturnTest, EntriesSurviveSaveAndReload) {
  EnterOneOfEach();
  CDeclarationT d;
  ASSERT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(StoredIn(*db_, "NenkinTBL"), 3);
  EXPECT_EQ(StoredIn(*db_, "NikuTbl"), 1);
  const std::size_t before = EventLog().size();
  Load();
  ExpectOneOfEachLoaded();
  // Loaded as saved: the counts are right this time.
  EXPECT_EQ(EventLog().substr(before).find("件数"), std::string::npos) << EventLog().substr(before);

  EXPECT_EQ(d.ReMoveAllData(), 0);
  for (const char* table : {"SyotokuUtiwakeTBL", "GensenCyosyuTBL", "NenkinTBL", "NikuTbl"}) {
    EXPECT_EQ(StoredIn(*db_, table), 0) << table;
  }
}

TEST_F(IncomeSchedulesLanTest, EntriesGoThroughTheWorkFile) {
  auto work = OpenFile(SysBlock().WorkdataFile);
  EnterOneOfEach();
  // Edited in the work file; the data file has them after the save.
  EXPECT_EQ(StoredIn(*work, "SyotokuUtiwakeTBL"), 1);
  EXPECT_EQ(StoredIn(*work, "GensenCyosyuTBL"), 1);
  EXPECT_EQ(StoredIn(*db_, "SyotokuUtiwakeTBL"), 0);
  EXPECT_EQ(StoredIn(*db_, "GensenCyosyuTBL"), 0);
  CSyotokuUtiwakeT b;
  EXPECT_EQ(b.MasterCreate(), 0);  // the data file has no entry yet
  EXPECT_EQ(b.Syunyu(6), Currency(0));

  CDeclarationT d;
  ASSERT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(StoredIn(*db_, "SyotokuUtiwakeTBL"), 1);
  EXPECT_EQ(StoredIn(*db_, "GensenCyosyuTBL"), 1);
  // Both tables are in the work file: no copy of them failed.
  for (const char* table : {"SyotokuUtiwakeTBL", "GensenCyosyuTBL"}) {
    EXPECT_EQ(EventLog().find(std::string("テーブル名：") + table), std::string::npos) << EventLog();
  }

  // Another user's work file starts empty: the load fills it from the data file.
  work->Execute("DELETE FROM SyotokuUtiwakeTBL");
  work->Execute("DELETE FROM GensenCyosyuTBL");
  Load();
  ExpectOneOfEachLoaded();
  EXPECT_EQ(StoredIn(*work, "SyotokuUtiwakeTBL"), 1);
}

TEST_F(IncomeSchedulesLanTest, ASessionKeepsOneConnectionToTheWorkFile) {
  const auto first = mDeclarationT::WorkDataFile();
  EXPECT_NE(first, mDeclarationT::WorkDataFile());  // opened for each operation
  EXPECT_NE(first->Path(), db_->Path());
  {
    const mDeclarationT::WorkFileSession session;
    const auto held = mDeclarationT::WorkDataFile();
    {
      const mDeclarationT::WorkFileSession inner;
      EXPECT_EQ(mDeclarationT::WorkDataFile(), held);
    }
    EXPECT_EQ(mDeclarationT::WorkDataFile(), held);
    CGensenCyosyuT slips;
    EXPECT_EQ(slips.AddRec(), 0);
    EXPECT_EQ(StoredIn(*first, "GensenCyosyuTBL"), 1);
  }
  EXPECT_NE(mDeclarationT::WorkDataFile(), first);
}

TEST_F(IncomeSchedulesReturnTest, PensionSlotsAreStoredWhole) {
  CNenkinT pensions;
  EXPECT_EQ(pensions.Create(), 0);
  EXPECT_EQ(pensions.DecID(3), id_);
  EXPECT_EQ(pensions.GyoNumber(3), 3);
  pensions.SetTax(4, Currency(1));
  EXPECT_EQ(pensions.Tax(4), Currency(0));
  EXPECT_EQ(pensions.Name(0), "");
  EXPECT_EQ(pensions.Save(), 0);
  EXPECT_EQ(StoredIn(*db_, "NenkinTBL"), 3);  // blank slots included

  // A return with two stored rows keeps its third slot too once saved.
  db_->Execute("DELETE FROM NenkinTBL WHERE DecID=? AND GyoNumber=3", {Variant(id_)});
  db_->Execute("UPDATE NenkinTBL SET Syunyu=500, Jusyo='大阪' WHERE DecID=? AND GyoNumber=2", {Variant(id_)});
  EXPECT_EQ(pensions.Create(), 2);
  EXPECT_EQ(pensions.Syunyu(2), Currency(500));
  EXPECT_EQ(pensions.Jyusyo(2), "大阪");
  pensions.SetSyunyu(3, Currency(700));
  EXPECT_EQ(pensions.Save(), 0);
  EXPECT_EQ(pensions.Create(), 3);
  EXPECT_EQ(pensions.Syunyu(3), Currency(700));
}

TEST_F(IncomeSchedulesReturnTest, BeefCattleDifferenceIncomeIsText) {
  CNikuT cattle;
  EXPECT_EQ(cattle.Create(), 0);
  EXPECT_EQ(cattle.DecID(), id_);
  cattle.SetSaSyotoku("1200000");
  EXPECT_EQ(cattle.SaSyotoku(), "1200000");
  cattle.SetSaSyotoku("-1,500");
  EXPECT_EQ(cattle.SaSyotoku(), "-1500");
  try {
    cattle.SetSaSyotoku("twelve");
    ADD_FAILURE() << "a text that is not a number is taken";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), err::kTypeMismatch);
  }
  EXPECT_EQ(cattle.SaSyotoku(), "-1500");
  cattle.SetUsiSyunyuUchi(Currency(33));
  cattle.SetB105Per(Currency(44));
  EXPECT_EQ(cattle.Save(), 0);
  EXPECT_EQ(db_->Lookup("SELECT ZeiGaku FROM NikuTbl WHERE DecID=?", {Variant(id_)}).ToLong(), 33);
  EXPECT_EQ(db_->Lookup("SELECT \"10-5Per\" FROM NikuTbl WHERE DecID=?", {Variant(id_)}).ToLong(), 44);
  EXPECT_EQ(db_->Lookup("SELECT SaSyotoku FROM NikuTbl WHERE DecID=?", {Variant(id_)}).ToLong(), -1500);
  EXPECT_EQ(cattle.Create(), 1);
  EXPECT_EQ(cattle.B105Per(), Currency(44));

  // A record of no return is never saved.
  EXPECT_EQ(cattle.ReMove(), 0);
  cattle.SetDecID(0);
  EXPECT_EQ(cattle.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NikuTbl"), 0);
}

}  // namespace
}  // namespace rudoru21::test
