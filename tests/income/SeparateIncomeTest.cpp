// The four schedules of the third table: what the front end enters survives
// the whole-return save and reload, the edit snapshot undoes the income lines,
// their special deductions reach the separately taxed totals, and the
// separately taxed dividends' withholding reaches the withholding row.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationFixture.h"
#include "income/CSK_BunriHaitouT.h"
#include "income/CSK_BunriSyotokuT.h"
#include "income/CSK_BunriTaisyokuT.h"
#include "income/CSK_BunriTekiyoT.h"
#include "income/CSK_SyotokuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::test {
namespace {

constexpr Long kFormBWithThirdTable = 1 | 4;

class SeparateIncomeTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    decID_ = AddReturnRow(5, 2021, false, kFormBWithThirdTable);
    Open();
  }
  void Open() { OpenWholeReturn(5); }
  Long Stored(const std::string& table) {
    return Count("SELECT COUNT(*) FROM " + table + " WHERE DecID=?", {Variant(decID_)});
  }
  Long decID_ = 0;
};

TEST_F(SeparateIncomeTest, EveryEntrySurvivesSaveAndReload) {
  CSK_BunriSyotokuT lines;
  lines.SetSyurui(1, 14);
  lines.SetSyumoku(1, "東京都港区の土地");
  lines.SetKeihi(1, Currency(2'000'000));
  lines.SetSasihikiPrev(1, Currency(8'100'000));
  lines.SetSasihiki(1, Currency(8'000'000));
  lines.SetSasihikiJyoto(1, Currency(7'900'000));
  lines.SetTokubetsu(1, Currency(3'000'000));
  lines.SetSyumoku(6, "六行目");
  lines.SetTokubetsu(7, Currency(1));  // no such slot
  CSK_BunriTekiyoT provisions;
  provisions.SetHou(2, 1);
  provisions.SetJyo1(2, 35);
  provisions.SetJyo2(2, 2);
  provisions.SetJyo3(2, 3);
  provisions.SetKo(2, 1);
  provisions.SetGo(2, 4);
  CSK_BunriTaisyokuT retirement;
  retirement.SetAddress("東京都千代田区");
  retirement.SetKojyo(Currency(8'000'000));
  retirement.SetSyunyuJodan("上段");
  retirement.SetSyunyuGedan(Currency(12'000'000));
  retirement.SetKojyoJodan("控除上段");
  CSK_BunriHaitouT dividends;
  dividends.SetSyumoku(1, "上場株式");
  dividends.SetSyuunyuu(1, Currency(500'000));
  dividends.SetHusai(1, Currency(20'000));
  dividends.SetSasihiki(1, Currency(480'000));
  dividends.SetGensenKabu(1, Currency(75'000));
  dividends.SetGensenHaitou(1, Currency(1'575));
  dividends.SetGensenTotal(1, Currency(76'575));
  ASSERT_EQ(CDeclarationT().SaveAllData(), 0);
  EXPECT_EQ(Stored("SK_BunriSyotokuTBL"), 6);
  EXPECT_EQ(Stored("SK_BunriTekiyoTBL"), 3);
  EXPECT_EQ(Stored("SK_BunriTaisyokuTBL"), 1);
  EXPECT_EQ(Stored("SK_BunriHaitouTBL"), 1);

  const std::size_t logged = EventLog().size();
  Open();
  EXPECT_EQ(EventLog().substr(logged).find("CSK_Bunri"), std::string::npos) << EventLog().substr(logged);
  EXPECT_EQ(lines.Syurui(1), 14);
  EXPECT_EQ(lines.Syumoku(1), "東京都港区の土地");
  EXPECT_EQ(lines.Keihi(1), Currency(2'000'000));
  EXPECT_EQ(lines.SasihikiPrev(1), Currency(8'100'000));
  EXPECT_EQ(lines.Sasihiki(1), Currency(8'000'000));
  EXPECT_EQ(lines.SasihikiJyoto(1), Currency(7'900'000));
  EXPECT_EQ(lines.Tokubetsu(1), Currency(3'000'000));
  EXPECT_EQ(lines.Syumoku(6), "六行目");
  EXPECT_EQ(lines.Tokubetsu(7), Currency(0));
  EXPECT_EQ(provisions.Jyo1(2), 35);
  EXPECT_EQ(provisions.Go(2), 4);
  EXPECT_EQ(provisions.Hou(1), 0);
  EXPECT_EQ(retirement.DecID(), decID_);
  EXPECT_EQ(retirement.Address(), "東京都千代田区");
  EXPECT_EQ(retirement.Kojyo(), Currency(8'000'000));
  EXPECT_EQ(retirement.SyunyuJodan(), "上段");
  EXPECT_EQ(retirement.SyunyuGedan(), Currency(12'000'000));
  EXPECT_EQ(retirement.KojyoJodan(), "控除上段");
  EXPECT_EQ(dividends.Syumoku(1), "上場株式");
  EXPECT_EQ(dividends.Husai(1), Currency(20'000));
  EXPECT_EQ(dividends.GensenTotal(1), Currency(76'575));

  // Clear empties the slots; ReMove deletes the rows.
  EXPECT_EQ(lines.Clear(), 0);
  EXPECT_EQ(lines.Syurui(1), 0);
  EXPECT_EQ(CDeclarationT().ReMoveAllData(), 0);
  for (const char* table : {"SK_BunriSyotokuTBL", "SK_BunriTekiyoTBL", "SK_BunriTaisyokuTBL", "SK_BunriHaitouTBL"}) {
    EXPECT_EQ(Stored(table), 0) << table;
  }
}

TEST_F(SeparateIncomeTest, CancelProcRestoresAllSixLines) {
  CSK_BunriSyotokuT lines;
  for (Long i = 1; i <= 6; ++i) lines.SetKeihi(i, Currency(i * 1000));
  lines.CloneSet();
  for (Long i = 1; i <= 6; ++i) {
    lines.SetKeihi(i, Currency(0));
    lines.SetSyumoku(i, "edited");
  }
  lines.CancelProc();
  for (Long i = 1; i <= 6; ++i) {
    EXPECT_EQ(lines.Keihi(i), Currency(i * 1000)) << i;
    EXPECT_EQ(lines.Syumoku(i), "") << i;
  }
}

TEST_F(SeparateIncomeTest, ExecuteProcCarriesThePositiveSpecialDeductionsIntoTheTotalIncome) {
  CSK_SinkokusyoT form;
  form.SetSinkokuBun(14, Currency(5'000'000));  // long-term land, general
  CSK_BunriSyotokuT lines;
  lines.SetTokubetsu(1, Currency(300'000));
  lines.SetTokubetsu(2, Currency(-50'000));
  lines.SetTokubetsu(3, Currency(700'000));  // only lines 1 and 2 count
  EXPECT_EQ(lines.ExecuteProc(), 0);
  CSK_SyotokuT summary;
  EXPECT_EQ(summary.BunriGokeiKojyoMae(), Currency(5'300'000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(5'300'000));
  // The total after the special deductions leaves them out.
  EXPECT_EQ(summary.BunriGokeiSyotoku(), Currency(5'000'000));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(5'000'000));
  // Long-term tax 15 % of 5,000,000 (no comprehensive income, deductions
  // taken from it first: 4,520,000 after the basic deduction).
  EXPECT_EQ(form.SinkokuBun(33), Currency(678'000));
  EXPECT_EQ(form.SinkokuB(40), form.SinkokuBun(39));
}

TEST_F(SeparateIncomeTest, TheDividendsWithholdingReachesTheWithholdingRow) {
  CSyotokuUtiwakeT breakdown;
  breakdown.ClearRec();
  breakdown.SetrSyuruiID(6);
  breakdown.SetrSyunyu(Currency(1'000));
  breakdown.SetrTax(Currency(500));
  ASSERT_EQ(breakdown.AddRec(), 0);
  CSK_BunriHaitouT dividends;
  dividends.SetGensenTotal(1, Currency(76'575));
  ASSERT_EQ(breakdown.ReFresh(), 0);
  EXPECT_EQ(breakdown.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(CSK_SinkokusyoT().SinkokuB(52), Currency(77'075));
}

}  // namespace
}  // namespace rudoru21::test
