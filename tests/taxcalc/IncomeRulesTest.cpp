/*
 * Checks the income amount rules of mZeiSyotoku one at a time: the salary table and its two
 * adjustments, the public-pension bands, the age tests, the shared capital-gains special
 * deduction, temporary income and the land-debt interest added back to a real-estate loss. Each
 * function is called directly with plain amounts or an mSyotokuTBL row, and the expected values
 * are worked by hand. KyuyoSyotokuFor and ComputeTemporaryIncome also write fields of the row, and
 * the tests read those back.
 */
#include <gtest/gtest.h>

#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21 {
namespace {

using namespace mZeiSyotoku;

struct SalaryCase {
  long receipts;
  long income;
};

class SalaryTableTest : public ::testing::TestWithParam<SalaryCase> {};

// With neither rule applied, Keihi becomes the whole deduction, receipts less income, and code
// stays 0.
TEST_P(SalaryTableTest, IncomeAndWholeDeduction) {
  const SalaryCase& c = GetParam();
  mSyotokuTBL row;
  row.Syunyu = c.receipts;
  Long code = 0;
  EXPECT_EQ(KyuyoSyotokuFor(row, false, false, code), Currency(c.income)) << c.receipts;
  EXPECT_EQ(row.Keihi, Currency(c.receipts - c.income));
  EXPECT_EQ(code, 0);
}

// Up to 550,999 the income is 0, then receipts less 550,000 up to 1,618,999, then flat steps up to
// 1,627,999. From 1,628,000 the quarter Q of the receipts, taken down to a multiple of 4,000,
// gives Q x 2.4 + 100,000, Q x 2.8 - 80,000 or Q x 3.2 - 440,000. From 6,600,000 it is 90 % less
// 1,100,000 and from 8,500,000 receipts less 1,950,000. For 1,799,999, Q is 449,000 and 449,000 x
// 2.4 + 100,000 = 1,177,600.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SalaryTableTest,
    ::testing::Values(SalaryCase{0, 0}, SalaryCase{550999, 0}, SalaryCase{551000, 1000},
                      SalaryCase{1618999, 1068999}, SalaryCase{1619000, 1069000}, SalaryCase{1619999, 1069000},
                      SalaryCase{1620000, 1070000}, SalaryCase{1621999, 1070000}, SalaryCase{1622000, 1072000},
                      SalaryCase{1623999, 1072000}, SalaryCase{1624000, 1074000}, SalaryCase{1627999, 1074000},
                      // Q = 407,000: 976,800 + 100,000
                      SalaryCase{1628000, 1076800}, SalaryCase{1799999, 1177600},
                      // Q = 450,000: 1,260,000 - 80,000
                      SalaryCase{1800000, 1180000}, SalaryCase{3599999, 2437200},
                      // Q = 900,000: 2,880,000 - 440,000
                      SalaryCase{3600000, 2440000}, SalaryCase{5000000, 3560000}, SalaryCase{6599999, 4836800},
                      SalaryCase{6600000, 4840000}, SalaryCase{8499999, 6549999}, SalaryCase{8500000, 6550000},
                      SalaryCase{12000000, 10050000}));

INSTANTIATE_TEST_SUITE_P(
    QuarterAndRate, SalaryTableTest,
    ::testing::Values(
        // Receipts go down to a multiple of 4,000 before the quarter is taken.
        SalaryCase{1631999, 1076800},  // Q = 407,000
        SalaryCase{1632000, 1079200},  // Q = 408,000
        SalaryCase{1803999, 1180000},  // Q = 450,000 x 2.8 - 80,000
        SalaryCase{1804000, 1182800},  // Q = 451,000
        SalaryCase{3603999, 2440000},  // Q = 900,000 x 3.2 - 440,000
        SalaryCase{3604000, 2443200},  // Q = 901,000
        // 90 % is truncated, never rounded: 5,940,000.9 and 6,300,013.5.
        SalaryCase{6600001, 4840000}, SalaryCase{7000015, 5200013},
        SalaryCase{8500001, 6550001}));

TEST(SalaryAdjustmentTest, FirstAdjustmentRoundsUpAndCaps) {
  mSyotokuTBL row;
  row.Syunyu = 9000001;
  Long code = 0;
  // 9,000,001 - 1,950,000 = 7,050,001, less 50,001 (50,000.1 rounded up).
  EXPECT_EQ(KyuyoSyotokuFor(row, false, true, code), Currency(7000000));
  EXPECT_EQ(code, 1);
  // Keihi is receipts less the final income, so it includes the 50,001 adjustment.
  EXPECT_EQ(row.Keihi, Currency(2000001));
  EXPECT_EQ(FirstAdjustmentFor(9000001), Currency(50001));
  EXPECT_EQ(FirstAdjustmentFor(12000000), Currency(150000));
  EXPECT_EQ(FirstAdjustmentFor(8500000), Currency(0));
}

TEST(SalaryAdjustmentTest, NoFirstAdjustmentUpToTheThresholdEvenWhenItApplies) {
  mSyotokuTBL row;
  row.Syunyu = 8500000;
  Long code = 0;
  EXPECT_EQ(KyuyoSyotokuFor(row, false, true, code), Currency(6550000));
  // Code is set only when the adjustment is positive, not merely because the adjustment applies.
  EXPECT_EQ(code, 0);
}

// Shown to qualify: taxpayer SyogaiKbn 2, spouse SyogaiKbn 2 with spouseIncome up to 480,000, or
// the young-or-disabled-dependant flag; SyogaiKbn 1 and default facts do not.
TEST(SalaryAdjustmentTest, WhoQualifiesForTheFirstAdjustment) {
  SalaryAdjustmentFacts none;
  EXPECT_FALSE(FirstAdjustmentApplies(none));
  SalaryAdjustmentFacts special;
  special.taxpayerSyogaiKbn = 2;
  EXPECT_TRUE(FirstAdjustmentApplies(special));
  SalaryAdjustmentFacts ordinaryDisability;
  ordinaryDisability.taxpayerSyogaiKbn = 1;
  EXPECT_FALSE(FirstAdjustmentApplies(ordinaryDisability));
  SalaryAdjustmentFacts spouse;
  spouse.spouseSyogaiKbn = 2;
  spouse.spouseIncome = 480000;
  EXPECT_TRUE(FirstAdjustmentApplies(spouse));
  spouse.spouseIncome = 480001;
  EXPECT_FALSE(FirstAdjustmentApplies(spouse));
  SalaryAdjustmentFacts dependant;
  dependant.youngOrDisabledDependant = true;
  EXPECT_TRUE(FirstAdjustmentApplies(dependant));
}

TEST(SalaryAdjustmentTest, SpecificExpenditureRuleKeepsTheEnteredExpenses) {
  mSyotokuTBL row;
  row.Syunyu = 9000000;
  row.Keihi = 3000000;
  Long code = 0;
  // Income is receipts less the entered Keihi less the adjustment: 9,000,000 - 3,000,000 - 50,000
  // = 5,950,000.
  EXPECT_EQ(KyuyoSyotokuFor(row, true, true, code), Currency(5950000));
  EXPECT_EQ(row.Keihi, Currency(3000000));
  EXPECT_EQ(code, 1);
  row.Syunyu = 100;
  row.Keihi = 200;
  EXPECT_EQ(KyuyoSyotokuFor(row, true, false, code), Currency(0));
}

TEST(SalaryAdjustmentTest, SecondAdjustmentForSalaryAndPension) {
  Currency salary = 80000;
  Long code = 0;
  ApplySecondAdjustment(salary, 50000, code);
  // 80,000 + 50,000 exceeds 100,000 by 30,000, and that amount comes off the salary.
  EXPECT_EQ(salary, Currency(50000));
  EXPECT_EQ(code, 2);

  salary = 3000000;
  code = 1;
  ApplySecondAdjustment(salary, 2000000, code);
  EXPECT_EQ(salary, Currency(2900000));
  // Code goes from 1 to 3: the second adjustment's 2 joins the first adjustment's 1.
  EXPECT_EQ(code, 3);

  salary = 60000;  // 60,000 + 40,000 does not exceed 100,000
  code = 0;
  ApplySecondAdjustment(salary, 40000, code);
  EXPECT_EQ(salary, Currency(60000));
  EXPECT_EQ(code, 0);
}

struct PensionCase {
  long receipts;
  long other;
  bool aged65;
  long income;
};

class PensionTableTest : public ::testing::TestWithParam<PensionCase> {};

TEST_P(PensionTableTest, Income) {
  const PensionCase& c = GetParam();
  EXPECT_EQ(NenkinSyotokuFor(c.receipts, c.other, c.aged65), Currency(c.income))
      << c.receipts << " other " << c.other << " aged65 " << c.aged65;
}

// Band 1 at 65 or over: receipts less 1,100,000 up to 3,300,000, then 75 %, 85 % and 95 % lines
// less 275,000, 685,000 and 1,455,000, and receipts less 1,955,000 above 10,000,000; under 65 the
// first line deducts 600,000 up to 1,299,999. Other income above 10,000,000 cuts the deduction by
// 100,000 and above 20,000,000 by 200,000, so 2,000,000 at 65 gives 900,000, 1,000,000 and
// 1,100,000.
INSTANTIATE_TEST_SUITE_P(
    Bands, PensionTableTest,
    ::testing::Values(
        // Band 1, 65 or over.
        PensionCase{1100000, 0, true, 0}, PensionCase{1100001, 0, true, 1}, PensionCase{3299999, 0, true, 2199999},
        PensionCase{3300000, 0, true, 2200000}, PensionCase{4100000, 0, true, 2800000},
        PensionCase{7700000, 0, true, 5860000}, PensionCase{10000000, 0, true, 8045000},
        // Band 1, under 65.
        PensionCase{600000, 0, false, 0}, PensionCase{1100000, 0, false, 500000},
        PensionCase{1299999, 0, false, 699999}, PensionCase{1300000, 0, false, 700000},
        PensionCase{4099999, 0, false, 2799999},
        // The band is chosen by the other income: 10,000,000 stays in band 1.
        PensionCase{2000000, 10000000, true, 900000}, PensionCase{2000000, 10000001, true, 1000000},
        PensionCase{2000000, 20000000, true, 1000000}, PensionCase{2000000, 20000001, true, 1100000},
        PensionCase{2000000, 10000001, false, 1325000}, PensionCase{2000000, 20000001, false, 1425000},
        PensionCase{5000000, 20000001, false, 3765000}, PensionCase{12000000, 20000001, true, 10245000}));

// In 2021 the cut-off is 1957-01-01: born on it passes and a day later fails, while a default
// Date() passes.
TEST(AgeTest, SixtyFiveOnTheFirstOfJanuary) {
  EXPECT_TRUE(IsAged65(Date::FromYmd(1957, 1, 1), 2021));
  EXPECT_FALSE(IsAged65(Date::FromYmd(1957, 1, 2), 2021));
  EXPECT_TRUE(IsAged65(Date(), 2021));
  // Before 2002 no years are added to 1937-01-01.
  EXPECT_TRUE(IsAged65(Date::FromYmd(1937, 1, 1), 1999));
  EXPECT_FALSE(IsAged65(Date::FromYmd(1937, 1, 2), 0));
}

// A dependant makes it true with a birthday after 1 January of the year less 22 or with SyogaiKbn
// 2; default slots, a birthday on the cut-off and SyogaiKbn 1 do not, and the disability case
// holds even for year 0.
TEST(AgeTest, YoungOrDisabledDependant) {
  std::array<DependantFacts, 8> slots{};
  EXPECT_FALSE(HasYoungOrDisabledDependant(slots, 2021));
  slots[3].BirthDay = Date::FromYmd(1999, 1, 1);
  EXPECT_FALSE(HasYoungOrDisabledDependant(slots, 2021));
  slots[3].BirthDay = Date::FromYmd(1999, 1, 2);
  EXPECT_TRUE(HasYoungOrDisabledDependant(slots, 2021));
  slots[3].BirthDay = Date();
  slots[7].SyogaiKbn = 1;
  EXPECT_FALSE(HasYoungOrDisabledDependant(slots, 2021));
  slots[7].SyogaiKbn = 2;
  EXPECT_TRUE(HasYoungOrDisabledDependant(slots, 2021));
  EXPECT_TRUE(HasYoungOrDisabledDependant(slots, 0));
}

TEST(CapitalGainsTest, SpecialDeductionIsSharedShortTermFirst) {
  CapitalGainsDeductions d = CapitalGainsSpecialDeductions(300000, 400000);
  EXPECT_EQ(d.shortTerm, Currency(300000));
  EXPECT_EQ(d.longTerm, Currency(200000));
  d = CapitalGainsSpecialDeductions(0, 500000);
  EXPECT_EQ(d.longTerm, Currency(500000));
  // A short-term loss takes no share, leaving the whole 500,000 for the long-term gain.
  d = CapitalGainsSpecialDeductions(-100000, 900000);
  EXPECT_EQ(d.shortTerm, Currency(0));
  EXPECT_EQ(d.longTerm, Currency(500000));
  d = CapitalGainsSpecialDeductions(800000, -5);
  EXPECT_EQ(d.shortTerm, Currency(500000));
  EXPECT_EQ(d.longTerm, Currency(0));
}

// ComputeTemporaryIncome floors Sasihiki at zero, puts up to 500,000 of it into JyotoKojyo and
// leaves the rest in KakuSyotoku; HalveIfPositive halves with truncation and leaves losses
// unchanged.
TEST(TemporaryIncomeTest, DeductionAndHalving) {
  mSyotokuTBL row;
  row.Syunyu = 1200000;
  row.Keihi = 100000;
  ComputeTemporaryIncome(row);
  EXPECT_EQ(row.Sasihiki, Currency(1100000));
  EXPECT_EQ(row.JyotoKojyo, Currency(500000));
  EXPECT_EQ(row.KakuSyotoku, Currency(600000));
  EXPECT_EQ(HalveIfPositive(row.KakuSyotoku), Currency(300000));
  EXPECT_EQ(HalveIfPositive(300001), Currency(150000));
  EXPECT_EQ(HalveIfPositive(-7), Currency(-7));

  row.Syunyu = 100;
  row.Keihi = 300;
  ComputeTemporaryIncome(row);
  EXPECT_EQ(row.Sasihiki, Currency(0));
  EXPECT_EQ(row.KakuSyotoku, Currency(0));
}

// The addition is capped by the loss, so 1,200,000 of interest on a 1,000,000 loss adds only
// 1,000,000 and income stops at 0, while positive income gets nothing added.
TEST(RealEstateTest, LandDebtInterestReducesTheLoss) {
  EXPECT_EQ(LandDebtAddition(-1000000, 300000), Currency(300000));
  EXPECT_EQ(FudosanSyotokuFor(-1000000, 300000), Currency(-700000));
  EXPECT_EQ(LandDebtAddition(-1000000, 1200000), Currency(1000000));
  EXPECT_EQ(FudosanSyotokuFor(-1000000, 1200000), Currency(0));
  EXPECT_EQ(FudosanSyotokuFor(500000, 1200000), Currency(500000));
  EXPECT_EQ(LandDebtAddition(500000, 1200000), Currency(0));
  EXPECT_EQ(FudosanSyotokuFor(-1000000, 0), Currency(-1000000));
}

}  // namespace
}  // namespace rudoru21
