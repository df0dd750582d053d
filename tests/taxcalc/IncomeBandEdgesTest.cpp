// Band edges and roundings of the income amount rules and the order of the
// loss-offset engine, worked out by hand on both sides of every bound.
#include <gtest/gtest.h>

#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21 {
namespace {

using namespace mZeiSyotoku;

// ---- First income-adjustment deduction ----

struct AdjustmentCase {
  long receipts;
  long adjustment;
};

class FirstAdjustmentTest : public ::testing::TestWithParam<AdjustmentCase> {};

// Checks the adjustment alone and then through KyuyoSyotokuFor without the specific-expenditure
// rule. There the income is the salary-table income less the adjustment, Keihi is rewritten as
// receipts less that income, and code becomes 1.
TEST_P(FirstAdjustmentTest, RoundedUpAndCapped) {
  const AdjustmentCase& c = GetParam();
  EXPECT_EQ(FirstAdjustmentFor(c.receipts), Currency(c.adjustment));
  mSyotokuTBL row;
  row.Syunyu = c.receipts;
  Long code = 0;
  const Currency income = KyuyoSyotokuFor(row, false, true, code);
  EXPECT_EQ(income, SalaryTableIncome(c.receipts) - Currency(c.adjustment));
  EXPECT_EQ(row.Keihi, Currency(c.receipts) - income);
  EXPECT_EQ(code, 1);
}

// The expected adjustment is a tenth of the receipts above 8,500,000, rounded up and capped at
// 150,000: 8,500,011 gives 1.1, hence 2, and 10,000,001 stays at the cap.
INSTANTIATE_TEST_SUITE_P(Edges, FirstAdjustmentTest,
                         ::testing::Values(AdjustmentCase{8500001, 1},  // 0.1 rounded up
                                           AdjustmentCase{8500010, 1}, AdjustmentCase{8500011, 2},
                                           AdjustmentCase{9999999, 150000},  // 149,999.9 rounded up
                                           AdjustmentCase{10000000, 150000}, AdjustmentCase{10000001, 150000}));

// Under the specific-expenditure rule the entered Keihi stays as it is and only the result is
// floored at zero; the adjustment for 8,600,000 receipts is 10,000.
TEST(FirstAdjustmentRuleTest, SpecificExpenditureIncomeNeverGoesBelowZero) {
  mSyotokuTBL row;
  row.Syunyu = 8600000;  // adjustment 10,000
  row.Keihi = 8590000;
  Long code = 0;
  EXPECT_EQ(KyuyoSyotokuFor(row, true, true, code), Currency(0));
  row.Keihi = 8590001;  // 9,999 - 10,000
  EXPECT_EQ(KyuyoSyotokuFor(row, true, true, code), Currency(0));
  row.Keihi = 8500000;  // 100,000 - 10,000
  EXPECT_EQ(KyuyoSyotokuFor(row, true, true, code), Currency(90000));
  EXPECT_EQ(row.Keihi, Currency(8500000));
}

// ---- Second income-adjustment deduction ----

struct SecondCase {
  long salary;
  long pension;
  long salaryAfter;
  Long code;
};

class SecondAdjustmentTest : public ::testing::TestWithParam<SecondCase> {};

TEST_P(SecondAdjustmentTest, AtMostTenThousandFromEach) {
  const SecondCase& c = GetParam();
  Currency salary = c.salary;
  Long code = 0;
  ApplySecondAdjustment(salary, c.pension, code);
  EXPECT_EQ(salary, Currency(c.salaryAfter)) << c.salary << " + " << c.pension;
  EXPECT_EQ(code, c.code);
}

// The expected values fit a cut of min(salary, 100,000) + min(pension, 100,000) - 100,000 taken
// from the salary, so 50,000 and 50,001 give a cut of 1. Code gains 2 only when that cut is
// positive, which is why zero salary or zero pension leaves it at 0.
INSTANTIATE_TEST_SUITE_P(Edges, SecondAdjustmentTest,
                         ::testing::Values(SecondCase{100000, 1, 99999, 2},     // 100,001 exceeds
                                           SecondCase{50000, 50000, 50000, 0},  // 100,000 does not
                                           SecondCase{50000, 50001, 49999, 2},
                                           SecondCase{0, 200000, 0, 0},  // no salary income
                                           SecondCase{200000, 0, 200000, 0},
                                           SecondCase{1000000, 1000000, 900000, 2}));

// ---- Public pensions: truncation of each rate line, bands 2 and 3 ----

struct PensionCase {
  long receipts;
  long other;
  bool aged65;
  long income;
};

class PensionEdgesTest : public ::testing::TestWithParam<PensionCase> {};

TEST_P(PensionEdgesTest, Income) {
  const PensionCase& c = GetParam();
  EXPECT_EQ(NenkinSyotokuFor(c.receipts, c.other, c.aged65), Currency(c.income))
      << c.receipts << " other " << c.other << " aged65 " << c.aged65;
}

// Other income picks the band: up to 10,000,000 is band 1, up to 20,000,000 band 2 and above that
// band 3, each later band granting 100,000 less deduction. Band 1 trace: 1,300,001 x 0.75 =
// 975,000.75, truncated to 975,000, less 275,000 gives 700,000; band 2 at 65: 5,000,000 x 0.85 -
// 685,000 + 100,000 = 3,665,000.
INSTANTIATE_TEST_SUITE_P(
    RatesAndBands, PensionEdgesTest,
    ::testing::Values(
        // Band 1: each product truncated (975,002.25; 3,485,005.95; 6,544,999.15).
        PensionCase{1300001, 0, false, 700000}, PensionCase{1300003, 0, false, 700002},
        PensionCase{4100001, 0, true, 2800000}, PensionCase{4100007, 0, true, 2800005},
        PensionCase{7699999, 0, true, 5859999}, PensionCase{7700001, 0, true, 5860000},
        PensionCase{9999999, 0, true, 8044999}, PensionCase{10000001, 0, true, 8045001},
        // A loss as other income stays in band 1.
        PensionCase{2000000, -5000000, true, 900000},
        // Band 2.
        PensionCase{500000, 15000000, false, 0}, PensionCase{500001, 15000000, false, 1},
        PensionCase{1000000, 15000000, true, 0}, PensionCase{1000001, 15000000, true, 1},
        PensionCase{3300000, 15000000, true, 2300000}, PensionCase{5000000, 15000000, true, 3665000},
        PensionCase{8000000, 15000000, true, 6245000}, PensionCase{10000000, 15000000, true, 8145000},
        // Band 3.
        PensionCase{400000, 30000000, false, 0}, PensionCase{900001, 30000000, true, 1},
        PensionCase{1300000, 30000000, false, 900000}, PensionCase{8000000, 30000000, false, 6345000},
        PensionCase{10000000, 30000000, false, 8245000}));

// IsAged65 holds for birthdays up to 1 January of the year less 64, and the dependant check holds
// for birthdays after 1 January of the year less 22, so both cut-offs move one year per report
// year.
TEST(AgeLimitTest, MovesWithTheReportYear) {
  EXPECT_TRUE(IsAged65(Date::FromYmd(1958, 1, 1), 2022));
  EXPECT_FALSE(IsAged65(Date::FromYmd(1958, 1, 2), 2022));
  std::array<DependantFacts, 8> slots{};
  slots[0].BirthDay = Date::FromYmd(2000, 1, 1);
  EXPECT_FALSE(HasYoungOrDisabledDependant(slots, 2022));
  slots[0].BirthDay = Date::FromYmd(2000, 1, 2);
  EXPECT_TRUE(HasYoungOrDisabledDependant(slots, 2022));
}

// ---- Capital gains and real estate ----

struct GainsCase {
  long shortTerm, longTerm, shortDeduction, longDeduction;
};

class GainsDeductionTest : public ::testing::TestWithParam<GainsCase> {};

// The shared 500,000 is spent on the short-term gain first and the rest on the long-term gain,
// each share capped by its own gain and zero for a loss.
TEST_P(GainsDeductionTest, SharedShortTermFirst) {
  const GainsCase& c = GetParam();
  const CapitalGainsDeductions d = CapitalGainsSpecialDeductions(c.shortTerm, c.longTerm);
  EXPECT_EQ(d.shortTerm, Currency(c.shortDeduction));
  EXPECT_EQ(d.longTerm, Currency(c.longDeduction));
}

INSTANTIATE_TEST_SUITE_P(Edges, GainsDeductionTest,
                         ::testing::Values(GainsCase{499999, 10, 499999, 1}, GainsCase{500000, 10, 500000, 0},
                                           GainsCase{0, 0, 0, 0}, GainsCase{-1, 600000, 0, 500000},
                                           GainsCase{200000, 200000, 200000, 200000}));

// The interest added back is the smaller of the interest and the loss, so the income never turns
// positive; one yen less of interest leaves -1.
TEST(LandDebtTest, InterestEqualToTheLossCancelsIt) {
  EXPECT_EQ(FudosanSyotokuFor(-300000, 300000), Currency(0));
  EXPECT_EQ(LandDebtAddition(-300000, 300000), Currency(300000));
  EXPECT_EQ(FudosanSyotokuFor(-300000, 299999), Currency(-1));
  EXPECT_EQ(LandDebtAddition(-300000, 299999), Currency(299999));
}

// ---- Order of the loss-offset engine ----

Currency& K(int row, int column) { return mSonekiTsusanT::Kingaku(row, column); }

class OffsetOrderTest : public ::testing::Test {
 protected:
  // Kingaku hands out references into mSonekiTsusanT's rows, which outlive the fixture, so writes
  // through K are the engine inputs and reads its results, and each test first clears the rows and
  // lets Initial reset the options.
  void SetUp() override {
    mSonekiTsusanT::ClearRows(3);
    zei.Initial();
  }
  CZei zei;
};

TEST_F(OffsetOrderTest, CapitalLossesTakeTemporaryIncomeShortTermFirstThenOrdinaryIncome) {
  K(4, 1) = -300000;
  K(8, 1) = -200000;
  K(9, 1) = 900000;  // 400,000 after its special deduction
  K(1, 6) = 1000000;
  zei.CalcTusan();
  EXPECT_EQ(K(9, 4), Currency(500000));
  // 400,000 covers the short-term loss, then 100,000 of the long-term one.
  EXPECT_EQ(K(4, 5), Currency(0));
  EXPECT_EQ(K(8, 5), Currency(-100000));
  EXPECT_EQ(K(9, 5), Currency(0));
  // After column 5, ordinary income takes the remaining 100,000 long-term loss in column 7, so the
  // total in row 12 is 900,000.
  EXPECT_EQ(K(1, 7), Currency(900000));
  EXPECT_EQ(K(8, 7), Currency(0));
  EXPECT_EQ(K(9, 10), Currency(0));
  EXPECT_EQ(K(12, 10), Currency(900000));
}

TEST_F(OffsetOrderTest, RowTenLossTakesOrdinaryIncomeBeforeTheLongTermGain) {
  K(1, 6) = 300000;
  K(8, 1) = 900000;  // 400,000 after the special deduction
  K(10, 6) = -500000;
  zei.CalcTusan();
  // In column 8 the 500,000 row 10 loss first empties the 300,000 ordinary income, then takes
  // 200,000 of the 400,000 long-term gain.
  EXPECT_EQ(K(1, 8), Currency(0));
  EXPECT_EQ(K(8, 8), Currency(200000));
  EXPECT_EQ(K(10, 8), Currency(0));
  // The rest of the long-term gain enters at one half.
  EXPECT_EQ(K(9, 10), Currency(100000));
  EXPECT_EQ(K(12, 10), Currency(100000));
}

TEST_F(OffsetOrderTest, ATemporaryLossOffsetsNothing) {
  K(9, 1) = -100000;
  K(1, 6) = 500000;
  zei.CalcTusan();
  // The temporary loss does not lower ordinary income; it ends as zero in column 10 and the total
  // equals the ordinary 500,000.
  EXPECT_EQ(K(1, 10), Currency(500000));
  EXPECT_EQ(K(9, 10), Currency(0));
  EXPECT_EQ(K(12, 10), Currency(500000));
}

}  // namespace
}  // namespace rudoru21
