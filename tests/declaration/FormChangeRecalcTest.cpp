// A change of form carries the figures over and recomputes the return; the
// hand-entered total income reaches the income-linked deductions.
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationFixture.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_SyotokuT.h"

namespace rudoru21::test {
namespace {

using FormChangeRecalcTest = DeclarationFixture;

TEST_F(FormChangeRecalcTest, SalaryFollowsTheReturnFromFormAToFormBAndBack) {
  CDeclarationT d;
  CSK_SyotokuT summary;
  CSK_SinkokusyoT form;
  d.SetB_Type(0);
  summary.SetSyunyuA(1, Currency(5'000'000));
  EXPECT_EQ(d.CalculateAB(), 0);
  ASSERT_EQ(form.SinkokuA(1), Currency(5'000'000));
  ASSERT_EQ(form.SinkokuA(7), Currency(3'560'000));

  d.SetTypeOfB_Type(1);
  d.TypeChgReCalc(0);
  EXPECT_EQ(summary.Syunyu(6), Currency(5'000'000));
  EXPECT_EQ(form.SinkokuB(6), Currency(5'000'000));
  EXPECT_EQ(form.SinkokuB(18), Currency(3'560'000));

  summary.SetSyunyu(6, Currency(6'000'000));
  d.SetTypeOfB_Type(0);
  d.TypeChgReCalc(1);
  EXPECT_EQ(summary.SyunyuA(1), Currency(6'000'000));
  EXPECT_EQ(form.SinkokuA(1), Currency(6'000'000));
  EXPECT_EQ(form.SinkokuA(7), Currency(4'360'000));
}

}  // namespace
}  // namespace rudoru21::test


namespace rudoru21::test {
namespace {

// The hand-entered total income is the deductions' base only on form B with
// MenCheck 1; otherwise they get the summary's total.
TEST(DeductionBaseTest, HandEnteredTotalIncomeOnlyOnFormBWithMenCheck) {
  struct Case {
    Long b_Type, menCheck;
    Currency expected;
  };
  const Case cases[] = {{1, 1, Currency(3'000'000)}, {1, 0, Currency(4'200'000)}, {0, 1, Currency(4'200'000)}};
  for (const Case& c : cases) {
    mSK_SyotokuT::Head().SouSyotokuTou = Currency(4'200'000);
    CDeclarationT d;
    d.SetB_Type(c.b_Type);
    d.SetMenCheck(c.menCheck);
    d.SetMenGokeiSyotoku(Currency(3'000'000));
    EXPECT_EQ(d.MenGokeiSyotoku(), Currency(3'000'000));
    EXPECT_EQ(CIryoKojyoT().GokeiSyotoku(), c.expected) << c.b_Type << " " << c.menCheck;
    EXPECT_EQ(CSK_ZatsusonKojyoT().Sosyotoku(), c.expected);
    EXPECT_EQ(CSK_KifukinKojyoT().Sosyotoku(), c.expected);
    EXPECT_EQ(CSK_SeitoKifukinKojyoT().Sosyotoku(), c.expected);
  }
}

}  // namespace
}  // namespace rudoru21::test
