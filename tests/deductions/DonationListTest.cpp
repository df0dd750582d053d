// The donation list: its two groups by Type, loaded by position, stored only
// when changed through the class, and its per-category totals.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "declaration/mDeclarationT.h"
#include "deductions/CSK_KifukinMeisaiT.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 7;

class DonationListTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
  }
  void Add(Long gyo, Long type, const char* name, long long amount, Long kubun = 0, Long decID = kDecID) {
    Db().Execute("INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type, Name, Kingaku, Kubun) VALUES (?, ?, ?, ?, ?, ?)",
                 {Variant(decID), Variant(gyo), Variant(type), Variant(std::string(name)), Variant(Currency(amount)),
                  Variant(kubun)});
  }
  // "Type/GyoNumber:Name=Kingaku " for every row of the return, in that order.
  std::string Stored() {
    std::string out;
    auto rs = Db().OpenRecordset(
        "SELECT Type, GyoNumber, Name, Kingaku FROM SK_KifukinMeisaiTBL WHERE DecID=? ORDER BY Type, GyoNumber",
        {Variant(kDecID)}, store::LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) {
      out += std::to_string(rs->Value(0).ToLong()) + "/" + std::to_string(rs->Value(1).ToLong()) + ":" +
             (rs->Value(2).IsNull() ? std::string() : rs->Value(2).ToString()) + "=" + std::to_string(CLng(rs->Value(3).ToCurrency())) + " ";
    }
    return out;
  }
  CSK_KifukinMeisaiT list;
};

TEST_F(DonationListTest, EachGroupLoadsItsTypesInRowOrder) {
  Add(5, 3, "city", 30'000);
  Add(2, 1, "fund", 10'000);
  Add(1, 2, "party", 20'000);
  Add(4, 12, "foundation", 12'000);
  Add(3, 5, "npo", 5'000);
  Add(1, 13, "unknown type", 1);
  Add(1, 1, "other return", 1, 0, 8);
  EXPECT_EQ(list.Create(), 3);  // rows of the second group
  EXPECT_EQ(list.KifukinMeisaiTokutei_Name(1), "fund");
  EXPECT_EQ(list.KifukinMeisaiTokutei_Type(1), 1);
  EXPECT_EQ(list.KifukinMeisaiTokutei_Name(2), "city");
  EXPECT_EQ(list.KifukinMeisaiTokutei_Type(2), 3);
  EXPECT_EQ(list.KifukinMeisaiTokutei_Kingaku(3), Currency(0));
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(1), "party");
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(2), "npo");
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(3), "foundation");
  EXPECT_EQ(list.KifukinMeisaiSeito_Type(3), 12);
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(100), "");
}

TEST_F(DonationListTest, AListNotChangedHereIsLeftAsTheFrontEndKeepsIt) {
  Add(5, 3, "city", 30'000);
  Add(9, 2, "party", 20'000);
  list.Create();
  EXPECT_EQ(list.Save(), 0);
  EXPECT_EQ(Stored(), "2/9:party=20000 3/5:city=30000 ");
}

TEST_F(DonationListTest, AChangedGroupIsStoredAndSurvivesReload) {
  Add(5, 3, "city", 30'000);
  Add(9, 2, "party", 20'000);
  Add(1, 13, "unknown type", 1);
  list.Create();
  list.SetKifukinMeisaiSeito_Kingaku(1, 25'000);
  list.SetKifukinMeisaiSeito_Name(2, "public interest");
  list.SetKifukinMeisaiSeito_Address(2, "東京都");
  list.SetKifukinMeisaiSeito_Date(2, Date::FromYmd(2021, 6, 1));
  list.SetKifukinMeisaiSeito_Kingaku(2, 10'000);
  list.SetKifukinMeisaiSeito_Kubun(2, 4);
  list.SetKifukinMeisaiSeito_Type(2, 6);
  list.SetKifukinMeisaiSeito_Name(3, "npo");
  list.SetKifukinMeisaiSeito_Kingaku(3, 5'000);  // a new slot: the group's first Type
  EXPECT_EQ(list.Save(), 0);
  // Only the changed group is rewritten under its slots' numbers; the other
  // group and rows of no group stay as they were.
  EXPECT_EQ(Stored(), "2/1:party=25000 2/3:npo=5000 3/5:city=30000 6/2:public interest=10000 13/1:unknown type=1 ");

  ResetReturnState();
  mDeclarationT::Current().DeclarationID = kDecID;
  EXPECT_EQ(list.Create(), 3);
  EXPECT_EQ(list.KifukinMeisaiSeito_Kingaku(1), Currency(25'000));
  EXPECT_EQ(list.KifukinMeisaiSeito_Type(1), 2);
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(2), "public interest");
  EXPECT_EQ(list.KifukinMeisaiSeito_Address(2), "東京都");
  EXPECT_EQ(list.KifukinMeisaiSeito_Date(2), Date::FromYmd(2021, 6, 1));
  EXPECT_EQ(list.KifukinMeisaiSeito_Kubun(2), 4);
  EXPECT_EQ(list.KifukinMeisaiSeito_Type(2), 6);
  EXPECT_EQ(list.KifukinMeisaiSeito_Type(3), 2);
  EXPECT_EQ(list.KifukinMeisaiTokutei_Name(1), "city");

  // Emptying a slot removes its row.
  list.SetKifukinMeisaiSeito_Kingaku(3, 0);
  list.SetKifukinMeisaiSeito_Name(3, "");
  EXPECT_EQ(list.Save(), 0);
  EXPECT_EQ(Stored(), "2/1:party=25000 3/5:city=30000 6/2:public interest=10000 13/1:unknown type=1 ");

  EXPECT_EQ(list.ReMove(), 0);
  EXPECT_EQ(Stored(), "");
}

TEST_F(DonationListTest, ATypeOfTheOtherGroupChangesNothing) {
  list.Clear();
  list.SetKifukinMeisaiTokutei_Type(1, 2);
  list.SetKifukinMeisaiSeito_Type(1, 1);
  list.SetKifukinMeisaiSeito_Type(1, 0);
  EXPECT_EQ(list.KifukinMeisaiTokutei_Type(1), 0);
  EXPECT_EQ(list.KifukinMeisaiSeito_Type(1), 0);
  EXPECT_EQ(list.Save(), 0);
  EXPECT_EQ(Stored(), "");
  list.SetKifukinMeisaiTokutei_Type(1, 11);
  list.SetKifukinMeisaiTokutei_Kingaku(1, 3'000);
  EXPECT_EQ(list.Save(), 0);
  EXPECT_EQ(Stored(), "11/1:=3000 ");
}

TEST_F(DonationListTest, TotalOfACategoryStopsAtTheFirstEmptySlotOfEachGroup) {
  list.Clear();
  list.SetKifukinMeisaiTokutei_Kingaku(1, 10'000);
  list.SetKifukinMeisaiTokutei_Kubun(1, 1);
  list.SetKifukinMeisaiTokutei_Kingaku(2, 20'000);
  list.SetKifukinMeisaiTokutei_Kubun(2, 2);
  list.SetKifukinMeisaiTokutei_Kingaku(4, 40'000);  // after an empty slot: not counted
  list.SetKifukinMeisaiTokutei_Kubun(4, 1);
  list.SetKifukinMeisaiSeito_Kingaku(1, 5'000);
  list.SetKifukinMeisaiSeito_Kubun(1, 1);
  list.SetKifukinMeisaiSeito_Kingaku(99, 7'000);
  list.SetKifukinMeisaiSeito_Kubun(99, 1);
  EXPECT_EQ(list.KifukinMeisaiTokutei_TotalKingaku(1), Currency(15'000));
  EXPECT_EQ(list.KifukinMeisaiTokutei_TotalKingaku(2), Currency(20'000));
  EXPECT_EQ(list.KifukinMeisaiTokutei_TotalKingaku(3), Currency(0));
}

TEST_F(DonationListTest, CreateByRsFillsOneGroupFromTheFrontEndsRows) {
  Add(1, 1, "fund", 10'000);
  Add(1, 2, "party", 20'000);
  Add(2, 2, "party 2", 30'000);
  list.Create();
  list.SetKifukinMeisaiTokutei_Name(2, "kept");
  auto rs = Db().OpenRecordset("SELECT * FROM SK_KifukinMeisaiTBL WHERE DecID=? AND Type=2 ORDER BY GyoNumber DESC",
                               {Variant(kDecID)}, store::LockMode::ReadOnly);
  rs->MoveLast();
  EXPECT_EQ(list.CreateByRs(2, *rs), 0);
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(1), "party 2");  // from the first row
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(2), "party");
  EXPECT_EQ(list.KifukinMeisaiTokutei_Name(2), "kept");

  auto none = Db().OpenRecordset("SELECT * FROM SK_KifukinMeisaiTBL WHERE DecID=-1", {}, store::LockMode::ReadOnly);
  EXPECT_EQ(list.CreateByRs(3, *none), 0);  // both groups cleared, nothing filled
  EXPECT_EQ(list.KifukinMeisaiTokutei_Name(1), "");
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(1), "");
}

}  // namespace
}  // namespace rudoru21
