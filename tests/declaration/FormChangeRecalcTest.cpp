// A change of form carries the figures over and recomputes the return.
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationFixture.h"
#include "income/CSK_SyotokuT.h"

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
