// The working-student, disability, widow and single-parent deductions: their
// rules, the family they read, and the two form rows.
#include <gtest/gtest.h>

#include <vector>

#include "declaration/CSK_SinkokusyoT.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "deductions/mSK_KafuKojyoT.h"
#include "deductions/mSK_KinroSyogaiKojyoT.h"
#include "declaration/IncomeKind.h"
#include "income/InMemoryReturn.h"
#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"
#include "taxpayers/CKumiaiT.h"

namespace rudoru21 {
namespace {

TEST(DisabilityRulesTest, TaxpayerSpouseAndEveryDependantAreCounted) {
  struct Case {
    const char* what;
    Long taxpayer, spouse;
    std::vector<Long> dependants;
    long long deduction;
  };
  const Case cases[] = {
      {"specially disabled taxpayer, spouse living together, two disabled dependants", 2, 3, {1, 1, 0, 0}, 1'690'000},
      {"the taxpayer's own class 3 adds nothing", 3, 0, {}, 0},
      {"disabled taxpayer", 1, 0, {}, 270'000},
      {"each dependant class", 0, 0, {1, 2, 3, 0, 0, 0, 0, 3}, 270'000 + 400'000 + 750'000 + 750'000},
      {"unknown classes count as not disabled", 4, -1, {9}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mSK_KinroSyogaiKojyoT::DisabilityDeduction(c.taxpayer, c.spouse, c.dependants), Currency(c.deduction))
        << c.what;
  }
}

// A student whose whole income is a salary (or a loss of a business).
mSK_KinroSyogaiKojyoT::StudentIncome FromOwnWork(long long total) {
  return {Currency(total), true, Currency(total)};
}

TEST(WorkingStudentRulesTest, TotalIncomeUpTo750000) {
  struct Case {
    Long kinro;
    long long totalIncome;
    Long incomeMet;
    long long deduction;
  };
  const Case cases[] = {{1, 750'000, 1, 270'000}, {1, 750'001, 0, 0}, {0, 500'000, 1, 0}, {1, -10, 1, 270'000}};
  for (const Case& c : cases) {
    mKinroSyogaiKojyoTBL r;
    r.Kinro = c.kinro;
    mSK_KinroSyogaiKojyoT::Calc(r, FromOwnWork(c.totalIncome), 1, 0, {});
    EXPECT_EQ(r.SyotokuKinro, c.incomeMet) << c.totalIncome;
    EXPECT_EQ(r.KinroKojyo, Currency(c.deduction)) << c.totalIncome;
    EXPECT_EQ(r.KinroSyogaiKojyo, Currency(c.deduction + 270'000)) << c.totalIncome;
  }
}

// Besides the total of 750,000, the student needs income from the student's
// own work and at most 100,000 of the total from anything else.
TEST(WorkingStudentRulesTest, OwnWorkIncomeAndAtMost100000OfOtherIncome) {
  struct Case {
    const char* what;
    long long total;
    bool ownWorkEntered;
    long long ownWork;
    bool met;
  };
  const Case cases[] = {
      {"no income at all", 0, false, 0, false},
      {"dividends only", 200'000, false, 0, false},
      {"salary receipts below the deduction: income 0 from own work", 0, true, 0, true},
      {"salary 450,000 and half a temporary income of 150,000", 600'000, true, 450'000, false},
      {"other income exactly 100,000", 550'000, true, 450'000, true},
      {"other income 100,001", 550'001, true, 450'000, false},
      {"own work 750,000, nothing else", 750'000, true, 750'000, true},
      {"own work above the total limit", 750'001, true, 750'001, false},
      {"a business loss leaves the total to the dividends: 50,000", 50'000, true, -200'000, true},
      {"a business loss beside dividends of 150,000 net", 150'000, true, -200'000, false},
  };
  for (const Case& c : cases) {
    const mSK_KinroSyogaiKojyoT::StudentIncome income{Currency(c.total), c.ownWorkEntered, Currency(c.ownWork)};
    EXPECT_EQ(mSK_KinroSyogaiKojyoT::MeetsStudentIncomeConditions(income), c.met) << c.what;
    mKinroSyogaiKojyoTBL r;
    r.Kinro = 1;
    mSK_KinroSyogaiKojyoT::Calc(r, income, 0, 0, {});
    EXPECT_EQ(r.SyotokuKinro, c.met ? 1 : 0) << c.what;
    EXPECT_EQ(r.KinroKojyo, Currency(c.met ? 270'000 : 0)) << c.what;
  }
}

TEST(WidowSingleParentRulesTest, WidowThenSingleParentWithinTheIncomeLimit) {
  struct Case {
    const char* what;
    Long kafu, kafuUti, hitorioya, sex;
    long long totalIncome;
    long long deduction;
    Long incomeMet;
  };
  const Case cases[] = {
      {"widow", 1, 1, 0, 1, 5'000'000, 270'000, 1},
      {"widow who is not a woman", 1, 1, 0, 0, 5'000'000, 0, 1},
      {"widow without a category", 1, 0, 0, 1, 5'000'000, 0, 1},
      {"widow above the limit", 1, 1, 0, 1, 5'000'001, 0, 0},
      {"single parent", 0, 0, 1, 0, 5'000'000, 350'000, 1},
      {"single parent above the limit", 0, 0, 1, 1, 5'000'001, 0, 0},
      {"both claimed: only the widow branch", 1, 1, 1, 0, 1'000'000, 0, 1},
      {"both claimed by a woman", 1, 1, 1, 1, 1'000'000, 270'000, 1},
  };
  for (const Case& c : cases) {
    mKafuKojyoTBL r;
    r.Kafu = c.kafu;
    r.KafuUti = c.kafuUti;
    r.Hitorioya = c.hitorioya;
    mSK_KafuKojyoT::Calc(r, Currency(c.totalIncome), c.sex, false);
    EXPECT_EQ(r.KafuKojyo, Currency(c.deduction)) << c.what;
    EXPECT_EQ(r.SyotokuKafu, c.incomeMet) << c.what;
  }
}

class PersonalStatusTest : public test::InMemoryReturnTest {
 protected:
  PersonalStatusTest() : InMemoryReturnTest(7) {}
  static void SetTotalIncome(long long yen) { mSK_SyotokuT::Head().GoukeiSyotoku = Currency(yen); }
  // A form A salary whose income is the whole total income.
  static void SetSalaryIncome(long long yen) {
    mSK_SyotokuT::RowA(IncomeKind::kSalary).Syunyu = Currency(yen);
    mSK_SyotokuT::RowA(IncomeKind::kSalary).KakuSyotoku = Currency(yen);
    SetTotalIncome(yen);
  }
  CSK_SinkokusyoT form;
  CSK_KinroSyogaiKojyoT student;
  CSK_KafuKojyoT widow;
};

TEST_F(PersonalStatusTest, ReMakeReadsTheFamilyAndWritesTheWorkingStudentDisabilityRow) {
  CKumiaiT().SetSyogaiKbn(2);
  CSK_HaigusyaKojyoT().SetSyogaiKbn(3);
  CSK_FuyoKojyoT dependants;
  dependants.SetSyogaiKbn(1, 1);
  dependants.SetSyogaiKbn(8, 1);
  student.SetKinro(1);
  SetSalaryIncome(750'000);
  student.ReMake();
  EXPECT_EQ(student.SyogaiKojyo(), Currency(1'690'000));
  EXPECT_EQ(student.KinroKojyo(), Currency(270'000));
  EXPECT_EQ(form.Sinkoku(309), Currency(1'960'000));

  SetSalaryIncome(750'001);
  student.ReMake();
  EXPECT_EQ(student.SyotokuKinro(), 0);
  EXPECT_EQ(form.Sinkoku(309), Currency(1'690'000));
}

// ReMake reads the part of the total from the student's own work off the
// income summary: salary and business-type miscellaneous income on form A,
// business and agriculture on form B, and retirement income.
TEST_F(PersonalStatusTest, ReMakeTellsTheStudentsOwnWorkFromOtherIncome) {
  struct Case {
    const char* what;
    bool formB;
    Long kind;
    long long receipts, income;
    long long retirement;
    long long total;
    long long deduction;
  };
  const Case cases[] = {
      {"form A salary 450,000 beside 150,000 of other income", false, IncomeKind::kSalary, 1'000'000, 450'000, 0,
       600'000, 0},
      {"form A salary 450,000 beside 100,000 of other income", false, IncomeKind::kSalary, 1'000'000, 450'000, 0,
       550'000, 270'000},
      {"form A business-type miscellaneous income", false, IncomeKind::kBusinessMiscellaneous, 600'000, 600'000, 0,
       600'000, 270'000},
      {"form A other miscellaneous income is no own work", false, IncomeKind::kOtherMiscellaneous, 600'000, 600'000,
       0, 600'000, 0},
      {"form A dividends only", false, IncomeKind::kDividends, 200'000, 200'000, 0, 200'000, 0},
      {"form B business income", true, IncomeKind::kBusiness, 0, 700'000, 0, 700'000, 270'000},
      {"form B agriculture income beside 100,001 of rent", true, IncomeKind::kAgriculture, 0, 500'000, 0, 600'001, 0},
      {"form B real estate is no own work", true, IncomeKind::kRealEstate, 0, 700'000, 0, 700'000, 0},
      {"retirement income is own work", false, IncomeKind::kDividends, 0, 0, 700'000, 700'000, 270'000},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.formB) UseFormB();
    mSyotokuTBL& row = c.formB ? mSK_SyotokuT::RowB(c.kind) : mSK_SyotokuT::RowA(c.kind);
    row.Syunyu = Currency(c.receipts);
    row.KakuSyotoku = Currency(c.income);
    mSK_SyotokuT::Head().Taisyoku = Currency(c.retirement);
    SetTotalIncome(c.total);
    student.SetKinro(1);
    student.ReMake();
    EXPECT_EQ(student.KinroKojyo(), Currency(c.deduction)) << c.what;
    EXPECT_EQ(form.Sinkoku(309), Currency(c.deduction)) << c.what;
  }
}

TEST_F(PersonalStatusTest, AHandEnteredWorkingStudentRowStopsReMakeAltogether) {
  student.SetKinro(1);
  student.SetSyotokuKinro(5);
  form.SetSinkokuAAutoCount(20, 1);
  form.SetSinkokuA(20, Currency(1));
  student.ReMake();
  EXPECT_EQ(student.SyotokuKinro(), 5);
  EXPECT_EQ(student.KinroKojyo(), Currency(0));
  EXPECT_EQ(form.Sinkoku(309), Currency(1));
}

TEST_F(PersonalStatusTest, WritingAnInputRecomputesAndReMakeWritesTheRowWithItsMark) {
  CKumiaiT().SetSex(mSK_KafuKojyoT::kFemale);
  SetTotalIncome(5'000'000);
  widow.SetKafuUti(1);
  widow.SetKafu(1);
  EXPECT_EQ(widow.KafuKojyo(), Currency(270'000));
  EXPECT_TRUE(widow.IsKojyoExist());
  widow.ReMake();
  EXPECT_EQ(form.Sinkoku(308), Currency(270'000));
  EXPECT_EQ(form.SinkokuKubun(308), "0");

  widow.SetKafu(0);
  widow.SetHitorioya(1);
  EXPECT_FALSE(widow.IsKojyoFlg());
  widow.ReMake();
  EXPECT_EQ(form.Sinkoku(308), Currency(350'000));
  EXPECT_EQ(form.SinkokuKubun(308), "1");

  SetTotalIncome(5'000'001);
  widow.ReMake();
  EXPECT_EQ(form.Sinkoku(308), Currency(0));
  EXPECT_EQ(form.SinkokuKubun(308), "0");
}

TEST_F(PersonalStatusTest, OnlyAutoCount1MarksTheWidowRowAsEnteredByHand) {
  SetTotalIncome(6'000'000);
  form.SetSinkokuAAutoCount(19, 1);
  form.SetSinkokuA(19, Currency(9));
  widow.SetSyotokuKafu(1);  // kept: the row is entered by hand
  widow.SetHitorioya(1);
  EXPECT_EQ(widow.SyotokuKafu(), 1);
  EXPECT_EQ(widow.KafuKojyo(), Currency(350'000));
  widow.ReMake();
  EXPECT_EQ(form.Sinkoku(308), Currency(9));

  form.SetSinkokuAAutoCount(19, 2);
  widow.SetSyotokuKafu(1);  // replaced from the income
  EXPECT_EQ(widow.SyotokuKafu(), 0);
  widow.ReMake();
  EXPECT_EQ(form.Sinkoku(308), Currency(0));
}

TEST_F(PersonalStatusTest, ClaimBesideTheSpouseAndYoungerDependants) {
  EXPECT_TRUE(widow.IsKojyoOK());
  CSK_HaigusyaKojyoT().SetHaigusya(1);
  EXPECT_FALSE(widow.IsKojyoOK());
  CSK_HaigusyaKojyoT().SetHaigusya(0);
  form.SetSinkokuAAutoCount(21, 1);  // the spouse row by hand
  EXPECT_FALSE(widow.IsKojyoOK());

  CKumiaiT().SetBirthDay(Date::FromYmd(1980, 1, 1));
  CSK_FuyoKojyoT dependants;
  dependants.SetHaigusya(1, 9);  // a category beyond 8 does not count
  dependants.SetBirthDay(1, Date::FromYmd(2010, 1, 1));
  dependants.SetBirthDay(2, Date::FromYmd(1950, 1, 1));
  EXPECT_FALSE(widow.IsHaveChild());
  dependants.SetHaigusya(1, 8);
  EXPECT_TRUE(widow.IsHaveChild());
}

TEST_F(PersonalStatusTest, CancelProcRestoresTheSnapshot) {
  widow.SetHitorioya(1);
  widow.CloneSet();
  widow.SetHitorioya(0);
  widow.SetKafu(1);
  widow.CancelProc();
  EXPECT_EQ(widow.Hitorioya(), 1);
  EXPECT_EQ(widow.Kafu(), 0);
  EXPECT_EQ(widow.KafuKojyo(), Currency(350'000));
}

}  // namespace
}  // namespace rudoru21
