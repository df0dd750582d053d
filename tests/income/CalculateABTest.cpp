#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "frame/mSYS.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_SyotokuT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 7;

class CalculateABTest : public test::InMemoryReturnTest {
 protected:
  CalculateABTest() : InMemoryReturnTest(kDecID) {}
  Currency A(Long row) const { return form.SinkokuA(row); }
  Currency B(Long row) const { return form.SinkokuB(row); }

  CSK_SyotokuT summary;
  CSK_SinkokusyoT form;
};

TEST_F(CalculateABTest, SalariedTaxpayerOnFormA) {
  summary.SetSyunyuA(1, 5000000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(1), Currency(5000000));
  EXPECT_EQ(A(7), Currency(3560000));
  EXPECT_EQ(A(14), Currency(3560000));
  EXPECT_EQ(A(23), Currency(480000));
  EXPECT_EQ(A(28), Currency(480000));
  EXPECT_EQ(A(29), Currency(3080000));
  EXPECT_EQ(A(30), Currency(210500));
  EXPECT_EQ(A(38), Currency(4420));
  EXPECT_EQ(A(39), Currency(214920));
  EXPECT_EQ(A(42), Currency(214900));
  EXPECT_EQ(form.SinkokuAKubun(1), "0");
}

TEST_F(CalculateABTest, PensionerOver65WithOtherIncomeOnFormA) {
  CKumiaiT().SetBirthDay(Date::FromYmd(1950, 5, 5));
  summary.SetSyunyuA(2, 2000000);
  summary.SetSyunyuA(3, 300000);
  summary.SetKeihiA(3, 100000);
  summary.SetSyunyuA(4, 200000);
  summary.SetSyunyuA(5, 1200000);
  summary.SetKeihiA(5, 100000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(2), Currency(2000000));
  EXPECT_EQ(A(4), Currency(300000));
  EXPECT_EQ(A(5), Currency(200000));
  EXPECT_EQ(A(6), Currency(600000));
  EXPECT_EQ(A(8), Currency(900000));
  EXPECT_EQ(A(10), Currency(200000));
  EXPECT_EQ(A(11), Currency(1100000));
  EXPECT_EQ(A(12), Currency(200000));
  EXPECT_EQ(A(13), Currency(300000));
  EXPECT_EQ(A(14), Currency(1600000));
  EXPECT_EQ(A(44), Currency(700000));
  EXPECT_EQ(A(29), Currency(1120000));
  EXPECT_EQ(A(30), Currency(56000));
  // Dividend credit: 10 % of 200,000.
  EXPECT_EQ(A(31), Currency(20000));
  EXPECT_EQ(A(35), Currency(36000));
  EXPECT_EQ(A(38), Currency(756));
  EXPECT_EQ(A(42), Currency(36700));
}

TEST_F(CalculateABTest, UnderSixtyFivePensionerGetsTheSmallerDeduction) {
  CKumiaiT().SetBirthDay(Date::FromYmd(1957, 1, 2));
  summary.SetSyunyuA(2, 1100000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(8), Currency(500000));
  EXPECT_EQ(A(14), Currency(500000));
  EXPECT_EQ(A(29), Currency(20000));
}

TEST_F(CalculateABTest, FormAWithEveryKind) {
  CKumiaiT().SetBirthDay(Date::FromYmd(1951, 3, 3));
  summary.SetSyunyuA(1, 3000000);
  summary.SetSyunyuA(2, 1500000);
  summary.SetSyunyuA(3, 500000);
  summary.SetKeihiA(3, 200000);
  summary.SetSyunyuA(4, 300000);
  summary.SetSyunyuA(5, 1000000);
  mSK_SyotokuT::CalculateAB();
  // Salary 2,020,000 less the second adjustment of 100,000.
  EXPECT_EQ(A(7), Currency(1920000));
  EXPECT_EQ(form.SinkokuAKubun(1), "2");
  EXPECT_EQ(A(8), Currency(400000));
  EXPECT_EQ(A(11), Currency(700000));
  EXPECT_EQ(A(13), Currency(250000));
  EXPECT_EQ(A(14), Currency(3170000));
  EXPECT_EQ(A(23), Currency(480000));
  EXPECT_EQ(A(29), Currency(2690000));
  EXPECT_EQ(A(30), Currency(171500));
  EXPECT_EQ(A(31), Currency(30000));
  EXPECT_EQ(A(35), Currency(141500));
  EXPECT_EQ(A(38), Currency(2971));
  EXPECT_EQ(A(39), Currency(144471));
  EXPECT_EQ(A(42), Currency(144400));
}

TEST_F(CalculateABTest, FormBBusinessLossOffsetAgainstSalary) {
  UseFormB();
  summary.SetSyunyu(1, 3000000);
  summary.SetKakuSyotoku(1, -1000000);
  summary.SetSyunyu(6, 5000000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(B(1), Currency(3000000));
  EXPECT_EQ(B(6), Currency(5000000));
  EXPECT_EQ(B(13), Currency(-1000000));
  EXPECT_EQ(B(18), Currency(3560000));
  EXPECT_EQ(B(24), Currency(2560000));
  EXPECT_EQ(B(33), Currency(480000));
  EXPECT_EQ(B(39), Currency(2080000));
  EXPECT_EQ(B(40), Currency(110500));
  EXPECT_EQ(B(49), Currency(2320));
  EXPECT_EQ(B(53), Currency(112800));
  EXPECT_EQ(B(55), Currency(112800));
  EXPECT_EQ(form.SinkokuBKubun(6), "0");
}

TEST_F(CalculateABTest, FormBWithBusinessRealEstateCapitalGainsAndTemporaryIncome) {
  UseFormB();
  summary.SetKakuSyotoku(1, 4000000);
  summary.SetKakuSyotoku(3, 1000000);
  summary.SetSyunyu(9, 2000000);
  summary.SetKeihi(9, 1200000);
  summary.SetSyunyu(10, 3000000);
  summary.SetKeihi(10, 2000000);
  summary.SetSyunyu(11, 2000000);
  summary.SetKeihi(11, 500000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(B(10), Currency(300000));
  EXPECT_EQ(B(11), Currency(1000000));
  EXPECT_EQ(B(12), Currency(1000000));
  EXPECT_EQ(B(13), Currency(4000000));
  EXPECT_EQ(B(15), Currency(1000000));
  EXPECT_EQ(B(23), Currency(1300000));
  EXPECT_EQ(B(24), Currency(6300000));
  EXPECT_EQ(B(33), Currency(480000));
  EXPECT_EQ(B(39), Currency(5820000));
  EXPECT_EQ(B(40), Currency(736500));
  EXPECT_EQ(B(49), Currency(15466));
  EXPECT_EQ(B(53), Currency(751900));
  EXPECT_EQ(B(55), Currency(751900));
}

TEST_F(CalculateABTest, YoungDependantGivesTheFirstAdjustmentAndItsCode) {
  UseFormB();
  CSK_FuyoKojyoT().SetBirthDay(3, Date::FromYmd(2005, 4, 1));
  summary.SetSyunyu(6, 9000001);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(B(18), Currency(7000000));
  EXPECT_EQ(form.SinkokuBKubun(6), "1");
  EXPECT_EQ(form.SinkokuAKubun(1), "");
}

TEST_F(CalculateABTest, BothAdjustmentsGiveCodeThree) {
  CSK_FuyoKojyoT().SetSyogaiKbn(1, 2);
  summary.SetSyunyuA(1, 9000001);
  summary.SetSyunyuA(2, 1200000);  // 100,000 at 65 or over
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(7), Currency(6900000));
  EXPECT_EQ(A(8), Currency(100000));
  EXPECT_EQ(form.SinkokuAKubun(1), "3");
}

TEST_F(CalculateABTest, FormBRealEstateLossWithLandDebtInterest) {
  UseFormB();
  summary.SetSyunyu(6, 5000000);
  summary.SetKakuSyotoku(3, -1000000);
  summary.SetFusaiRisi(300000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(B(15), Currency(-700000));
  EXPECT_EQ(B(24), Currency(2860000));
}

TEST_F(CalculateABTest, FormBWithLossScheduleShowsNoComprehensiveFigures) {
  mDeclarationT::Current().B_Type = BType::kFormB | BType::kSonsitu;
  summary.SetSyunyu(6, 5000000);
  summary.SetSyunyu(10, 1000000);
  summary.SetSyunyu(11, 1000000);
  mSK_SyotokuT::CalculateAB();
  for (Long row : {10, 11, 12, 23, 24}) EXPECT_EQ(B(row), Currency(0)) << "B-" << row;
  EXPECT_EQ(B(18), Currency(3560000));
}

TEST_F(CalculateABTest, DependantsRowTakesTheSumOfTheSlotsUnlessFixedByHand) {
  CSK_FuyoKojyoT dependants;
  dependants.SetFuyoKojyo(1, 380000);
  dependants.SetFuyoKojyo(8, 630000);
  summary.SetSyunyuA(1, 5000000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(22), Currency(1010000));
  EXPECT_EQ(A(28), Currency(1490000));
  EXPECT_EQ(A(29), Currency(2070000));

  form.SetSinkokuAAutoCount(22, 1);
  form.SetSinkokuA(22, 5);
  dependants.SetFuyoKojyo(2, 380000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(22), Currency(5));
}

TEST_F(CalculateABTest, IncomeLinkedSchedulesGetTheTotalIncome) {
  summary.SetSyunyuA(1, 5000000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(CIryoKojyoT().GokeiSyotoku(), Currency(3560000));
  EXPECT_EQ(CSK_KifukinKojyoT().Sosyotoku(), Currency(3560000));
}

TEST_F(CalculateABTest, FormBWithHandEnteredTotalKeepsTheSchedulesBase) {
  UseFormB();
  mDeclarationT::Current().MenCheck = 1;
  CIryoKojyoT().SetGokeiSyotoku(123);
  summary.SetSyunyu(6, 5000000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(CIryoKojyoT().GokeiSyotoku(), Currency(123));
}

TEST_F(CalculateABTest, DividendCreditRowIsLeftAsEnteredWhenNotComputed) {
  summary.SetSyunyuA(4, 1000000);
  summary.SetAutoCountHaitoKojyo(0);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(form.SinkokuAAutoCount(31), 1);
  summary.SetAutoCountHaitoKojyo(1);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(form.SinkokuAAutoCount(31), 0);
  EXPECT_EQ(A(31), Currency(100000));  // 10 % of the dividend income
}

}  // namespace
}  // namespace rudoru21
