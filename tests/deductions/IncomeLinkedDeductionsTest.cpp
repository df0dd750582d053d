// The deductions that follow the total income: a changed salary reaches each
// of them through the tax computation, and the return's figures are those of
// the outermost run.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "deductions/mIryoKojyoT.h"
#include "income/CSK_BunriSyotokuT.h"
#include "income/CSK_SyotokuT.h"
#include "income/InMemoryReturn.h"
#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

class IncomeLinkedDeductionsTest : public test::InMemoryReturnTest {
 protected:
  IncomeLinkedDeductionsTest() : InMemoryReturnTest(7) {}
  void SetUp() override {
    InMemoryReturnTest::SetUp();
    mDeclarationT::Current().IryoKubun = mIryoKojyoT::kRegimeOrdinary;
  }
  Currency A(Long row) const { return form.SinkokuA(row); }

  CSK_SyotokuT summary;
  CSK_SinkokusyoT form;
};

TEST_F(IncomeLinkedDeductionsTest, EachDeductionFollowsTheSalary) {
  CIryoKojyoT().SetIryohi(Currency(150'000));
  CSK_KinroSyogaiKojyoT().SetKinro(1);
  CSK_KafuKojyoT().SetHitorioya(1);
  CSK_ZatsusonKojyoT().SetKingaku(Currency(1'000'000));

  struct Step {
    long long salary, totalIncome;
    long long casualty, medical, singleParent, workingStudent, totalDeductions;
  };
  const Step steps[] = {
      // salary income = receipts - 550,000 in this band
      {1'300'000, 750'000, 925'000, 112'500, 350'000, 270'000, 2'137'500},
      {1'300'001, 750'001, 925'000, 112'500, 350'000, 0, 1'867'500},
      // 8,000,000 x 90 % - 1,100,000
      {8'000'000, 6'100'000, 390'000, 50'000, 0, 0, 920'000},
      {1'300'000, 750'000, 925'000, 112'500, 350'000, 270'000, 2'137'500},
  };
  for (const Step& s : steps) {
    summary.SetSyunyuA(1, Currency(s.salary));
    mSK_SyotokuT::CalculateAB();
    EXPECT_EQ(A(14), Currency(s.totalIncome)) << s.salary;
    EXPECT_EQ(A(25), Currency(s.casualty)) << s.salary;
    EXPECT_EQ(A(26), Currency(s.medical)) << s.salary;
    EXPECT_EQ(A(19), Currency(s.singleParent)) << s.salary;
    EXPECT_EQ(A(20), Currency(s.workingStudent)) << s.salary;
    EXPECT_EQ(A(28), Currency(s.totalDeductions)) << s.salary;
    EXPECT_EQ(A(29), Currency(std::max(0LL, (s.totalIncome - s.totalDeductions) / 1000 * 1000))) << s.salary;
  }
}

// The medical floor and the donation limit are taken from the total after the
// special deductions of land and building gains (総所得金額等), while the
// total income (合計所得金額) counts the gains before them.
TEST_F(IncomeLinkedDeductionsTest, MedicalFloorAndDonationLimitLeaveTheSpecialDeductionsOut) {
  struct Case {
    long long specialDeduction;
    long long base, medical, donation;
  };
  // Business 1,000,000 and a long-term gain of 5,400,000 before its special deduction.
  const Case cases[] = {
      {0, 6'400'000, 100'000, 998'000},
      {5'000'000, 1'400'000, 130'000, 558'000},  // 200,000 - 70,000; 560,000 - 2,000
  };
  for (const Case& c : cases) {
    SetUp();
    UseFormB(BType::kBunri);
    mSK_SyotokuT::RowB(IncomeKind::kBusiness).KakuSyotoku = Currency(1'000'000);
    form.SetSinkokuBun(layout::ThirdTable::kLongGeneralIncome, Currency(5'400'000 - c.specialDeduction));
    CSK_BunriSyotokuT().SetTokubetsu(1, Currency(c.specialDeduction));
    CIryoKojyoT().SetIryohi(Currency(200'000));
    CSK_KifukinKojyoT().SetIppan(Currency(1'000'000));
    mSK_SyotokuT::CalculateAB();
    EXPECT_EQ(summary.GoukeiSyotoku(), Currency(6'400'000)) << c.specialDeduction;
    EXPECT_EQ(summary.SouSyotokuTou(), Currency(c.base)) << c.specialDeduction;
    EXPECT_EQ(form.Sinkoku(layout::RowId::kMedical), Currency(c.medical)) << c.specialDeduction;
    EXPECT_EQ(form.Sinkoku(layout::RowId::kDonation), Currency(c.donation)) << c.specialDeduction;
  }
}

TEST_F(IncomeLinkedDeductionsTest, MedicalThresholdFromTheReturnsTotalIncome) {
  CIryoKojyoT medical;
  medical.SetIryohi(Currency(150'000));
  summary.SetSyunyuA(4, Currency(1'800'000));  // other miscellaneous income, no expenses
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(medical.GokeiSyotoku(), Currency(1'800'000));
  EXPECT_EQ(medical.Min(), Currency(90'000));
  EXPECT_EQ(A(26), Currency(60'000));

  summary.SetSyunyuA(4, Currency(3'000'000));
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(medical.Min(), Currency(100'000));
  EXPECT_EQ(A(26), Currency(50'000));

  mDeclarationT::Current().IryoKubun = mIryoKojyoT::kRegimeSpecifiedMedicines;
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(26), Currency(88'000));
  EXPECT_EQ(form.SinkokuAKubun(26), "1");
}

}  // namespace
}  // namespace rudoru21
