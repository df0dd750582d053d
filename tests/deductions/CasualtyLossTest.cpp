// The casualty loss deduction: the larger of its two formulas, the inputs
// that recompute it, and its form row.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "deductions/mSK_ZatsusonKojyoT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

TEST(CasualtyRulesTest, TheLargerOfTheTwoFormulas) {
  struct Case {
    const char* what;
    long long loss, reimbursed, disaster, totalIncome;
    long long lossFormula, disasterFormula, deduction;
  };
  const Case cases[] = {
      {"net loss less 10 % of the income", 1'000'000, 200'000, 0, 3'000'000, 500'000, 0, 500'000},
      {"disaster-related expenses less 50,000 are larger", 1'000'000, 200'000, 600'000, 3'000'000, 500'000, 550'000,
       550'000},
      {"equal formulas", 1'000'000, 0, 650'000, 4'000'000, 600'000, 600'000, 600'000},
      {"reimbursed above the loss, expenses within 50,000", 100'000, 300'000, 50'000, 1'000'000, 0, 0, 0},
      {"no income: the whole net loss", 400'000, 0, 0, 0, 400'000, 0, 400'000},
      {"negative income: the whole net loss", 400'000, 0, 0, -2'000'000, 400'000, 0, 400'000},
      {"10 % truncated to the yen", 200'000, 0, 0, 1'234'567, 200'000 - 123'456, 0, 76'544},
      {"expenses beyond the net loss count up to it", 300'000, 200'000, 900'000, 5'000'000, 0, 50'000, 50'000},
  };
  for (const Case& c : cases) {
    mZatsusonKojyoTBL r;
    r.Kingaku = Currency(c.loss);
    r.Hoten = Currency(c.reimbursed);
    r.SaigaiKingaku = Currency(c.disaster);
    r.Sosyotoku = Currency(c.totalIncome);
    const mSK_ZatsusonKojyoT::Figures f = mSK_ZatsusonKojyoT::Calc(r);
    EXPECT_EQ(f.lossOverIncome, Currency(c.lossFormula)) << c.what;
    EXPECT_EQ(f.disasterPart, Currency(c.disasterFormula)) << c.what;
    EXPECT_EQ(r.ZatsusonKojyo, Currency(c.deduction)) << c.what;
  }
}

class CasualtyScheduleTest : public test::InMemoryReturnTest {
 protected:
  CasualtyScheduleTest() : InMemoryReturnTest(7) {}
  CSK_ZatsusonKojyoT casualty;
  CSK_SinkokusyoT form;
};

TEST_F(CasualtyScheduleTest, DisasterExpensesAloneDoNotRecompute) {
  casualty.SetSosyotoku(Currency(3'000'000));
  casualty.SetKingaku(Currency(1'000'000));
  casualty.SetHoten(Currency(200'000));
  EXPECT_EQ(casualty.ZatsusonKojyo(), Currency(500'000));
  casualty.SetSaigaiKingaku(Currency(600'000));
  EXPECT_EQ(casualty.ZatsusonKojyo(), Currency(500'000));
  casualty.Calc();
  EXPECT_EQ(casualty.ZatsusonKojyo(), Currency(550'000));
}

TEST_F(CasualtyScheduleTest, ReflectWritesTheRowUnlessItIsEnteredByHand) {
  casualty.SetKingaku(Currency(400'000));
  casualty.Reflect();
  EXPECT_EQ(form.Sinkoku(301), Currency(400'000));
  EXPECT_EQ(form.SinkokuA(25), Currency(400'000));

  form.SetSinkokuAAutoCount(25, 1);
  casualty.SetKingaku(Currency(100'000));
  casualty.Reflect();
  EXPECT_EQ(casualty.ZatsusonKojyo(), Currency(100'000));
  EXPECT_EQ(form.Sinkoku(301), Currency(400'000));
}

TEST_F(CasualtyScheduleTest, CancelProcRestoresTheSnapshot) {
  casualty.SetGenin("台風");
  casualty.SetKingaku(Currency(400'000));
  casualty.CloneSet();
  casualty.SetGenin("盗難");
  casualty.SetKingaku(Currency(1));
  casualty.CancelProc();
  EXPECT_EQ(casualty.Genin(), "台風");
  EXPECT_EQ(casualty.ZatsusonKojyo(), Currency(400'000));
}

}  // namespace
}  // namespace rudoru21
