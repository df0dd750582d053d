// The resident-tax, business-tax, tax accountant and provisions items: stored
// as entered, one row per return, through the whole-return save and load.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationFixture.h"
#include "schedules/CSK_JigyozeiT.h"
#include "schedules/CSK_JyuminzeiT.h"
#include "schedules/CSK_TekiyoT.h"
#include "schedules/CSK_ZeirisiT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::test {
namespace {

constexpr const char* kTables[] = {"SK_JyuminzeiTBL", "SK_JigyozeiTbl", "SK_ZeirisiTbl", "SK_TekiyoTbl"};

class OtherSchedulesTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    id_ = AddReturnRow(5, 2021);
    OpenWholeReturn(5);
  }
  Long Rows(const std::string& table) {
    return Count("SELECT COUNT(*) FROM " + table + " WHERE DecID=?", {Variant(id_)});
  }
  Long id_ = 0;
};

TEST_F(OtherSchedulesTest, EveryItemSurvivesTheWholeReturnSaveAndReload) {
  CSK_JyuminzeiT resident;
  resident.SetTithing(2);
  resident.SetHaitoToku(Currency(12'000));
  resident.SetHikyojusya(Currency(3'000));
  resident.SetBekkyoName("山田花子");
  resident.SetBekkyoAddress1("東京都千代田区");
  resident.SetBekkyoAddress2("1-2-3");
  resident.SetSenName("山田一郎");
  resident.SetSenKyuyo(Currency(860'000));
  resident.SetHaitoWarigaku(Currency(1'500));
  resident.SetKabuWarigaku(Currency(2'500));
  resident.SetHaitoSinkokuFuyo(1);
  CSK_JigyozeiT business;
  business.SetNo("07");
  business.SetSyotoku(Currency(4'200'000));
  business.SetFudosanSyotoku(Currency(300'000));
  business.SetAoiroSinkoku(Currency(650'000));
  business.SetJyotoSonsitsu(Currency(80'000));
  business.SetKaiHai(2);
  business.SetKaiHaiDate(Date::FromYmd(2021, 10, 1));
  business.SetJimusyo(1);
  CSK_ZeirisiT accountant;
  accountant.SetName("税理 太郎");
  accountant.SetTel("03-1234-5678");
  accountant.SetLaw30(1);
  accountant.SetLaw332(0);
  accountant.SetAddress1("大阪府大阪市");
  accountant.SetAddress2("北区");
  CSK_TekiyoT provisions;
  provisions.SetJyobun("措法41条の2の2");

  CDeclarationT d;
  ASSERT_EQ(d.SaveAllData(), 0);
  ASSERT_EQ(d.SaveAllData(), 0);  // a second save edits the rows
  for (const char* table : kTables) EXPECT_EQ(Rows(table), 1) << table;

  OpenWholeReturn(5);
  EXPECT_EQ(resident.DecID(), id_);
  EXPECT_EQ(resident.Tithing(), 2);
  EXPECT_EQ(resident.HaitoToku(), Currency(12'000));
  EXPECT_EQ(resident.Hikyojusya(), Currency(3'000));
  EXPECT_EQ(resident.BekkyoName(), "山田花子");
  EXPECT_EQ(resident.BekkyoAddress1(), "東京都千代田区");
  EXPECT_EQ(resident.BekkyoAddress2(), "1-2-3");
  EXPECT_EQ(resident.SenName(), "山田一郎");
  EXPECT_EQ(resident.SenKyuyo(), Currency(860'000));
  EXPECT_EQ(resident.HaitoWarigaku(), Currency(1'500));
  EXPECT_EQ(resident.KabuWarigaku(), Currency(2'500));
  EXPECT_EQ(resident.HaitoSinkokuFuyo(), 1);
  EXPECT_EQ(business.No(), "07");
  EXPECT_EQ(business.Syotoku(), Currency(4'200'000));
  EXPECT_EQ(business.FudosanSyotoku(), Currency(300'000));
  EXPECT_EQ(business.AoiroSinkoku(), Currency(650'000));
  EXPECT_EQ(business.JyotoSonsitsu(), Currency(80'000));
  EXPECT_EQ(business.KaiHai(), 2);
  EXPECT_EQ(business.KaiHaiDate(), Date::FromYmd(2021, 10, 1));
  EXPECT_EQ(business.Jimusyo(), 1);
  EXPECT_EQ(accountant.DecID(), id_);
  EXPECT_EQ(accountant.Name(), "税理 太郎");
  EXPECT_EQ(accountant.Tel(), "03-1234-5678");
  EXPECT_EQ(accountant.Law30(), 1);
  EXPECT_EQ(accountant.Law332(), 0);
  EXPECT_EQ(accountant.Address1(), "大阪府大阪市");
  EXPECT_EQ(accountant.Address2(), "北区");
  EXPECT_EQ(provisions.Jyobun(), "措法41条の2の2");

  // The whole-return removal takes every row with it.
  ASSERT_EQ(d.ReMoveAllData(), 0);
  for (const char* table : kTables) EXPECT_EQ(Rows(table), 0) << table;
}

// (The store keeps an empty text as nothing.)
TEST_F(OtherSchedulesTest, ClearThenSaveWritesOneEmptyRowPerReturn) {
  ASSERT_EQ(CSK_JyuminzeiT().Clear(), 0);
  ASSERT_EQ(CSK_JigyozeiT().Clear(), 0);
  ASSERT_EQ(CSK_ZeirisiT().Clear(), 0);
  ASSERT_EQ(CSK_TekiyoT().Clear(), 0);
  for (int save = 0; save < 2; ++save) {
    EXPECT_EQ(CSK_JyuminzeiT().Save(), 0);
    EXPECT_EQ(CSK_JigyozeiT().Save(), 0);
    EXPECT_EQ(CSK_ZeirisiT().Save(), 0);
    EXPECT_EQ(CSK_TekiyoT().Save(), 0);
  }
  for (const char* table : kTables) EXPECT_EQ(Rows(table), 1) << table;
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_JyuminzeiTBL WHERE DecID=? AND Tithing=0 AND HaitoToku=0 AND "
                  "COALESCE(BekkyoName, '')='' AND SenKyuyo=0 AND HaitoSinkokuFuyo=0",
                  {Variant(id_)}),
            1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_JigyozeiTbl WHERE DecID=? AND COALESCE(No, '')='' AND Syotoku=0 AND Kaigai=0 AND "
                  "KaiHai=0",
                  {Variant(id_)}),
            1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_ZeirisiTbl WHERE DecID=? AND COALESCE(Name, '')='' AND Law30=0", {Variant(id_)}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_TekiyoTbl WHERE DecID=? AND COALESCE(Jyobun, '')=''", {Variant(id_)}), 1);
}

// Kaigai has no property: Save writes back what Create read, and 0 after Clear.
TEST_F(OtherSchedulesTest, TheHiddenOverseasItemIsKeptAsRead) {
  db_->Execute("INSERT INTO SK_JigyozeiTbl (DecID, CyohyoID, No, Kaigai, Syotoku) VALUES (?, 0, '1', 55000, 100)",
               {Variant(id_)});
  auto kaigai = [&] { return Count("SELECT Kaigai FROM SK_JigyozeiTbl WHERE DecID=?", {Variant(id_)}); };
  CSK_JigyozeiT business;
  ASSERT_EQ(business.Create(), 1);
  business.SetSyotoku(Currency(200));
  ASSERT_EQ(business.Save(), 0);
  EXPECT_EQ(kaigai(), 55'000);
  EXPECT_EQ(business.Syotoku(), Currency(200));
  ASSERT_EQ(business.Clear(), 0);
  ASSERT_EQ(business.Save(), 0);
  EXPECT_EQ(kaigai(), 0);
  EXPECT_EQ(Rows("SK_JigyozeiTbl"), 1);
}

}  // namespace
}  // namespace rudoru21::test
