// The insurance premium schedules keep what the front end enters: their
// slots, records and detail groups against the data file.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "declaration/mDeclarationT.h"
#include "deductions/CSK_HokenMeisaiT.h"
#include "deductions/CSK_SeimeiKojyoT.h"
#include "deductions/CSK_SongaiKojyoT.h"
#include "deductions/CSK_SyakaiKojyoT.h"
#include "deductions/CSK_SyokiboKojyoT.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 7;

class InsuranceSchedulesTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    ForgetRecords();
  }
  Long Rows(const std::string& table, const std::string& where = "") {
    return Count("SELECT COUNT(*) FROM " + table + " WHERE DecID=?" + where, {Variant(kDecID)});
  }
  // Forgets every schedule's records, as opening another return does, and
  // makes the return current again.
  static void ForgetRecords() {
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
  }
};

TEST_F(InsuranceSchedulesTest, ANewReturnHasNoRowsAndTheFirstSaveAddsEverySlot) {
  CSK_SyakaiKojyoT social;
  CSK_SyokiboKojyoT smallBusiness;
  CSK_SeimeiKojyoT life;
  CSK_SongaiKojyoT earthquake;
  CSK_HokenMeisaiT details;
  EXPECT_EQ(social.Create(), 0);
  EXPECT_EQ(smallBusiness.Create(), 0);
  EXPECT_EQ(life.Create(), 0);
  EXPECT_EQ(earthquake.Create(), 0);
  EXPECT_EQ(details.Create(), 0);
  EXPECT_EQ(social.SyakaiKojyo_Kingaku(3), Currency(0));
  EXPECT_EQ(details.HokenMeisai_Type(5), 7);
  EXPECT_EQ(details.HokenMeisai_Type(11), 0);

  EXPECT_EQ(social.Save(), 0);
  EXPECT_EQ(smallBusiness.Save(), 0);
  EXPECT_EQ(life.Save(), 0);
  EXPECT_EQ(earthquake.Save(), 0);
  EXPECT_EQ(details.Save(), 0);
  EXPECT_EQ(Rows("SK_SyakaiKojyoTBL"), 3);
  EXPECT_EQ(Rows("SK_SyokiboKojyoTBL"), 4);
  EXPECT_EQ(Rows("SK_SeimeiKojyoTbl"), 1);
  EXPECT_EQ(Rows("SK_SongaiKojyoTbl"), 1);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL"), 15 + 4 + 4);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND Type=3"), 4);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND Type=4"), 4);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND GyoNumber BETWEEN 6 AND 10"), 0);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND GyoNumber=20 AND Type=0"), 1);
}

TEST_F(InsuranceSchedulesTest, EveryScheduleSurvivesSaveAndReload) {
  CSK_SyakaiKojyoT social;
  social.Clear();
  social.SetSyakaiKojyo_Kind(1, "国民健康保険");
  social.SetSyakaiKojyo_Kingaku(1, 812'000);
  social.SetGensen(1, 1);
  social.SetSyakaiKojyo_Nencyoigai(3, 45'000);
  ASSERT_EQ(social.Save(), 0);

  CSK_SyokiboKojyoT smallBusiness;
  smallBusiness.Clear();
  smallBusiness.SetSyokiboKojyo_Kind(4, "iDeCo");
  smallBusiness.SetSyokiboKojyo_Kingaku(4, 240'000);
  smallBusiness.SetSyokiboKojyo_Nencyoigai(4, 240'000);
  ASSERT_EQ(smallBusiness.Save(), 0);

  CSK_SeimeiKojyoT life;
  life.Clear();
  life.SetIppanHoken_New(80'000);
  life.SetIppanHoken(10'000);
  life.SetNenkinHoken(60'000);
  life.SetNenkinHoken_New(1);
  life.SetKaigoiryouHoken(30'000);
  life.SetIppanKojyo(40'000);
  life.SetNenkinKojyo(40'000);
  life.SetKaigoiryouKojo(17'500);
  life.SetSeimeiKojyo(97'500);
  life.SetGensen(1);
  life.SetCyohyoID(2);
  ASSERT_EQ(life.Save(), 0);

  CSK_SongaiKojyoT earthquake;
  earthquake.Clear();
  earthquake.SetJisinHoken(30'000);
  earthquake.SetJisinKojyo(30'000);
  earthquake.SetCyokiHoken(12'000);
  earthquake.SetCyokiKojyo(11'000);
  earthquake.SetTankiHoken(3);
  earthquake.SetTankiKojyo(4);
  earthquake.SetSongaiKojyo(41'000);
  earthquake.SetGensen(1);
  ASSERT_EQ(earthquake.Save(), 0);

  CSK_HokenMeisaiT details;
  details.Clear();
  details.SetHokenMeisai_Name(1, "かんぽ生命");
  details.SetHokenMeisai_Hoken(1, 80'000);
  details.SetHokenMeisai_Name(11, "個人年金");
  details.SetHokenMeisai_Hoken(11, 60'000);
  details.SetHokenMeisai_Nencyoigai(11, 60'000);
  details.SetHokenMeisai_Type(11, 6);
  details.SetHokenMeisaiJisin_Name(4, "地震保険");
  details.SetHokenMeisaiJisin_Hoken(4, 30'000);
  details.SetHokenMeisaiCyoki_Name(1, "積立火災");
  details.SetHokenMeisaiCyoki_Hoken(1, 12'000);
  ASSERT_EQ(details.Save(), 0);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND GyoNumber=11 AND Type=6 AND Name='個人年金'"), 1);

  ForgetRecords();
  EXPECT_EQ(social.SyakaiKojyo_Kingaku(1), Currency(0));
  EXPECT_EQ(social.Create(), 3);
  EXPECT_EQ(smallBusiness.Create(), 4);
  EXPECT_EQ(life.Create(), 1);
  EXPECT_EQ(earthquake.Create(), 1);
  EXPECT_EQ(details.Create(), 4);  // the number of long-term rows

  EXPECT_EQ(social.SyakaiKojyo_Kind(1), "国民健康保険");
  EXPECT_EQ(social.SyakaiKojyo_Kingaku(1), Currency(812'000));
  EXPECT_EQ(social.Gensen(1), 1);
  EXPECT_EQ(social.SyakaiKojyo_Nencyoigai(3), Currency(45'000));
  EXPECT_EQ(smallBusiness.SyokiboKojyo_Kind(4), "iDeCo");
  EXPECT_EQ(smallBusiness.SyokiboKojyo_Kingaku(4), Currency(240'000));
  EXPECT_EQ(smallBusiness.SyokiboKojyo_Nencyoigai(4), Currency(240'000));
  EXPECT_EQ(life.DecID(), kDecID);
  EXPECT_EQ(life.CyohyoID(), 2);
  EXPECT_EQ(life.Gensen(), 1);
  EXPECT_EQ(life.IppanHoken_New(), Currency(80'000));
  EXPECT_EQ(life.IppanHoken(), Currency(10'000));
  EXPECT_EQ(life.NenkinHoken(), Currency(60'000));
  EXPECT_EQ(life.NenkinHoken_New(), Currency(1));
  EXPECT_EQ(life.KaigoiryouHoken(), Currency(30'000));
  EXPECT_EQ(life.IppanKojyo(), Currency(40'000));
  EXPECT_EQ(life.NenkinKojyo(), Currency(40'000));
  EXPECT_EQ(life.KaigoiryouKojo(), Currency(17'500));
  EXPECT_EQ(life.SeimeiKojyo(), Currency(97'500));
  EXPECT_EQ(earthquake.JisinHoken(), Currency(30'000));
  EXPECT_EQ(earthquake.JisinKojyo(), Currency(30'000));
  EXPECT_EQ(earthquake.CyokiHoken(), Currency(12'000));
  EXPECT_EQ(earthquake.CyokiKojyo(), Currency(11'000));
  EXPECT_EQ(earthquake.TankiHoken(), Currency(3));
  EXPECT_EQ(earthquake.TankiKojyo(), Currency(4));
  EXPECT_EQ(earthquake.SongaiKojyo(), Currency(41'000));
  EXPECT_EQ(earthquake.Gensen(), 1);
  EXPECT_EQ(details.HokenMeisai_Name(1), "かんぽ生命");
  EXPECT_EQ(details.HokenMeisai_Hoken(1), Currency(80'000));
  EXPECT_EQ(details.HokenMeisai_Type(1), 1);
  EXPECT_EQ(details.HokenMeisai_Name(11), "個人年金");
  EXPECT_EQ(details.HokenMeisai_Nencyoigai(11), Currency(60'000));
  EXPECT_EQ(details.HokenMeisai_Type(11), 6);
  EXPECT_EQ(details.HokenMeisaiJisin_Name(4), "地震保険");
  EXPECT_EQ(details.HokenMeisaiJisin_Hoken(4), Currency(30'000));
  EXPECT_EQ(details.HokenMeisaiCyoki_Name(1), "積立火災");
  EXPECT_EQ(details.HokenMeisaiCyoki_Hoken(1), Currency(12'000));

  // A second save rewrites the same rows.
  details.SetHokenMeisaiJisin_Hoken(4, 31'000);
  ASSERT_EQ(details.Save(), 0);
  ASSERT_EQ(social.Save(), 0);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL"), 23);
  EXPECT_EQ(Rows("SK_SyakaiKojyoTBL"), 3);

  EXPECT_EQ(social.ReMove(), 0);
  EXPECT_EQ(details.ReMove(), 0);
  EXPECT_EQ(Rows("SK_SyakaiKojyoTBL"), 0);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL"), 0);
  EXPECT_EQ(social.SyakaiKojyo_Kingaku(1), Currency(812'000));  // ReMove leaves the memory
}

TEST_F(InsuranceSchedulesTest, DetailRowNumbersOutsideTheGroupsChangeNothing) {
  CSK_HokenMeisaiT details;
  details.Clear();
  for (Long row : {0, 6, 8, 10, 21, -1}) {
    details.SetHokenMeisai_Name(row, "x");
    details.SetHokenMeisai_Hoken(row, 5);
    EXPECT_EQ(details.HokenMeisai_Name(row), "") << row;
    EXPECT_EQ(details.HokenMeisai_Hoken(row), Currency(0)) << row;
  }
  details.SetHokenMeisai_Name(20, "last");
  EXPECT_EQ(details.HokenMeisai_Name(20), "last");
  details.SetHokenMeisaiJisin_Name(5, "x");
  EXPECT_EQ(details.HokenMeisaiJisin_Name(5), "");
  // A Type of the earthquake groups would move the row out of its group.
  details.SetHokenMeisai_Type(2, 3);
  EXPECT_EQ(details.HokenMeisai_Type(2), 2);
  details.SetHokenMeisai_Type(2, 5);
  EXPECT_EQ(details.HokenMeisai_Type(2), 5);

  CSK_SyakaiKojyoT social;
  social.SetSyakaiKojyo_Kingaku(4, 1);
  EXPECT_EQ(social.SyakaiKojyo_Kingaku(4), Currency(0));
  EXPECT_EQ(social.SyakaiKojyo_Kind(0), "");
}

TEST_F(InsuranceSchedulesTest, WorkingGroupsStayInMemory) {
  CSK_HokenMeisaiT details;
  details.Clear();
  details.SetHokenMeisaiIppan_Name(1, "一般");
  details.SetHokenMeisaiIppan_Hoken(1, 10'000);
  details.SetHokenMeisaiRoder_Nencyoigai(5, 20'000);
  EXPECT_EQ(details.HokenMeisaiIppan_Hoken(1), Currency(10'000));
  ASSERT_EQ(details.Save(), 0);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND Name='一般'"), 0);
  EXPECT_EQ(details.Create(), 4);
  EXPECT_EQ(details.HokenMeisaiIppan_Name(1), "");
  EXPECT_EQ(details.HokenMeisaiRoder_Nencyoigai(5), Currency(0));
}

TEST_F(InsuranceSchedulesTest, LifeAndEarthquakeClearOnlyTheirOwnDetails) {
  CSK_HokenMeisaiT details;
  details.Clear();
  const auto fill = [&] {
    details.SetHokenMeisaiIppan_Hoken(1, 1);
    details.SetHokenMeisaiRoder_Hoken(1, 2);
    details.SetHokenMeisai_Hoken(1, 3);
    details.SetHokenMeisaiJisin_Hoken(1, 4);
    details.SetHokenMeisaiCyoki_Hoken(1, 5);
  };
  fill();
  CSK_SeimeiKojyoT life;
  life.SetIppanHoken(9);
  life.Clear();
  EXPECT_EQ(life.IppanHoken(), Currency(0));
  EXPECT_EQ(life.DecID(), kDecID);
  EXPECT_EQ(details.HokenMeisaiIppan_Hoken(1), Currency(0));
  EXPECT_EQ(details.HokenMeisaiRoder_Hoken(1), Currency(0));
  EXPECT_EQ(details.HokenMeisai_Hoken(1), Currency(0));
  EXPECT_EQ(details.HokenMeisai_Type(1), 1);
  EXPECT_EQ(details.HokenMeisaiJisin_Hoken(1), Currency(4));
  EXPECT_EQ(details.HokenMeisaiCyoki_Hoken(1), Currency(5));

  fill();
  CSK_SongaiKojyoT earthquake;
  earthquake.SetJisinHoken(9);
  earthquake.Clear();
  EXPECT_EQ(earthquake.JisinHoken(), Currency(0));
  EXPECT_EQ(earthquake.DecID(), kDecID);
  EXPECT_EQ(details.HokenMeisaiJisin_Hoken(1), Currency(0));
  EXPECT_EQ(details.HokenMeisaiCyoki_Hoken(1), Currency(0));
  EXPECT_EQ(details.HokenMeisaiIppan_Hoken(1), Currency(1));
  EXPECT_EQ(details.HokenMeisai_Hoken(1), Currency(3));
}

TEST_F(InsuranceSchedulesTest, ASaveMakesTheStoredRowsTheSlots) {
  // Two stored social insurance rows, one of them twice, and a row of
  // another return.
  for (const auto& [gyo, amount] : {std::pair{1, 100}, {2, 200}, {2, 999}}) {
    Db().Execute("INSERT INTO SK_SyakaiKojyoTBL (DecID, CyohyoID, GyoNumber, Kingaku) VALUES (?, 0, ?, ?)",
                 {Variant(kDecID), Variant(Long{gyo}), Variant(Currency(amount))});
  }
  Db().Execute("INSERT INTO SK_SyakaiKojyoTBL (DecID, GyoNumber, Kingaku) VALUES (8, 1, 5)");
  CSK_SyakaiKojyoT social;
  EXPECT_EQ(social.Create(), 3);
  EXPECT_EQ(social.SyakaiKojyo_Kingaku(2), Currency(200));
  social.SetSyakaiKojyo_Kingaku(3, 300);
  ASSERT_EQ(social.Save(), 0);
  // Slot 3 is no longer lost: every slot has its row, and the repeated one is gone.
  EXPECT_EQ(Rows("SK_SyakaiKojyoTBL"), 3);
  EXPECT_EQ(Count("SELECT SUM(Kingaku) FROM SK_SyakaiKojyoTBL WHERE DecID=?", {Variant(kDecID)}), 600);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SyakaiKojyoTBL WHERE DecID=8"), 1);
}

TEST_F(InsuranceSchedulesTest, NothingIsWrittenWithoutAReturn) {
  mDeclarationT::Current().DeclarationID = 0;
  CSK_SyakaiKojyoT social;
  CSK_SeimeiKojyoT life;
  CSK_HokenMeisaiT details;
  social.SetSyakaiKojyo_Kingaku(1, 5);
  life.SetIppanHoken(5);
  details.SetHokenMeisaiJisin_Hoken(1, 5);
  EXPECT_EQ(social.Save(), 0);
  EXPECT_EQ(life.Save(), 0);
  EXPECT_EQ(details.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SyakaiKojyoTBL"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SeimeiKojyoTbl"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_HokenMeisaiTBL"), 0);
}

TEST_F(InsuranceSchedulesTest, DetailsLoadInRowOrderByPosition) {
  // Rows stored by a front end with gaps in their numbers fill the group's
  // slots in order and are stored back under the slots' own numbers.
  const auto add = [&](Long gyo, Long type, const char* name) {
    Db().Execute("INSERT INTO SK_HokenMeisaiTBL (DecID, CyohyoID, GyoNumber, Type, Name) VALUES (?, 0, ?, ?, ?)",
                 {Variant(kDecID), Variant(gyo), Variant(type), Variant(std::string(name))});
  };
  add(9, 3, "third");
  add(2, 3, "second");
  add(1, 3, "first");
  add(3, 4, "long");
  add(7, 5, "life");
  CSK_HokenMeisaiT details;
  EXPECT_EQ(details.Create(), 1);
  EXPECT_EQ(details.HokenMeisaiJisin_Name(1), "first");
  EXPECT_EQ(details.HokenMeisaiJisin_Name(3), "third");
  EXPECT_EQ(details.HokenMeisaiCyoki_Name(1), "long");
  EXPECT_EQ(details.HokenMeisai_Name(1), "life");
  EXPECT_EQ(details.HokenMeisai_Type(1), 5);
  ASSERT_EQ(details.Save(), 0);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND Type=3 AND GyoNumber=3 AND Name='third'"), 1);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL", " AND Type=3"), 4);
  EXPECT_EQ(Rows("SK_HokenMeisaiTBL"), 23);
}

}  // namespace
}  // namespace rudoru21
