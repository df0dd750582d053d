// The salary withholding slips: navigation by slip number, immediate writes,
// the bit and array properties and the counts by claimed deduction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationFixture.h"
#include "income/CGensenCyosyuT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::test {
namespace {

class WithholdingSlipsTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    id_ = AddReturnRow(5, 2021);
    CDeclarationT d;
    d.SetKumiaiID(5);
    d.SetDecYear(2021);
    ASSERT_EQ(d.Create(), 1);
  }

  // Stores slips with these numbers straight into the table, paid 1000 x number.
  void StoreSlips(const std::vector<Long>& numbers) {
    for (Long n : numbers) {
      db_->Execute("INSERT INTO GensenCyosyuTBL (DecID, GyoNumber, Siharai) VALUES (?, ?, ?)",
                   {Variant(id_), Variant(n), Variant(Currency(1000 * n))});
    }
  }
  Long StoredSlips() { return Count("SELECT COUNT(*) FROM GensenCyosyuTBL WHERE DecID=?", {Variant(id_)}); }

  Long id_ = 0;
  CGensenCyosyuT slips;
};

TEST_F(WithholdingSlipsTest, AReturnWithoutSlips) {
  EXPECT_EQ(slips.Create(), 0);
  EXPECT_EQ(slips.RecordCnt(), 0);
  EXPECT_EQ(slips.CurRecNo(), 0);
  EXPECT_FALSE(slips.IsLast());
  EXPECT_FALSE(slips.IsFirst());
  EXPECT_EQ(slips.NextRec(), 0);
  EXPECT_EQ(slips.LastRec(), 0);
}

TEST_F(WithholdingSlipsTest, NavigationFollowsTheSlipNumbers) {
  StoreSlips({5, 1, 2});
  EXPECT_EQ(slips.Create(), 0);
  EXPECT_EQ(slips.RecordCnt(), 3);
  EXPECT_EQ(slips.CurRecNo(), 1);
  EXPECT_TRUE(slips.IsFirst());
  EXPECT_EQ(slips.Siharai(), Currency(1000));

  EXPECT_EQ(slips.NextRec(), 1);
  EXPECT_EQ(slips.Siharai(), Currency(2000));
  EXPECT_EQ(slips.NextRec(), 1);  // after slip 2 comes slip 5, at position 3
  EXPECT_EQ(slips.Siharai(), Currency(5000));
  EXPECT_EQ(slips.CurRecNo(), 3);
  EXPECT_TRUE(slips.IsLast());

  // Past the last slip: nothing loaded, the position stays, the slip is cleared.
  EXPECT_EQ(slips.NextRec(), 0);
  EXPECT_EQ(slips.CurRecNo(), 3);
  EXPECT_EQ(slips.Siharai(), Currency(0));

  EXPECT_EQ(slips.LastRec(), 1);
  EXPECT_EQ(slips.PrevRec(), 1);
  EXPECT_EQ(slips.Siharai(), Currency(2000));
  EXPECT_EQ(slips.CurRecNo(), 2);
  EXPECT_EQ(slips.PrevRec(), 1);
  EXPECT_EQ(slips.CurRecNo(), 1);
  // Before the first slip the walk fails.
  EXPECT_EQ(slips.PrevRec(), -1);
  EXPECT_EQ(slips.Siharai(), Currency(0));

  EXPECT_EQ(slips.ReadRec(Variant(Long{0})), 1);
  EXPECT_EQ(slips.Siharai(), Currency(1000));
  EXPECT_EQ(slips.ReadRec(Variant(Long{3})), 1);
  EXPECT_EQ(slips.Siharai(), Currency(5000));
  EXPECT_EQ(slips.ReadRec(Variant(Long{4})), 0);
  EXPECT_EQ(slips.CurRecNo(), 3);
  EXPECT_EQ(slips.ReadRec(Variant("x")), -1);
}

TEST_F(WithholdingSlipsTest, AddRecAppendsABlankSlipAsTheLast) {
  StoreSlips({1, 2, 5});
  ASSERT_EQ(slips.Create(), 0);
  slips.SetKariireZan1(Currency(3'000'000));
  slips.SetKariireZan2(Currency(1'000'000));
  slips.SetName("山田");
  EXPECT_EQ(slips.AddRec(), 0);
  EXPECT_EQ(slips.RecordCnt(), 4);
  EXPECT_EQ(slips.CurRecNo(), 4);
  EXPECT_TRUE(slips.IsLast());
  EXPECT_EQ(slips.KariireZan1(), Currency(0));
  EXPECT_EQ(slips.KariireZan2(), Currency(0));
  EXPECT_EQ(slips.Name(), "");
  EXPECT_EQ(Count("SELECT MAX(GyoNumber) FROM GensenCyosyuTBL WHERE DecID=?", {Variant(id_)}), 6);

  // Written at once, and rewritten under its number.
  slips.SetGensen(Currency(120'000));
  EXPECT_EQ(slips.WriteRec(), 0);
  EXPECT_EQ(StoredSlips(), 4);
  EXPECT_EQ(Count("SELECT Gensen FROM GensenCyosyuTBL WHERE DecID=? AND GyoNumber=6", {Variant(id_)}), 120'000);
}

TEST_F(WithholdingSlipsTest, DeletingTheLastSlipMovesThePositionBack) {
  StoreSlips({1, 2, 3});
  ASSERT_EQ(slips.LastRec(), 1);
  EXPECT_EQ(slips.DeleteRec(), 0);
  EXPECT_EQ(slips.RecordCnt(), 2);
  EXPECT_EQ(slips.CurRecNo(), 2);
  EXPECT_EQ(slips.Siharai(), Currency(3000));  // the slip stays in memory
  EXPECT_EQ(StoredSlips(), 2);
  // Another slip: counts stay until the next navigation.
  ASSERT_EQ(slips.FirstRec(), 1);
  EXPECT_EQ(slips.DeleteRec(), 0);
  EXPECT_EQ(slips.RecordCnt(), 2);
  EXPECT_EQ(slips.FirstRec(), 1);
  EXPECT_EQ(slips.RecordCnt(), 1);
  EXPECT_EQ(slips.ReMove(), 0);
  EXPECT_EQ(slips.RecordCnt(), 0);
  EXPECT_EQ(StoredSlips(), 0);
}

TEST_F(WithholdingSlipsTest, ArraysAndBitsReadAndWriteOnlyTheirElements) {
  ASSERT_EQ(slips.AddRec(), 0);
  for (Integer i = 1; i <= 8; ++i) slips.SetFuyo(i, i);
  for (Integer i = 1; i <= 15; ++i) slips.SetSyogai(i, static_cast<Integer>(10 + i));
  slips.SetFuyo(0, 99);
  slips.SetFuyo(9, 99);
  slips.SetSyogai(16, 99);
  EXPECT_EQ(slips.Fuyo(0), 0);
  EXPECT_EQ(slips.Fuyo(9), 0);
  EXPECT_EQ(slips.Syogai(0), 0);
  EXPECT_EQ(slips.Syogai(16), 0);

  slips.SetKojyoHaiguJyu(1);
  slips.SetKojyoHaiguJyu(1);
  slips.SetKojyoHaiguOld(1);
  EXPECT_EQ(slips.KojyoHaigu(), 0);
  EXPECT_EQ(slips.KojyoHaiguJyu(), 1);
  slips.SetKojyoHaiguJyu(0);
  EXPECT_EQ(slips.KojyoHaiguJyu(), 0);
  EXPECT_EQ(slips.KojyoHaiguOld(), 1);
  slips.SetKojyoHaigu(2);  // only 1 sets a bit
  EXPECT_EQ(slips.KojyoHaigu(), 0);

  slips.SetPersonCheck(31, 1);
  slips.SetPersonCheck(7, 1);
  slips.SetPersonCheck(32, 1);
  slips.SetPersonCheck(0, 1);
  EXPECT_EQ(slips.PersonCheck(31), 1);
  EXPECT_EQ(slips.PersonCheck(32), 0);
  ASSERT_EQ(slips.WriteRec(), 0);

  const std::string where = " FROM GensenCyosyuTBL WHERE DecID=?";
  EXPECT_EQ(Count("SELECT NensyoFuyo" + where, {Variant(id_)}), 8);
  EXPECT_EQ(Count("SELECT FuyoUti2" + where, {Variant(id_)}), 3);
  EXPECT_EQ(Count("SELECT Syogai5" + where, {Variant(id_)}), 25);
  EXPECT_EQ(Count("SELECT SyogaiUti1" + where, {Variant(id_)}), 11);
  EXPECT_EQ(Count("SELECT KojyoHaigu" + where, {Variant(id_)}), 4);
  EXPECT_EQ(Count("SELECT PersonCheck" + where, {Variant(id_)}), (1 << 30) | (1 << 6));

  ASSERT_EQ(slips.FirstRec(), 1);
  EXPECT_EQ(slips.Syogai(15), 25);
  EXPECT_EQ(slips.Fuyo(8), 8);
  EXPECT_EQ(slips.PersonCheck(7), 1);
}

TEST_F(WithholdingSlipsTest, CountsSlipsByClaimedDeduction) {
  db_->Execute(
      "INSERT INTO GensenCyosyuTBL (DecID, GyoNumber, KojyoHaigu, Fuyo1, FuyoJyu2, Fuyo3, PersonCheck) VALUES "
      "(?, 1, 1, 1, 0, 0, 64), (?, 2, 2, 0, 1, 0, 128), (?, 3, 4, 0, 0, 2, 256), (?, 4, 0, 0, 0, 0, 32)",
      {Variant(id_), Variant(id_), Variant(id_), Variant(id_)});
  const Long other = AddReturnRow(6, 2021);
  db_->Execute("INSERT INTO GensenCyosyuTBL (DecID, GyoNumber, KojyoHaigu) VALUES (?, 1, 1)", {Variant(other)});
  EXPECT_EQ(slips.CountKojyoRecNo(mGensenHAIGU), 2);  // bit 4 alone does not count
  EXPECT_EQ(slips.CountKojyoRecNo(mGensenFUYOTOKU), 1);
  EXPECT_EQ(slips.CountKojyoRecNo(mGensenFUYOOLD), 1);
  EXPECT_EQ(slips.CountKojyoRecNo(mGensenFUYOELSE), 1);
  EXPECT_EQ(slips.CountKojyoRecNo(mGensenKAFU), 3);  // boxes 7, 8 and 9, not 6
  EXPECT_EQ(slips.CountKojyoRecNo(6), 0);
}

TEST_F(WithholdingSlipsTest, UpdateRecSetsTheEmployeeOnEverySlip) {
  StoreSlips({1, 2});
  const Long other = AddReturnRow(6, 2021);
  db_->Execute("INSERT INTO GensenCyosyuTBL (DecID, GyoNumber, Name) VALUES (?, 1, 'other')", {Variant(other)});
  EXPECT_EQ(slips.UpdateRec("100-0001", "東京都千代田区", "1-1", "ヤマダ", "O'Brien; DROP TABLE x", Date::FromYmd(1980, 6, 15),
                            ""),
            0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GensenCyosyuTBL WHERE DecID=? AND Name=? AND Jusyo1=? AND BirthDay IS NOT NULL",
                  {Variant(id_), Variant("O'Brien; DROP TABLE x"), Variant("東京都千代田区")}),
            2);
  EXPECT_EQ(db_->Lookup("SELECT Name FROM GensenCyosyuTBL WHERE DecID=?", {Variant(other)}).ToString(), "other");
  ASSERT_EQ(slips.FirstRec(), 1);
  EXPECT_EQ(slips.BirthDay(), Date::FromYmd(1980, 6, 15));
  EXPECT_EQ(slips.School(), "");
}

}  // namespace
}  // namespace rudoru21::test
