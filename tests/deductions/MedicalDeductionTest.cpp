// The medical expense deduction: both regimes' rules, the recomputation on
// every input write, and the form row with its regime mark.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/mIryoKojyoT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

struct RuleCase {
  const char* what;
  Long regime;
  long long paid, reimbursed, totalIncome;
  long long net, five, threshold, deduction;
};

TEST(MedicalRulesTest, BothRegimesFromExpensesReimbursementsAndTotalIncome) {
  const RuleCase cases[] = {
      {"threshold 5 % below 100,000", 1, 300'000, 50'000, 1'500'000, 250'000, 75'000, 75'000, 175'000},
      {"5 % of 1,800,000", 1, 150'000, 0, 1'800'000, 150'000, 90'000, 90'000, 60'000},
      {"threshold capped at 100,000", 1, 150'000, 0, 3'000'000, 150'000, 150'000, 100'000, 50'000},
      {"5 % truncated to the yen", 1, 100'000, 0, 1'999, 100'000, 99, 99, 99'901},
      {"negative total income: no threshold", 1, 100'000, 0, -500'000, 100'000, 0, 0, 100'000},
      {"reimbursements above the expenses", 1, 100'000, 150'000, 1'000'000, 0, 50'000, 50'000, 0},
      {"capped at 2,000,000", 1, 9'000'000, 0, 0, 9'000'000, 0, 0, 2'000'000},
      {"medicines: 12,000 gives nothing", 2, 12'000, 0, 5'000'000, 12'000, 0, 0, 0},
      {"medicines: above 12,000", 2, 50'000, 8'000, 5'000'000, 42'000, 0, 0, 30'000},
      {"medicines: capped at 88,000", 2, 500'000, 0, 0, 500'000, 0, 0, 88'000},
      {"medicines: net capped at 999,999,999", 2, 2'000'000'000, 0, 0, 999'999'999, 0, 0, 88'000},
  };
  for (const RuleCase& c : cases) {
    mIryoKojyoTBL r;
    r.Iryohi = Currency(c.paid);
    r.Hoten = Currency(c.reimbursed);
    r.GokeiSyotoku = Currency(c.totalIncome);
    r.Five = Currency(7);  // regime 2 clears what regime 1 left
    mIryoKojyoT::Calc(r, c.regime);
    EXPECT_EQ(r.Sasihiki, Currency(c.net)) << c.what;
    EXPECT_EQ(r.Five, Currency(c.five)) << c.what;
    EXPECT_EQ(r.Min, Currency(c.threshold)) << c.what;
    EXPECT_EQ(r.IryohiKojyo, Currency(c.deduction)) << c.what;
  }
}

TEST(MedicalRulesTest, AnUnknownRegimeLeavesTheRecordAsItWas) {
  mIryoKojyoTBL r;
  r.Iryohi = Currency(300'000);
  r.Sasihiki = Currency(1);
  r.Five = Currency(2);
  r.Min = Currency(3);
  r.IryohiKojyo = Currency(4);
  mIryoKojyoT::Calc(r, 0);
  EXPECT_EQ(r.Sasihiki, Currency(1));
  EXPECT_EQ(r.Five, Currency(2));
  EXPECT_EQ(r.Min, Currency(3));
  EXPECT_EQ(r.IryohiKojyo, Currency(4));
}

class MedicalScheduleTest : public test::InMemoryReturnTest {
 protected:
  MedicalScheduleTest() : InMemoryReturnTest(7) {}
  void SetUp() override {
    InMemoryReturnTest::SetUp();
    mDeclarationT::Current().IryoKubun = mIryoKojyoT::kRegimeOrdinary;
  }
  CIryoKojyoT medical;
  CSK_SinkokusyoT form;
};

TEST_F(MedicalScheduleTest, EveryInputWriteRecomputesTheDeduction) {
  medical.SetGokeiSyotoku(Currency(1'800'000));
  medical.SetIryohi(Currency(150'000));
  EXPECT_EQ(medical.IryohiKojyo(), Currency(60'000));
  medical.SetHoten(Currency(20'000));
  EXPECT_EQ(medical.IryohiKojyo(), Currency(40'000));
  medical.SetGokeiSyotoku(Currency(3'000'000));
  EXPECT_EQ(medical.Min(), Currency(100'000));
  EXPECT_EQ(medical.IryohiKojyo(), Currency(30'000));
  // The results are plain properties until the next input write.
  medical.SetIryohiKojyo(Currency(5));
  EXPECT_EQ(medical.IryohiKojyo(), Currency(5));
  medical.Calc();
  EXPECT_EQ(medical.IryohiKojyo(), Currency(30'000));
}

TEST_F(MedicalScheduleTest, ReflectWritesTheRowAndTheSpecifiedMedicinesMark) {
  medical.SetIryohi(Currency(150'000));
  medical.Reflect();
  EXPECT_EQ(form.Sinkoku(302), Currency(150'000));
  EXPECT_EQ(form.SinkokuKubun(302), "0");
  EXPECT_EQ(form.SinkokuA(26), Currency(150'000));
  EXPECT_EQ(form.SinkokuA(28), Currency(150'000 + 480'000));  // the form is recomputed

  mDeclarationT::Current().IryoKubun = mIryoKojyoT::kRegimeSpecifiedMedicines;
  medical.Reflect();
  EXPECT_EQ(form.Sinkoku(302), Currency(88'000));
  EXPECT_EQ(form.SinkokuKubun(302), "1");

  medical.SetIryohi(Currency(0));
  medical.Reflect();
  EXPECT_EQ(form.Sinkoku(302), Currency(0));
  EXPECT_EQ(form.SinkokuKubun(302), "0");  // regime 2 without purchases
}

TEST_F(MedicalScheduleTest, AHandEnteredRowKeepsItsAmountAndMarkWhileTheRecordIsRecomputed) {
  form.SetSinkokuAAutoCount(26, 1);
  form.SetSinkokuA(26, Currency(12'345));
  form.SetSinkokuAKubun(26, "x");
  medical.SetIryohi(Currency(150'000));
  medical.SetIryohiKojyo(Currency(0));
  medical.Reflect();
  EXPECT_EQ(medical.IryohiKojyo(), Currency(150'000));
  EXPECT_EQ(form.Sinkoku(302), Currency(12'345));
  EXPECT_EQ(form.SinkokuKubun(302), "x");
}

}  // namespace
}  // namespace rudoru21
