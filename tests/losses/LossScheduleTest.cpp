// The loss schedule's seven parts in the data file: reset values, the save
// walk, the round trip of every kind of cell, removal, the carried_loss grid
// saved alone, and the grid properties' index and date rules.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "core/RuntimeError.h"
#include "declaration/mDeclarationT.h"
#include "frame/ClassFactory.h"
#include "losses/CSK_SonsituT.h"
#include "losses/mSK_SonsituT.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 7;

class LossScheduleTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
  }
  Long Rows(const char* table, Long decID = kDecID) {
    return Count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE DecID=?", {Variant(decID)});
  }
  // Another process: the state of this one is gone, the data file stays.
  void Reopen() {
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
    ASSERT_EQ(losses.Create(), 0);
  }

  CSK_SonsituT losses;
};

TEST_F(LossScheduleTest, CreateOfAnEmptyReturnGivesResetValuesAndSaveStoresEveryRow) {
  ASSERT_EQ(losses.Create(), 0);
  EXPECT_EQ(losses.Syotoku_1(0, 0).ToString(), "");
  EXPECT_EQ(losses.Syotoku_1(11, 8).ToCurrency(), Currency(0));
  EXPECT_EQ(losses.Soneki_2(8, 4).ToCurrency(), Currency(0));
  EXPECT_EQ(losses.SonSitu_3(2, 2).ToString(), "");
  EXPECT_EQ(losses.Kurikosi_4(21, 2).ToCurrency(), Currency(0));
  EXPECT_EQ(mSK_SonsituT::Yokunenigo().Current().DecID, kDecID);
  EXPECT_EQ(mSK_SonsituT::Kurikosu().Current().DecID, kDecID);

  ASSERT_EQ(losses.Save(), 0);
  EXPECT_EQ(Rows("SK_SonsitsuSyotokuTBL"), 12);
  EXPECT_EQ(Rows("SK_SonsitsuSonekiTBL"), 9);
  EXPECT_EQ(Rows("SK_SonsitsuSongaiTBL"), 3);
  EXPECT_EQ(Rows("SK_SonsitsuKurikosiTBL"), 22);
  for (const char* table : {"SK_SonsitsuYokunenigoTBL", "SK_SonsitsuTekiyoTBL", "SK_SonsitsuKurikosuTBL"}) {
    EXPECT_EQ(Rows(table), 1) << table;
  }
  EXPECT_EQ(Count("SELECT MAX(GyoNumber) FROM SK_SonsitsuKurikosiTBL WHERE DecID=?", {Variant(kDecID)}), 22);
}

TEST_F(LossScheduleTest, EveryKindOfCellAndRecordSurvivesSaveAndReload) {
  ASSERT_EQ(losses.Create(), 0);
  losses.SetSyotoku_1(4, 0, Variant(std::string("一時")));
  losses.SetSyotoku_1(4, 3, Variant(Currency(1'200'000)));
  losses.SetSoneki_2(8, 4, Variant(Currency(-1'000'000)));
  losses.SetSonSitu_3(1, 0, Variant(std::string("店舗")));
  losses.SetSonSitu_3(1, 2, Variant(std::string("2021/07/03")));
  losses.SetSonSitu_3(1, 5, Variant(Currency(450'000)));
  losses.SetKurikosi_4(14, 0, Variant(Currency(1'000'000)));
  losses.SetKurikosi_4(21, 2, Variant(Currency(2'000'000)));
  losses.SetYoku_5_Kind("商品");
  losses.SetYoku_5_SongaiDate(Date::FromYmd(2021, 7, 3));
  losses.SetYoku_5_Zatsu(Currency(80'000));
  losses.SetYoku_HaitouUtiZatu(Currency(5'000));
  losses.SetSyo_1_Kabusiki(1);
  losses.SetSyo_1_Jyobun("措法41の5");
  losses.SetYoku_3_Aoiro(Currency(1'000'000));
  losses.SetYoku_3_Sanrin(Currency(300));
  ASSERT_EQ(losses.Save(), 0);

  Reopen();
  EXPECT_EQ(losses.Syotoku_1(4, 0).ToString(), "一時");
  EXPECT_EQ(losses.Syotoku_1(4, 3).ToCurrency(), Currency(1'200'000));
  EXPECT_EQ(losses.Soneki_2(8, 4).ToCurrency(), Currency(-1'000'000));
  EXPECT_EQ(losses.SonSitu_3(1, 0).ToString(), "店舗");
  EXPECT_EQ(losses.SonSitu_3(1, 2).ToString(), "2021/07/03");
  EXPECT_EQ(losses.SonSitu_3(0, 2).ToString(), "");
  EXPECT_EQ(losses.SonSitu_3(1, 5).ToCurrency(), Currency(450'000));
  EXPECT_EQ(losses.Kurikosi_4(14, 0).ToCurrency(), Currency(1'000'000));
  EXPECT_EQ(losses.Kurikosi_4(21, 2).ToCurrency(), Currency(2'000'000));
  EXPECT_EQ(losses.Yoku_5_Kind(), "商品");
  EXPECT_EQ(losses.Yoku_5_SongaiDate(), Date::FromYmd(2021, 7, 3));
  EXPECT_EQ(losses.Yoku_5_Zatsu(), Currency(80'000));
  EXPECT_EQ(losses.Yoku_HaitouUtiZatu(), Currency(5'000));
  EXPECT_EQ(losses.Syo_1_Kabusiki(), 1);
  EXPECT_EQ(losses.Syo_1_Jyobun(), "措法41の5");
  EXPECT_EQ(losses.Yoku_3_Aoiro(), Currency(1'000'000));
  EXPECT_EQ(losses.Yoku_3_Sanrin(), Currency(300));
}

// A table that held fewer rows than the grid (an older file) gets the
// missing rows on the next save, so that no cell the user set is dropped.
TEST_F(LossScheduleTest, SaveAddsTheGridRowsTheTableLacksAndKeepsOtherReturns) {
  Db().Execute("INSERT INTO SK_SonsitsuKurikosiTBL (DecID, CyohyoID, GyoNumber, Zennen) VALUES (?, 0, 1, 500)",
               {Variant(kDecID)});
  Db().Execute("INSERT INTO SK_SonsitsuKurikosiTBL (DecID, CyohyoID, GyoNumber, Zennen) VALUES (8, 0, 1, 9)");
  ASSERT_EQ(losses.Create(), 0);
  EXPECT_EQ(losses.Kurikosi_4(0, 0).ToCurrency(), Currency(500));
  losses.SetKurikosi_4(20, 0, Variant(Currency(700)));
  ASSERT_EQ(losses.SaveKurikosiT(), 0);
  EXPECT_EQ(Rows("SK_SonsitsuKurikosiTBL"), 22);
  EXPECT_EQ(Rows("SK_SonsitsuSyotokuTBL"), 0) << "SaveKurikosiT writes the carried_loss grid alone";
  EXPECT_EQ(Rows("SK_SonsitsuKurikosiTBL", 8), 1);
  Reopen();
  EXPECT_EQ(losses.Kurikosi_4(20, 0).ToCurrency(), Currency(700));
}

TEST_F(LossScheduleTest, ReMoveDeletesTheSevenPartsOfTheReturnOnly) {
  ASSERT_EQ(losses.Create(), 0);
  ASSERT_EQ(losses.Save(), 0);
  Db().Execute("INSERT INTO SK_SonsitsuTekiyoTBL (DecID, CyohyoID) VALUES (8, 0)");
  ASSERT_EQ(losses.ReMove(), 0);
  for (const char* table : {"SK_SonsitsuSyotokuTBL", "SK_SonsitsuSonekiTBL", "SK_SonsitsuSongaiTBL",
                            "SK_SonsitsuKurikosiTBL", "SK_SonsitsuYokunenigoTBL", "SK_SonsitsuTekiyoTBL",
                            "SK_SonsitsuKurikosuTBL"}) {
    EXPECT_EQ(Rows(table), 0) << table;
  }
  EXPECT_EQ(Rows("SK_SonsitsuTekiyoTBL", 8), 1);
}

TEST_F(LossScheduleTest, SaveBeforeAnyLoadWritesNothing) {
  ResetReturnState();  // grids of no return
  mDeclarationT::Current().DeclarationID = kDecID;
  EXPECT_EQ(losses.Save(), 0);
  EXPECT_EQ(Rows("SK_SonsitsuSyotokuTBL"), 0);
  EXPECT_EQ(Rows("SK_SonsitsuYokunenigoTBL"), 0);
}

TEST_F(LossScheduleTest, AFailingPartLeavesNothingSavedAndCreateReportsIt) {
  ASSERT_EQ(losses.Create(), 0);
  losses.SetKurikosi_4(0, 0, Variant(Currency(1)));
  Db().Execute("DROP TABLE SK_SonsitsuKurikosuTBL");
  EXPECT_EQ(losses.Save(), -1);
  EXPECT_EQ(Rows("SK_SonsitsuKurikosiTBL"), 0) << "the grids saved before the failing part are undone";
  EXPECT_EQ(losses.Create(), -1);
}

TEST_F(LossScheduleTest, CreatableByItsRegisteredNameForTheWholeReturn) {
  std::unique_ptr<AutomationObject> object = CreateObject("RUDORU21.CSK_SonsituT");
  ASSERT_NE(object->As<CSK_SonsituT>(), nullptr);
  EXPECT_EQ(object->Create(), 0);
  EXPECT_EQ(object->Save(), 0);
  EXPECT_EQ(Rows("SK_SonsitsuSonekiTBL"), 9);
  EXPECT_EQ(object->ReMove(), 0);
  EXPECT_EQ(Rows("SK_SonsitsuSonekiTBL"), 0);
}

class LossGridProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetReturnState();
    mSK_SonsituT::Clear();
  }
  CSK_SonsituT losses;
};

TEST_F(LossGridProperties, IndexesOutsideAGridRaiseAndChangeNothing) {
  losses.SetKurikosi_4(21, 2, Variant(Currency(5)));
  EXPECT_EQ(losses.Kurikosi_4(21, 2).ToCurrency(), Currency(5));
  try {
    (void)losses.Kurikosi_4(22, 0);
    ADD_FAILURE() << "row 22 is outside the carried_loss grid";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), err::kSubscriptOutOfRange);
  }
  EXPECT_THROW(losses.SetSyotoku_1(0, 9, Variant(Currency(1))), RuntimeError);
  EXPECT_THROW(losses.SetSoneki_2(-1, 0, Variant(Currency(1))), RuntimeError);
  EXPECT_THROW((void)losses.SonSitu_3(3, 0), RuntimeError);
}

TEST_F(LossGridProperties, TheDamageDateColumnTakesDatesOnly) {
  struct Case {
    Variant given;
    std::string reads;
  };
  const Case cases[] = {
      {Variant(std::string("2021/03/15")), "2021/03/15"},
      {Variant(std::string("2021-03-15")), "2021/03/15"},
      {Variant(Date::FromYmd(2020, 12, 31)), "2020/12/31"},
      {Variant(std::string("")), ""},
      {Variant(std::string("yesterday")), ""},
      {Variant(std::string("2021/02/30")), ""},
      {Variant(Currency(44000)), ""},
  };
  for (const Case& c : cases) {
    losses.SetSonSitu_3(0, 2, c.given);
    EXPECT_EQ(losses.SonSitu_3(0, 2).ToString(), c.reads) << c.given.ToString();
  }
  // The other columns keep what they are given.
  losses.SetSonSitu_3(0, 1, Variant(Currency(3)));
  EXPECT_EQ(losses.SonSitu_3(0, 1).Type(), VarType::Currency);
}

}  // namespace
}  // namespace rudoru21
