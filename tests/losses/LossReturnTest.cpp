// The fourth table of a loss return from the income summary: the net loss of
// the year on the first table and carried forward, the carried losses
// deducted in their statutory order, and the return brought back when it is
// no longer a loss return.
#include <gtest/gtest.h>

#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "income/CSK_SyotokuT.h"
#include "income/InMemoryReturn.h"
#include "losses/CSK_SonsituT.h"
#include "losses/LossReturn.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

class LossReturnTest : public test::InMemoryReturnTest {
 protected:
  LossReturnTest() : InMemoryReturnTest(7) {}
  void SetUp() override {
    InMemoryReturnTest::SetUp();
    UseFormB(BType::kSonsitu | BType::kBlue);
  }
  // The income summary's figures, computed, then the fourth table.
  void Compute() {
    CDeclarationT().CalculateAB();
    losses::ComputeLossReturn();
  }
  void Withholding(std::int64_t yen) {
    form.SetSinkokuBAutoCount(52, 1);
    form.SetSinkokuB(52, Currency(yen));
  }
  void Carried(Long row, std::int64_t yen) { schedule.SetKurikosi_4(row, 0, Variant(Currency(yen))); }
  Currency Deducted(Long row) const { return schedule.Kurikosi_4(row, 1).ToCurrency(); }
  Currency CarriedOn(Long row) const { return schedule.Kurikosi_4(row, 2).ToCurrency(); }
  Currency B(Long line) const { return form.SinkokuB(line); }

  CSK_SyotokuT summary;
  CSK_SinkokusyoT form;
  CSK_SonsituT schedule;
};

TEST_F(LossReturnTest, BusinessLossBeyondTheSalaryIsCarriedAndTheWithholdingRefunded) {
  summary.SetKakuSyotoku(1, Currency(-2'000'000));
  summary.SetSyunyu(6, Currency(1'550'000));  // salary income 1,000,000
  Withholding(45'000);
  Compute();

  EXPECT_EQ(B(18), Currency(1'000'000));
  EXPECT_EQ(B(24), Currency(-1'000'000)) << "所得金額合計: the net loss";
  EXPECT_EQ(B(39), Currency(0));
  EXPECT_EQ(B(40), Currency(0));
  EXPECT_EQ(B(50), Currency(0));
  EXPECT_EQ(B(55), Currency(0));
  EXPECT_EQ(B(56), Currency(45'000));
  EXPECT_EQ(B(63), Currency(0));
  EXPECT_EQ(schedule.Soneki_2(0, 0).ToCurrency(), Currency(-1'000'000)) << "経常所得 before the offset";
  EXPECT_EQ(schedule.Soneki_2(8, 4).ToCurrency(), Currency(-1'000'000));
  EXPECT_EQ(schedule.Yoku_3_Aoiro(), Currency(1'000'000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(0));
  const losses::LossReturnFigures f = losses::FiguresOfLossReturn();
  EXPECT_EQ(f.incomeAfterOffset, Currency(-1'000'000));
  EXPECT_EQ(f.lossCarriedForward, Currency(1'000'000));
}

TEST_F(LossReturnTest, AWhiteReturnCarriesNoOrdinaryNetLoss) {
  UseFormB(BType::kSonsitu);
  summary.SetKakuSyotoku(1, Currency(-500'000));
  Compute();
  EXPECT_EQ(B(24), Currency(-500'000));
  EXPECT_EQ(schedule.Yoku_3_Aoiro(), Currency(0));
}

TEST_F(LossReturnTest, ALossCarriedFromLastYearIsDeductedBeforeTheDeductions) {
  summary.SetKakuSyotoku(1, Currency(3'000'000));
  Carried(14, 1'000'000);  // 2020, blue-return loss
  Compute();

  EXPECT_EQ(B(24), Currency(2'000'000));
  EXPECT_EQ(B(63), Currency(1'000'000)) << "本年分で差引く繰越損失額";
  EXPECT_EQ(B(33), Currency(480'000)) << "the basic deduction follows the income before the carried loss";
  EXPECT_EQ(B(39), Currency(1'520'000));
  EXPECT_EQ(B(40), Currency(76'000));
  EXPECT_EQ(Deducted(14), Currency(1'000'000));
  EXPECT_EQ(CarriedOn(14), Currency(0));
  EXPECT_EQ(schedule.Kurikosi_4(21, 2).ToCurrency(), Currency(2'000'000));
  EXPECT_EQ(summary.GoukeiSyotoku(), Currency(3'000'000));
  EXPECT_EQ(summary.SouSyotokuTou(), Currency(2'000'000));
  EXPECT_EQ(summary.KurikosiKojyoSogo(), Currency(1'000'000));
}

TEST_F(LossReturnTest, NetLossesOldestFirstThenResidentialThenMiscellaneousAndTheOldestYearEnds) {
  summary.SetKakuSyotoku(1, Currency(1'200'000));
  Carried(0, 500'000);   // 2018 blue
  Carried(5, 200'000);   // 2018 residential transfer loss
  Carried(7, 800'000);   // 2019 blue
  Carried(20, 300'000);  // 2020 miscellaneous (casualty) loss
  Compute();

  EXPECT_EQ(Deducted(0), Currency(500'000));
  EXPECT_EQ(Deducted(7), Currency(700'000));
  EXPECT_EQ(Deducted(5), Currency(0));
  EXPECT_EQ(Deducted(20), Currency(0));
  EXPECT_EQ(CarriedOn(0), Currency(0));
  EXPECT_EQ(CarriedOn(5), Currency(0)) << "2018 losses are in their last year";
  EXPECT_EQ(CarriedOn(7), Currency(100'000));
  EXPECT_EQ(CarriedOn(20), Currency(300'000));
  EXPECT_EQ(B(24), Currency(0));
  EXPECT_EQ(B(63), Currency(1'200'000));
}

TEST_F(LossReturnTest, TheResidentialLossWaitsInAYearOfTotalIncomeAbove30Million) {
  summary.SetKakuSyotoku(1, Currency(31'000'000));
  Carried(19, 1'000'000);  // 2020 residential transfer loss
  Carried(20, 400'000);    // 2020 miscellaneous loss
  Compute();
  EXPECT_EQ(Deducted(19), Currency(0));
  EXPECT_EQ(CarriedOn(19), Currency(1'000'000));
  EXPECT_EQ(Deducted(20), Currency(400'000));
  EXPECT_EQ(B(24), Currency(30'600'000));
}

TEST_F(LossReturnTest, CapitalGainsEnterTheOffsetOnTheFourthTable) {
  summary.SetKakuSyotoku(1, Currency(-2'000'000));
  summary.SetSyunyu(10, Currency(1'500'000));  // long-term gain
  Compute();
  EXPECT_EQ(schedule.Syotoku_1(3, 3).ToCurrency(), Currency(1'500'000));
  EXPECT_EQ(schedule.Syotoku_1(3, 6).ToCurrency(), Currency(500'000)) << "special deduction";
  EXPECT_EQ(schedule.Syotoku_1(3, 7).ToCurrency(), Currency(1'000'000));
  EXPECT_EQ(schedule.Soneki_2(3, 0).ToCurrency(), Currency(1'000'000));
  EXPECT_EQ(schedule.Soneki_2(3, 4).ToCurrency(), Currency(0));
  EXPECT_EQ(schedule.Soneki_2(0, 4).ToCurrency(), Currency(-1'000'000));
  EXPECT_EQ(B(24), Currency(-1'000'000));
  EXPECT_EQ(B(11), Currency(0)) << "the capital gains are shown on the fourth table";
}

TEST_F(LossReturnTest, NothingHappensOnAReturnWithoutTheFourthTable) {
  UseFormB();
  summary.SetKakuSyotoku(1, Currency(3'000'000));
  Carried(14, 1'000'000);
  Compute();
  EXPECT_EQ(B(24), Currency(3'000'000));
  EXPECT_EQ(Deducted(14), Currency(0));
}

TEST_F(LossReturnTest, ClearingGivesTheReturnItsIncomeBackWhenItIsNoLongerALossReturn) {
  summary.SetKakuSyotoku(1, Currency(3'000'000));
  Carried(14, 1'000'000);
  Compute();
  ASSERT_EQ(B(24), Currency(2'000'000));
  UseFormB();
  losses::ClearLossReturn();
  EXPECT_EQ(summary.KurikosiKojyoSogo(), Currency(0));
  EXPECT_EQ(B(24), Currency(3'000'000));
  EXPECT_EQ(B(63), Currency(0));
  EXPECT_EQ(schedule.Kurikosi_4(14, 0).ToCurrency(), Currency(0));
}

}  // namespace
}  // namespace rudoru21
