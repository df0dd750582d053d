#include <gtest/gtest.h>

#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/mSYS.h"
#include "income/CSK_BunriSyotokuT.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_BunriSyotokuT.h"
#include "income/mSK_SyotokuT.h"
#include "income/mSyotokuUtiwakeT.h"
#include "losses/CSK_SonsituT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 12;

class IncomeSummaryOpsTest : public test::InMemoryReturnTest {
 protected:
  IncomeSummaryOpsTest() : InMemoryReturnTest(kDecID) {}
  static void SetThirdRow(Long n, Currency v) { mSK_SinkokusyoT::RowThird(n)->Kingaku = v; }
  static mSyotokuUtiwakeTBL& Total(int position) {
    return mSyotokuUtiwakeT::Data().totals[static_cast<std::size_t>(position - 1)];
  }

  CSK_SyotokuT summary;
};

// ---- Separately taxed totals ----

// The special deductions count in the total income (合計所得金額) but not in
// the total after them (総所得金額等) that the medical floor, the donation
// limit and the casualty loss take.
TEST_F(IncomeSummaryOpsTest, ThirdTableTotalsTakePositiveIncomesAndSpecialDeductionsOnlyInTheTotalIncome) {
  UseFormB(BType::kBunri);
  SetThirdRow(12, 100000);
  SetThirdRow(13, -50000);
  SetThirdRow(14, 200000);
  SetThirdRow(17, 300000);
  SetThirdRow(18, 400000);
  SetThirdRow(40, 100000);
  SetThirdRow(19, 50000);
  SetThirdRow(42, 20000);
  SetThirdRow(20, 10000);
  SetThirdRow(43, 30000);
  SetThirdRow(22, 1000000);
  mSK_SinkokusyoT::RowB(63)->Kingaku = 500000;
  CSK_BunriSyotokuT lines;
  lines.SetTokubetsu(1, 300000);
  lines.SetTokubetsu(2, -50000);
  mSK_SyotokuT::RowB(1).KurikosiKojyo = 200000;
  mSK_SyotokuT::RowB(6).Syunyu = 5000000;
  mZeiSyotoku::CalculateB();
  EXPECT_EQ(summary.BunriGokeiKojyoMae(), Currency(2660000));
  EXPECT_EQ(summary.BunriGokeiSyotoku(), Currency(1930000));
  EXPECT_EQ(summary.KojyoMaeSogo(), Currency(3560000));
  EXPECT_EQ(summary.SyotokuSogo(), Currency(3360000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(6220000));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(5290000));
}

TEST_F(IncomeSummaryOpsTest, EnteredSeparatelyTaxedTotalsStayWhileTheirOptionIsSet) {
  UseFormB(BType::kBunri);
  SetThirdRow(12, 100000);
  summary.SetBunriKojyoInput(1);
  summary.SetBunriInput(1);
  summary.SetBunriGokeiKojyoMae(777);
  summary.SetBunriGokeiSyotoku(555);
  EXPECT_EQ(summary.BunriGokeiKojyoMae(), Currency(777));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(777));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(555));
  summary.SetBunriInput(0);
  EXPECT_EQ(summary.BunriGokeiSyotoku(), Currency(100000));
}

TEST_F(IncomeSummaryOpsTest, WithoutThirdTableTheSeparateTotalsAreZero) {
  UseFormB();
  mSK_SyotokuT::Head().BunriGokeiSyotoku = 5;
  summary.SetSyunyu(6, 5000000);
  EXPECT_EQ(summary.BunriGokeiSyotoku(), Currency(0));
  EXPECT_EQ(summary.BunriGokeiKojyoMae(), Currency(0));
}

// ---- Import from the income breakdown ----

TEST_F(IncomeSummaryOpsTest, ImportTakesKindsWithPositiveReceipts) {
  Total(6).Syunyu = 4200000;
  Total(8).Syunyu = 300000;
  Total(8).Keihi = 100000;
  Total(8).Syumoku = "  原稿料 ";
  Total(8).Jyusyo1 = "東京都";
  summary.SetSyunyuA(4, 100);  // dividends: no total, left as is
  EXPECT_EQ(summary.ImportSyotokuUtiwake(), 0);
  EXPECT_EQ(summary.SyunyuA(1), Currency(4200000));
  EXPECT_EQ(summary.KakuSyotokuA(1), Currency(2920000));
  EXPECT_EQ(summary.SyunyuA(3), Currency(300000));
  EXPECT_EQ(summary.KeihiA(3), Currency(100000));
  EXPECT_EQ(summary.SyumokuA(3), "原稿料 東京都");
  EXPECT_EQ(summary.SyunyuA(4), Currency(100));

  // ImportUtiwake overwrites the form A kinds also without receipts.
  EXPECT_EQ(summary.ImportUtiwake(), 0);
  EXPECT_EQ(summary.SyunyuA(4), Currency(0));
}

TEST_F(IncomeSummaryOpsTest, ImportOnlyCurrencyKeepsTheDescriptions) {
  Total(5).Syunyu = 500000;
  Total(5).Syumoku = "配当";
  summary.SetSyumokuA(4, "手入力");
  EXPECT_EQ(summary.ImportSyotokuUtiwake(true), 0);
  EXPECT_EQ(summary.SyunyuA(4), Currency(500000));
  EXPECT_EQ(summary.SyumokuA(4), "手入力");
}

TEST_F(IncomeSummaryOpsTest, ImportReplacesAnOutOfRangeTotalByZeroAndReportsThree) {
  summary.SetSyunyuA(1, 5000000);
  Total(6).Syunyu = 1000000000;
  EXPECT_EQ(summary.ImportSyotokuUtiwake(), 3);
  EXPECT_EQ(summary.SyunyuA(1), Currency(0));
  Total(6).Syunyu = 999999999;
  EXPECT_EQ(summary.ImportSyotokuUtiwake(), 0);
  EXPECT_EQ(summary.SyunyuA(1), Currency(999999999));
}

TEST_F(IncomeSummaryOpsTest, ImportDescriptionIsCutTo28Bytes) {
  Total(11).Syunyu = 600000;
  Total(11).Syumoku = "一二三四五六七八九十一二三四五六七八九十";
  summary.ImportSyotokuUtiwake();
  EXPECT_EQ(summary.SyumokuA(5), "一二三四五六七八九十一二三四");
}

TEST_F(IncomeSummaryOpsTest, FormBImportTakesBusinessIncomeFromTheExpenseColumn) {
  UseFormB();
  Total(1).Syunyu = 3000000;
  Total(1).Keihi = 1200000;
  Total(9).Syunyu = 800000;
  Total(9).Keihi = 300000;
  Total(9).Syumoku = "土地";
  EXPECT_EQ(summary.ImportSyotokuUtiwake(), 0);
  EXPECT_EQ(summary.Syunyu(1), Currency(3000000));
  EXPECT_EQ(summary.KakuSyotoku(1), Currency(1200000));
  EXPECT_EQ(summary.Keihi(1), Currency(0));
  EXPECT_EQ(summary.Syunyu(9), Currency(800000));
  EXPECT_EQ(summary.Syumoku(9), "土地");
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(1200000));
}

// ---- Messages and checks ----

TEST_F(IncomeSummaryOpsTest, InfomationMessageIsEmptyWhenNothingApplies) {
  EXPECT_EQ(summary.InfomationMessage(), "");
  UseFormB();
  EXPECT_EQ(summary.InfomationMessage(), "");
}

TEST_F(IncomeSummaryOpsTest, InfomationMessagesAreSeparatedByABlankLine) {
  UseFormB();
  summary.SetKyuyoTokutei(1);
  summary.SetFusaiRisi(100000);
  summary.SetKakuSyotoku(3, -500000);
  const std::string text = summary.InfomationMessage();
  EXPECT_EQ(text.find("特定支出の控除の特例"), 0u);
  const std::size_t second = text.find("\r\n\r\n土地等を取得するために要した負債の利子額");
  EXPECT_NE(second, std::string::npos);
  EXPECT_EQ(text.find("収用交換等"), std::string::npos);
}

TEST_F(IncomeSummaryOpsTest, FormAShowsOnlyTheSalaryMessage) {
  summary.SetKyuyoTokutei(1);
  summary.SetSogoTokuKojyoTokurei(1);
  EXPECT_EQ(summary.InfomationMessage(),
            "特定支出の控除の特例を受ける場合は、申告書第二表の「特例適用条文等」に\r\n"
            "「法５７の２」および特定支出の合計額を記載してください。");
}

TEST_F(IncomeSummaryOpsTest, Sa3LineCheckNeedsAllThreeConditions) {
  UseFormB();
  mSK_SyotokuT::RowB(8).TusanMae = -100;
  mSK_SyotokuT::RowB(9).TusanMae = -200;
  mSK_SyotokuT::RowB(10).TusanMae = 50;
  mSK_SyotokuT::RowB(11).TusanMae = 151;
  EXPECT_TRUE(summary.Sa3LineCheck());
  mSK_SyotokuT::RowB(11).TusanMae = 150;
  EXPECT_FALSE(summary.Sa3LineCheck());
  mSK_SyotokuT::RowB(11).TusanMae = 500;
  mSK_SyotokuT::RowB(8).TusanMae = 0;
  EXPECT_FALSE(summary.Sa3LineCheck());
}

TEST_F(IncomeSummaryOpsTest, IsSyunyuExistLooksAtTheFormsReceipts) {
  EXPECT_FALSE(summary.IsSyunyuExist());
  summary.SetSyunyuA(6, 1);
  EXPECT_TRUE(summary.IsSyunyuExist());

  UseFormB();
  summary.SetSyunyu(22, 1);  // position 22 is not among 1..12
  summary.SetSyunyu(6, 0);
  mSK_SyotokuT::RowB(6).Syunyu = 0;
  EXPECT_FALSE(summary.IsSyunyuExist());
  summary.SetSyunyu(12, 5);
  EXPECT_TRUE(summary.IsSyunyuExist());
}

TEST_F(IncomeSummaryOpsTest, IsSyunyuExistReadsThirdTableOrLossSchedule) {
  UseFormB(BType::kBunri);
  EXPECT_FALSE(summary.IsSyunyuExist());
  SetThirdRow(3, 10);
  EXPECT_TRUE(summary.IsSyunyuExist());

  UseFormB(BType::kSonsitu);
  CSK_SonsituT losses;
  losses.SetSyotoku_1(1, 3, Variant(Currency(10)));  // row 1 is not looked at
  losses.SetSyotoku_1(5, 3, Variant("abc"));
  EXPECT_FALSE(summary.IsSyunyuExist());
  losses.SetSyotoku_1(9, 3, Variant("10"));
  EXPECT_TRUE(summary.IsSyunyuExist());
}

// ---- Copies, snapshot, offsets ----

TEST_F(IncomeSummaryOpsTest, CopyBetweenFormsMovesTheEnteredFields) {
  summary.SetSyumokuA(2, "年金");
  summary.SetSyunyuA(2, 2000000);
  summary.SetKeihiA(5, 7);
  summary.CopySyotokuAtoB();
  EXPECT_EQ(summary.Syumoku(7), "年金");
  EXPECT_EQ(summary.Syunyu(7), Currency(2000000));
  EXPECT_EQ(summary.KakuSyotoku(7), summary.KakuSyotokuA(2));
  EXPECT_EQ(summary.Keihi(11), Currency(7));
  mSK_SyotokuT::RowB(22).Syunyu = 99;
  summary.CopySyotokuBtoA();
  EXPECT_EQ(summary.SyunyuA(6), Currency(99));
}

TEST_F(IncomeSummaryOpsTest, CancelProcRestoresTheSnapshot) {
  summary.SetSyunyuA(1, 5000000);
  summary.CloneSet();
  summary.SetSyunyuA(1, 6000000);
  summary.SetFusaiRisi(5);
  summary.CancelProc();
  EXPECT_EQ(summary.SyunyuA(1), Currency(5000000));
  EXPECT_EQ(summary.KakuSyotokuA(1), Currency(3560000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(3560000));
  EXPECT_EQ(summary.FusaiRisi(), Currency(0));
}

TEST_F(IncomeSummaryOpsTest, ClearTusanZeroesTheOffsetResults) {
  UseFormB();
  summary.SetKakuSyotoku(1, 100);
  summary.SetSyunyu(9, 800000);
  summary.SetSyunyu(10, 100000);
  summary.ClearTusan();
  for (Long kind = 1; kind <= 22; ++kind) {
    EXPECT_EQ(summary.JyotoTusan(kind), Currency(0));
    EXPECT_EQ(mSK_SyotokuT::RowB(kind).TusanGo, Currency(0));
  }
}

TEST_F(IncomeSummaryOpsTest, ReportRowsOfCapitalGains) {
  mSyotokuUtiwakeT::Data().jyotoReportCount = 2;
  mSyotokuUtiwakeT::Data().jyotoReport[1].Syunyu = 300;
  mSyotokuUtiwakeT::Data().jyotoReport[1].Keihi = 500;
  mSyotokuUtiwakeT::Data().jyotoReport[2].Syunyu = 900;
  mSyotokuUtiwakeT::Data().jyotoReport[2].Keihi = 100;
  EXPECT_EQ(summary.RptUtiwakeCount(), 2);
  EXPECT_EQ(summary.RptSasihiki(2), Currency(0));
  EXPECT_EQ(summary.RptSasihiki(3), Currency(800));
  EXPECT_EQ(summary.RptSyunyu(4), Currency(0));
  EXPECT_EQ(summary.RptSyurui(1), 0);
  EXPECT_EQ(summary.RptSyumoku(1), "");
}

}  // namespace
}  // namespace rudoru21
