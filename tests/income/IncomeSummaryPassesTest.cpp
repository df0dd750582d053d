// The two passes of the income computation (pensions at 0, then the pension
// income), the offset modes, and the rows the summary shows on the return.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "frame/mSYS.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/CSonekiTsusanT.h"
#include "taxcalc/CZei.h"
#include "InMemoryReturn.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 12;

// A fresh return; the taxpayer's zero birth date counts as 65 or over.
class IncomeSummaryPassesTest : public test::InMemoryReturnTest {
 protected:
  IncomeSummaryPassesTest() : InMemoryReturnTest(kDecID) {}
  Currency B(Long row) const { return form.SinkokuB(row); }

  CSK_SyotokuT summary;
  CSK_SinkokusyoT form;
};

// Salary 630,000 gives 80,000, pension 1,150,000 at 65 gives 50,000; the
// second adjustment leaves salary income 50,000. Whatever the offset mode, the
// ordinary income after the offset holds both incomes after the adjustment.
struct OffsetMode {
  const char* name;
  Long autoCountTusan;
  Long extraBits;
};

class PensionInEveryOffsetModeTest : public IncomeSummaryPassesTest,
                                     public ::testing::WithParamInterface<OffsetMode> {};

TEST_P(PensionInEveryOffsetModeTest, OrdinaryIncomeAfterTheOffsetHoldsThePensionIncome) {
  UseFormB(GetParam().extraBits);
  summary.SetAutoCountTusan(GetParam().autoCountTusan);
  summary.SetSyunyu(6, 630000);
  summary.SetSyunyu(7, 1150000);
  EXPECT_EQ(summary.KakuSyotoku(6), Currency(50000));
  EXPECT_EQ(summary.KakuSyotoku(7), Currency(50000));
  EXPECT_EQ(summary.TusanMaeKeijyo(), Currency(100000));
  EXPECT_EQ(summary.TusanGoKeijyo(), Currency(100000));
  EXPECT_EQ(summary.SyotokuSogo(), Currency(100000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(100000));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(100000));
}

INSTANTIATE_TEST_SUITE_P(Modes, PensionInEveryOffsetModeTest,
                         ::testing::Values(OffsetMode{"Automatic", 1, 0}, OffsetMode{"ThroughTheSchedule", 0, 0},
                                           OffsetMode{"WithThirdTable", 1, BType::kBunri}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncomeSummaryPassesTest, ManualOffsetModeKeepsAManualScheduleAfterBothPasses) {
  UseFormB();
  CSonekiTsusanT schedule;
  schedule.SetAutoCountTusan(1);
  schedule.SetKingaku9(1, 777);
  summary.SetAutoCountTusan(0);
  summary.SetSyunyu(7, 2000000);  // 900,000 at 65
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(900000));
  EXPECT_EQ(schedule.AutoCountTusan(), 1);
  EXPECT_EQ(schedule.Kingaku9(1), Currency(777));
}

// The pension band is chosen by the other income of the first pass, with
// long-term gains after their special deduction and halved.
struct BandCase {
  long business;
  long pensionIncome;
  long total;
};

class PensionBandFromFirstPassTest : public IncomeSummaryPassesTest,
                                     public ::testing::WithParamInterface<BandCase> {};

TEST_P(PensionBandFromFirstPassTest, FormB) {
  UseFormB();
  summary.SetKakuSyotoku(1, GetParam().business);
  summary.SetSyunyu(10, 3000000);  // (3,000,000 - 500,000) / 2 = 1,250,000
  summary.SetSyunyu(7, 2000000);
  EXPECT_EQ(mSK_SyotokuT::Head().Rsv5, Currency(GetParam().business + 1250000));
  EXPECT_EQ(summary.KakuSyotoku(7), Currency(GetParam().pensionIncome));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(TenMillionEdge, PensionBandFromFirstPassTest,
                         ::testing::Values(BandCase{8750000, 900000, 10900000},  // other income 10,000,000
                                           BandCase{8750001, 1000000, 11000001}));

TEST_F(IncomeSummaryPassesTest, FormAPensionBandCountsHalfTheTemporaryIncome) {
  // Salary 11,450,000 gives 9,500,000; temporary (1,500,000 - 500,000) / 2.
  summary.SetSyunyuA(5, 1500000);
  summary.SetSyunyuA(2, 2000000);
  summary.SetSyunyuA(1, 11450000);
  EXPECT_EQ(mSK_SyotokuT::Head().Rsv5, Currency(10000000));
  EXPECT_EQ(summary.KakuSyotokuA(2), Currency(900000));
  EXPECT_EQ(summary.KakuSyotokuA(1), Currency(9400000));  // second adjustment 100,000
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(10800000));

  summary.SetSyunyuA(1, 11450001);
  EXPECT_EQ(summary.KakuSyotokuA(2), Currency(1000000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(10900001));
}

struct TemporaryCase {
  long receipts;
  long income;
  long half;
};

class FormATemporaryTest : public IncomeSummaryPassesTest, public ::testing::WithParamInterface<TemporaryCase> {};

TEST_P(FormATemporaryTest, SpecialDeductionThenHalfTruncated) {
  summary.SetSyunyuA(5, GetParam().receipts);
  EXPECT_EQ(summary.KakuSyotokuA(5), Currency(GetParam().income));
  EXPECT_EQ(summary.TusanGoItijiA(), Currency(GetParam().half));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(GetParam().half));
}

INSTANTIATE_TEST_SUITE_P(Edges, FormATemporaryTest,
                         ::testing::Values(TemporaryCase{500000, 0, 0}, TemporaryCase{500001, 1, 0},
                                           TemporaryCase{500003, 3, 1}));

TEST_F(IncomeSummaryPassesTest, EnteredCapitalGainsDeductionIsUsedAsEntered) {
  UseFormB();
  summary.SetSogoTokuKojyoTokurei(1);
  summary.SetSyunyu(9, 300000);
  summary.SetJyotoKojyo(9, 100000);
  EXPECT_EQ(summary.JyotoKojyo(9), Currency(100000));
  EXPECT_EQ(summary.KakuSyotoku(9), Currency(200000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(200000));
}

TEST_F(IncomeSummaryPassesTest, ShortTermLossIsShownBeforeTheOffsetWithOrdinaryIncome) {
  UseFormB();
  summary.SetSyunyu(6, 5000000);
  summary.SetSyunyu(9, 100000);
  summary.SetKeihi(9, 400000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(B(10), Currency(-300000));
  EXPECT_EQ(B(11), Currency(0));
  EXPECT_EQ(B(23), Currency(-300000));
  EXPECT_EQ(B(24), Currency(3260000));
}

TEST_F(IncomeSummaryPassesTest, TemporaryReceiptsLeftBlankWhenTheyNeedThreeLines) {
  UseFormB();
  summary.SetKakuSyotoku(1, -100000);
  summary.SetSyunyu(9, 100000);
  summary.SetKeihi(9, 400000);
  summary.SetSyunyu(11, 1100000);  // 600,000 after the special deduction
  mSK_SyotokuT::CalculateAB();
  // 600,000 - 300,000 capital loss - 100,000 ordinary loss.
  EXPECT_EQ(summary.TusanGoItiji(), Currency(200000));
  EXPECT_TRUE(summary.Sa3LineCheck());
  EXPECT_EQ(B(12), Currency(0));
  EXPECT_EQ(B(23), Currency(100000));
  EXPECT_EQ(B(24), Currency(100000));
}

}  // namespace
}  // namespace rudoru21
