#include <gtest/gtest.h>

#include "declaration/mDeclarationT.h"
#include "frame/ClassFactory.h"
#include "frame/mSYS.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_SyotokuT.h"
#include "losses/CSK_SonsituT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/CSonekiTsusanT.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 41;

class IncomeSummaryCalcTest : public test::InMemoryReturnTest {
 protected:
  IncomeSummaryCalcTest() : InMemoryReturnTest(kDecID) {}

  CSK_SyotokuT summary;
};

// ---- Form A ----

TEST_F(IncomeSummaryCalcTest, FormASalariedTaxpayer) {
  summary.SetSyunyuA(1, 5000000);
  EXPECT_EQ(summary.KakuSyotokuA(1), Currency(3560000));
  EXPECT_EQ(summary.KeihiA(1), Currency(1440000));
  EXPECT_EQ(summary.SyotokuSogoA(), Currency(3560000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(3560000));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(3560000));
}

TEST_F(IncomeSummaryCalcTest, FormAPensionerWithOtherIncome) {
  // The zero birth date counts as 65 or over.
  summary.SetSyunyuA(2, 2000000);
  summary.SetSyunyuA(3, 300000);
  summary.SetKeihiA(3, 100000);
  summary.SetSyunyuA(4, 200000);
  summary.SetSyunyuA(5, 1200000);
  summary.SetKeihiA(5, 100000);
  // Other income: miscellaneous 200,000 + dividends 200,000 + half of 600,000.
  EXPECT_EQ(mSK_SyotokuT::Head().Rsv5, Currency(700000));
  EXPECT_EQ(summary.KakuSyotokuA(2), Currency(900000));
  EXPECT_EQ(summary.SasihikiA(3), Currency(200000));
  EXPECT_EQ(summary.KakuSyotokuA(3), Currency(1100000));
  EXPECT_EQ(summary.JyotoKojyoA(5), Currency(500000));
  EXPECT_EQ(summary.KakuSyotokuA(5), Currency(600000));
  EXPECT_EQ(summary.TusanGoItijiA(), Currency(300000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(1600000));
}

TEST_F(IncomeSummaryCalcTest, FormASalaryAndPensionTakeTheSecondAdjustment) {
  summary.SetSyunyuA(1, 630000);   // salary income 80,000
  summary.SetSyunyuA(2, 1150000);  // pension income 50,000 at 65
  EXPECT_EQ(summary.KakuSyotokuA(1), Currency(50000));
  EXPECT_EQ(summary.KakuSyotokuA(2), Currency(50000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(100000));
}

TEST_F(IncomeSummaryCalcTest, FormABusinessTypeLossStaysInsideMiscellaneous) {
  summary.SetSyunyuA(6, 100000);
  summary.SetKeihiA(6, 300000);
  summary.SetSyunyuA(3, 150000);
  summary.SetSyunyuA(1, 5000000);
  EXPECT_EQ(summary.KakuSyotokuA(6), Currency(-200000));
  EXPECT_EQ(summary.KakuSyotokuA(3), Currency(0));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(3560000));
}

TEST_F(IncomeSummaryCalcTest, RetirementIncomeEntersTheTotals) {
  summary.SetSyunyuA(1, 5000000);
  summary.SetTaisyoku(1000000);
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(4560000));
}

TEST_F(IncomeSummaryCalcTest, FreshSummaryHasOptionFive) {
  EXPECT_EQ(summary.AutoCountHaitoKojyo(), 1);
  EXPECT_EQ(summary.AutoCountTusan(), 1);
  EXPECT_EQ(summary.SogoTokuKojyoTokurei(), 0);
  EXPECT_EQ(summary.KyuyoTokutei(), 0);
  EXPECT_EQ(summary.BunriInput(), 0);
  summary.SetSogoJyotoSyuPrtNone(1);
  EXPECT_EQ(summary.SogoJyotoSyuPrtNone(), 1);
  summary.SetSogoJyotoSyuPrtNone(2);  // only 1 sets
  EXPECT_EQ(summary.SogoJyotoSyuPrtNone(), 0);
}

TEST_F(IncomeSummaryCalcTest, CalculationClearsPrtLineOver) {
  summary.SetPrtLineOver(1);
  summary.Calc();
  EXPECT_EQ(summary.PrtLineOver(), 0);
}

// ---- Form B ----

TEST_F(IncomeSummaryCalcTest, WritingAnEqualAmountDoesNotRecompute) {
  UseFormB();
  summary.SetSyunyu(6, 5000000);
  EXPECT_EQ(summary.KakuSyotoku(6), Currency(3560000));
  mSK_SyotokuT::RowB(6).KakuSyotoku = 1;
  summary.SetSyunyu(6, 5000000);
  EXPECT_EQ(summary.KakuSyotoku(6), Currency(1));
  summary.SetSyunyu(6, 5000001);
  EXPECT_EQ(summary.KakuSyotoku(6), Currency(3560000));
}

TEST_F(IncomeSummaryCalcTest, FormBBusinessLossOffsetAgainstSalary) {
  UseFormB();
  summary.SetKakuSyotoku(1, -1000000);
  summary.SetSyunyu(6, 5000000);
  EXPECT_EQ(summary.TusanMaeKeijyo(), Currency(2560000));
  EXPECT_EQ(summary.TusanGoKeijyo(), Currency(2560000));
  EXPECT_EQ(summary.KojyoMaeSogo(), Currency(2560000));
  EXPECT_EQ(summary.SyotokuSogo(), Currency(2560000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(2560000));
}

TEST_F(IncomeSummaryCalcTest, FormBCapitalGainsOffsetEachOtherBeforeTheDeduction) {
  UseFormB();
  summary.SetSyunyu(9, 800000);
  summary.SetKeihi(9, 1000000);
  summary.SetSyunyu(10, 700000);
  EXPECT_EQ(summary.JyotoTusan(9), Currency(0));
  EXPECT_EQ(summary.JyotoTusan(10), Currency(500000));
  EXPECT_EQ(summary.JyotoKojyo(9), Currency(0));
  EXPECT_EQ(summary.JyotoKojyo(10), Currency(500000));
  EXPECT_EQ(summary.KakuSyotoku(10), Currency(0));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(0));
}

TEST_F(IncomeSummaryCalcTest, FormBLongTermAndTemporaryAreHalved) {
  UseFormB();
  summary.SetSyunyu(9, 300000);
  summary.SetSyunyu(10, 400000);
  summary.SetSyunyu(11, 1200000);
  summary.SetKeihi(11, 100000);
  EXPECT_EQ(summary.JyotoKojyo(9), Currency(300000));
  EXPECT_EQ(summary.JyotoKojyo(10), Currency(200000));
  EXPECT_EQ(summary.KakuSyotoku(10), Currency(200000));
  EXPECT_EQ(summary.KakuSyotoku(11), Currency(600000));
  EXPECT_EQ(summary.KojyoMae1Bun2(), Currency(400000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(400000));
}

TEST_F(IncomeSummaryCalcTest, FormBOrdinaryLossAbsorbsLongTermGain) {
  UseFormB();
  summary.SetKakuSyotoku(1, -1000000);
  summary.SetSyunyu(10, 1300000);
  EXPECT_EQ(summary.TusanMaeJyotoCyoki(), Currency(800000));
  EXPECT_EQ(summary.TusanGoKeijyo(), Currency(-200000));
  EXPECT_EQ(summary.TusanGoJyotoCyoki(), Currency(0));
  EXPECT_EQ(summary.KojyoMaeSogo(), Currency(-200000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(0));
}

TEST_F(IncomeSummaryCalcTest, FormBCapitalLossOffsetsTemporaryIncomeFirst) {
  UseFormB();
  summary.SetSyunyu(9, 100000);
  summary.SetKeihi(9, 400000);
  summary.SetSyunyu(11, 1100000);
  EXPECT_EQ(summary.TusanMaeItiji(), Currency(600000));
  EXPECT_EQ(mSK_SyotokuT::RowB(9).Tusan1, Currency(0));
  EXPECT_EQ(mSK_SyotokuT::RowB(11).Tusan1, Currency(300000));
  EXPECT_EQ(summary.TusanGoItiji(), Currency(300000));
  EXPECT_EQ(summary.KojyoMae1Bun2(), Currency(150000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(150000));
}

TEST_F(IncomeSummaryCalcTest, FormBLandDebtInterestAddsBackPartOfTheRealEstateLoss) {
  UseFormB();
  summary.SetSyunyu(6, 5000000);
  summary.SetFusaiRisi(300000);
  summary.SetKakuSyotoku(3, -1000000);
  EXPECT_EQ(summary.TusanMaeKeijyo(), Currency(2860000));
  EXPECT_EQ(mZeiSyotoku::FudosanSyotokuFor(), Currency(-700000));
  summary.SetFusaiRisi(1200000);
  EXPECT_EQ(summary.TusanMaeKeijyo(), Currency(3560000));
  EXPECT_EQ(mZeiSyotoku::FudosanSyotokuFor(), Currency(0));
}

TEST_F(IncomeSummaryCalcTest, FormBPensionBandUsesTheOtherIncome) {
  UseFormB();
  summary.SetKakuSyotoku(1, 12000000);
  summary.SetSyunyu(7, 2000000);
  EXPECT_EQ(mSK_SyotokuT::Head().Rsv5, Currency(12000000));
  EXPECT_EQ(summary.KakuSyotoku(7), Currency(1000000));  // band 2 at 65: 2,000,000 - 1,000,000
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(13000000));
}

TEST_F(IncomeSummaryCalcTest, FormBWithoutAutomaticOffsetRunsTheScheduleOnce) {
  UseFormB();
  summary.SetAutoCountTusan(0);
  summary.SetKakuSyotoku(1, -1000000);
  summary.SetSyunyu(10, 1300000);
  EXPECT_EQ(summary.TusanGoKeijyo(), Currency(-200000));
  EXPECT_EQ(summary.TusanGoJyotoCyoki(), Currency(0));
  // The schedule kept the automatic results (its own option is clear).
  EXPECT_EQ(mSonekiTsusanT::Kingaku(1, 9), Currency(-200000));
}

TEST_F(IncomeSummaryCalcTest, FormBWithoutAutomaticOffsetRestoresAManualSchedule) {
  UseFormB();
  CSonekiTsusanT schedule;
  schedule.SetAutoCountTusan(1);
  schedule.SetKingaku9(1, 777);
  summary.SetAutoCountTusan(0);
  summary.SetKakuSyotoku(1, -1000000);
  summary.SetSyunyu(10, 1300000);
  EXPECT_EQ(summary.TusanGoKeijyo(), Currency(-200000));
  EXPECT_EQ(schedule.AutoCountTusan(), 1);
  EXPECT_EQ(schedule.Kingaku9(1), Currency(777));
  EXPECT_EQ(schedule.Kingaku1(8), Currency(0));
}

TEST_F(IncomeSummaryCalcTest, FormBWithLossScheduleTakesTotalsFromTheSchedule) {
  UseFormB(BType::kSonsitu);
  CSK_SonsituT losses;
  losses.SetSoneki_2(8, 4, Variant(Currency(1000000)));
  losses.SetSyotoku_1(0, 7, Variant(Currency(200000)));
  losses.SetSyotoku_1(2, 7, Variant(Currency(-50000)));
  losses.SetKurikosi_4(21, 2, Variant(Currency(900000)));
  summary.SetSyunyu(6, 5000000);
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(1200000));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(900000));
  EXPECT_EQ(summary.BunriGokeiSyotoku(), Currency(0));
  // The first pass ran the automatic offset and the schedule got its rows back.
  EXPECT_EQ(summary.TusanGoKeijyo(), Currency(3560000));
}

TEST_F(IncomeSummaryCalcTest, CalcSonekitusanSubIsThePairwiseOffset) {
  Currency a = 300, b = -500;
  summary.CalcSonekitusanSub(a, b);
  EXPECT_EQ(a, Currency(0));
  EXPECT_EQ(b, Currency(-200));
}

TEST_F(IncomeSummaryCalcTest, OutOfRangeRowsReadZeroAndIgnoreWrites) {
  summary.SetSyunyu(23, 5);
  summary.SetSyunyuA(0, 5);
  EXPECT_EQ(summary.Syunyu(23), Currency(0));
  EXPECT_EQ(summary.SyunyuA(7), Currency(0));
  EXPECT_EQ(summary.Syumoku(-1), "");
}

TEST_F(IncomeSummaryCalcTest, CreatableByRegisteredNameAndReachableLateBound) {
  UseFormB();
  summary.SetSyunyu(6, 5000000);
  std::unique_ptr<AutomationObject> object = CreateObject("RUDORU21.CSK_SyotokuT");
  ASSERT_NE(object->As<CSK_SyotokuT>(), nullptr);
  object->Let("AutoCountTusan", Variant(Long{0}));
  EXPECT_EQ(summary.AutoCountTusan(), 0);
  EXPECT_EQ(object->Invoke("ClearTusan"), 0);
  EXPECT_EQ(object->Invoke("Calc"), 0);
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(3560000));
  EXPECT_NE(CreateObject("RUDORU21.CSonekiTsusanT")->As<CSonekiTsusanT>(), nullptr);
}

}  // namespace
}  // namespace rudoru21
