/*
 * Tests the loss-offset engine: OffsetPair on its own, then CZei::CalcTusan over the
 * mSonekiTsusanT rows, where amounts entered in column 1 or 6 move through stage columns up to 10
 * and row 12 column 10 ends with the total, and last the CSonekiTsusanT schedule that reads and
 * writes the same rows. Options set on CZei or through the schedule turn off automatic offsetting
 * or automatic special deductions. Because the rows live outside any instance, SetUp clears them
 * and calls Initial before each test, and one schedule sees results computed by another.
 */
#include <gtest/gtest.h>

#include "income/mSK_SyotokuT.h"
#include "taxcalc/CSonekiTsusanT.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxcalc/mZeiTusan.h"

namespace rudoru21 {
namespace {

struct PairCase {
  long x, y, wantX, wantY;
};

class OffsetPairTest : public ::testing::TestWithParam<PairCase> {};

// When the signs differ, the side with the smaller magnitude becomes zero and the other keeps the
// net; equal magnitudes both end at zero, and same signs or a zero leave both unchanged.
TEST_P(OffsetPairTest, MovesTheLossAgainstTheGain) {
  const PairCase& c = GetParam();
  Currency x = c.x, y = c.y;
  OffsetPair(x, y);
  EXPECT_EQ(x, Currency(c.wantX));
  EXPECT_EQ(y, Currency(c.wantY));
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetPairTest,
                         ::testing::Values(PairCase{300, -500, 0, -200}, PairCase{-300, 500, 0, 200},
                                           PairCase{0, -5, 0, -5}, PairCase{7, 9, 7, 9},
                                           PairCase{-7, -9, -7, -9}, PairCase{500, -500, 0, 0},
                                           PairCase{-500, 300, -200, 0}));

// Returns a reference into the shared rows, so a write sets an engine input and a read gets a
// result.
Currency& K(int row, int column) { return mSonekiTsusanT::Kingaku(row, column); }

class OffsetEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mSonekiTsusanT::ClearRows(7);
    zei.Initial();
  }
  CZei zei;
};

TEST_F(OffsetEngineTest, SpecialDeductionsShareHalfAMillionShortTermFirst) {
  K(4, 1) = 300000;
  K(8, 1) = 400000;
  zei.CalcTusan();
  EXPECT_EQ(K(4, 4), Currency(300000));
  EXPECT_EQ(K(8, 4), Currency(200000));
}

TEST_F(OffsetEngineTest, ShortTermLossOffsetsLongTermGainBeforeTheDeduction) {
  K(4, 1) = -100000;
  K(8, 1) = 900000;
  zei.CalcTusan();
  // Column 2 nets the short-term loss against the long-term gain before the 500,000 deduction is
  // taken in column 4.
  EXPECT_EQ(K(4, 2), Currency(0));
  EXPECT_EQ(K(8, 2), Currency(800000));
  EXPECT_EQ(K(4, 4), Currency(0));
  EXPECT_EQ(K(8, 4), Currency(500000));
  // 300,000 long-term halved into row 9.
  EXPECT_EQ(K(8, 10), Currency(0));
  EXPECT_EQ(K(9, 10), Currency(150000));
  EXPECT_EQ(K(12, 10), Currency(150000));
}

TEST_F(OffsetEngineTest, TemporaryIncomeGetsItsOwnDeduction) {
  K(9, 1) = 700000;
  zei.CalcTusan();
  EXPECT_EQ(K(9, 4), Currency(500000));
  EXPECT_EQ(K(9, 10), Currency(100000));  // (700,000 - 500,000) / 2
}

TEST_F(OffsetEngineTest, LongTermAndTemporaryAreHalvedTogetherWithTruncation) {
  K(8, 1) = 800001;  // 500,000 deducted leaves 300,001
  zei.CalcTusan();
  // Column 9 still holds the whole 300,001; only column 10 moves it into row 9 at one half,
  // dropping the odd yen.
  EXPECT_EQ(K(8, 9), Currency(300001));
  EXPECT_EQ(K(9, 10), Currency(150000));
  EXPECT_EQ(K(8, 10), Currency(0));
}

TEST_F(OffsetEngineTest, OrdinaryLossAbsorbsCapitalGainsThenRowsTenAndEleven) {
  K(1, 6) = -1000000;
  K(4, 1) = 600000;  // 500,000 deducted: 100,000
  K(10, 6) = 300000;
  K(11, 6) = 50000;
  zei.CalcTusan();
  // Each column absorbs one more source into the ordinary loss: the 100,000 short-term remainder
  // in column 7, row 10 in column 8 and row 11 in column 9.
  EXPECT_EQ(K(4, 7), Currency(0));
  EXPECT_EQ(K(1, 7), Currency(-900000));
  EXPECT_EQ(K(1, 8), Currency(-600000));
  EXPECT_EQ(K(10, 8), Currency(0));
  EXPECT_EQ(K(1, 9), Currency(-550000));
  EXPECT_EQ(K(11, 9), Currency(0));
  EXPECT_EQ(K(1, 10), Currency(-550000));
  EXPECT_EQ(K(12, 10), Currency(-550000));
}

TEST_F(OffsetEngineTest, WithoutAutomaticOffsetTheEnteredStagesStay) {
  K(4, 1) = -100000;
  K(8, 1) = 900000;
  K(4, 2) = 11;
  K(8, 2) = 22;
  K(8, 3) = 33;
  K(4, 5) = 44;
  K(1, 6) = 55;
  K(1, 7) = 66;
  K(1, 8) = 77;
  K(1, 9) = 88;
  K(10, 6) = 99;
  K(11, 6) = 5;
  // With automatic offsetting off, entered stage values are kept; rows 10 and 11 are only carried
  // right from column 6, and row 1 column 10 takes column 9.
  zei.SetOptNoAutoTusan(1);
  zei.CalcTusan();
  EXPECT_EQ(K(4, 2), Currency(11));
  EXPECT_EQ(K(8, 2), Currency(22));
  EXPECT_EQ(K(8, 3), Currency(33));
  EXPECT_EQ(K(4, 5), Currency(44));
  EXPECT_EQ(K(1, 7), Currency(66));
  EXPECT_EQ(K(1, 8), Currency(77));
  EXPECT_EQ(K(1, 9), Currency(88));
  // Only the copies of the not-automatic branches are made.
  EXPECT_EQ(K(10, 7), Currency(99));
  EXPECT_EQ(K(11, 7), Currency(5));
  EXPECT_EQ(K(11, 8), Currency(5));
  EXPECT_EQ(K(1, 10), Currency(88));
}

TEST_F(OffsetEngineTest, EnteredSpecialDeductionIsCappedByTheGain) {
  K(4, 1) = 200000;
  K(8, 1) = 100000;
  K(4, 4) = 300000;
  K(8, 4) = 50000;
  zei.SetOptNoAutoJyotoKojyo(1);
  zei.CalcTusan();
  // The entered 300,000 drops to the 200,000 gain, while 50,000 within its gain stays.
  EXPECT_EQ(K(4, 4), Currency(200000));
  EXPECT_EQ(K(8, 4), Currency(50000));
}

TEST_F(OffsetEngineTest, InitialClearsTheOptions) {
  zei.SetOptNoAutoTusan(1);
  zei.SetOptNoAutoJyotoKojyo(1);
  zei.Initial();
  EXPECT_EQ(mZeiTusan::Options(), 0);
  zei.SetOptNoAutoTusan(3);  // only 1 sets
  EXPECT_EQ(mZeiTusan::Options(), 0);
}

// ---- The schedule class ----

TEST_F(OffsetEngineTest, WritingAnAmountRecomputesTheStages) {
  CSonekiTsusanT schedule;
  schedule.SetKingaku1(4, 600000);
  // Setting an amount recalculates at once: 600,000 short-term leaves 100,000 after the deduction,
  // which is also the total in row 12.
  EXPECT_EQ(schedule.Kingaku4(4), Currency(500000));
  EXPECT_EQ(schedule.Kingaku10(12), Currency(100000));
}

TEST_F(OffsetEngineTest, StopCalcStoresWithoutComputing) {
  CSonekiTsusanT schedule;
  schedule.SetStopCalc(true);
  schedule.SetKingaku1(4, 600000);
  EXPECT_EQ(schedule.Kingaku1(4), Currency(600000));
  // While StopCalc is set, neither an amount nor an option change starts the calculation.
  EXPECT_EQ(schedule.Kingaku4(4), Currency(0));
  schedule.SetAutoCountTusan(0);
  EXPECT_EQ(schedule.Kingaku4(4), Currency(0));
  // Another instance computes: StopCalc belongs to the instance.
  CSonekiTsusanT other;
  EXPECT_FALSE(other.StopCalc());
  // The rows are shared, so another instance's Calc fills in the stopped schedule's stages.
  other.Calc();
  EXPECT_EQ(schedule.Kingaku4(4), Currency(500000));
}

TEST_F(OffsetEngineTest, OptionPropertiesLiveInRowTwelve) {
  CSonekiTsusanT schedule;
  EXPECT_EQ(schedule.AutoCountTusan(), 0);
  schedule.SetAutoCountTusan(1);
  schedule.SetSogoTokuKojyo(1);
  EXPECT_EQ(schedule.AutoCountTusan(), 1);
  EXPECT_EQ(schedule.SogoTokuKojyo(), 1);
  // Row 12 column 1 stores the options as a number: 6 with both set and 2 once AutoCountTusan is
  // cleared, so AutoCountTusan counts 4 and SogoTokuKojyo 2.
  EXPECT_EQ(schedule.Kingaku1(12), Currency(6));
  EXPECT_EQ(mZeiTusan::Options(), mZeiTusan::kOptNoAutoTusan | mZeiTusan::kOptNoAutoJyotoKojyo);
  schedule.SetAutoCountTusan(5);  // only 1 sets
  EXPECT_EQ(schedule.AutoCountTusan(), 0);
  EXPECT_EQ(schedule.Kingaku1(12), Currency(2));
}

TEST_F(OffsetEngineTest, BackUpAndRestoreCopyAllRows) {
  CSonekiTsusanT schedule;
  schedule.SetKingaku1(8, 700000);
  schedule.BackUpData();
  schedule.SetKingaku1(8, 100);
  schedule.SetGyoNumber(3, 99);
  // Restoring returns amounts, computed stages and GyoNumber to their backed-up state.
  schedule.RestoreData();
  EXPECT_EQ(schedule.Kingaku1(8), Currency(700000));
  EXPECT_EQ(schedule.Kingaku4(8), Currency(500000));
  EXPECT_EQ(schedule.GyoNumber(3), 3);
  EXPECT_EQ(schedule.DecID(12), 7);
}

TEST_F(OffsetEngineTest, RowsOutsideTheScheduleReadZero) {
  CSonekiTsusanT schedule;
  // Row 13, DecID row 0 and column 11 lie outside the schedule: writes there are dropped and reads
  // give 0.
  schedule.SetKingaku1(13, 5);
  schedule.SetDecID(0, 5);
  EXPECT_EQ(schedule.Kingaku1(13), Currency(0));
  EXPECT_EQ(schedule.DecID(0), 0);
  EXPECT_EQ(schedule.Kingaku(1, 11), Currency(0));
}

TEST_F(OffsetEngineTest, ImportFeedsFromTheIncomeSummary) {
  mSK_SyotokuT::ClearRecords(7);
  mSK_SyotokuT::RowB(8).TusanMae = -300000;
  mSK_SyotokuT::RowB(9).Sasihiki = 200000;
  mSK_SyotokuT::RowB(10).Sasihiki = 900000;
  mSK_SyotokuT::RowB(11).Sasihiki = 50000;
  CSonekiTsusanT schedule;
  // Import takes RowB(8).TusanMae into row 1 column 6 and the Sasihiki of RowB 9, 10 and 11 into
  // column 1 of rows 4, 8 and 9, then computes.
  schedule.Import();
  EXPECT_EQ(schedule.Kingaku6(1), Currency(-300000));
  EXPECT_EQ(schedule.Kingaku1(4), Currency(200000));
  EXPECT_EQ(schedule.Kingaku1(8), Currency(900000));
  EXPECT_EQ(schedule.Kingaku1(9), Currency(50000));
  // 200,000 and 300,000 deducted; temporary 50,000 deducted whole; the
  // ordinary loss takes 600,000 of the long-term gain.
  EXPECT_EQ(schedule.Kingaku4(4), Currency(200000));
  EXPECT_EQ(schedule.Kingaku4(8), Currency(300000));
  EXPECT_EQ(schedule.Kingaku9(1), Currency(0));
  EXPECT_EQ(schedule.Kingaku9(8), Currency(300000));
  // The ordinary -300,000 against the 600,000 long-term remainder leaves 300,000, halved to
  // 150,000 in row 9.
  EXPECT_EQ(schedule.Kingaku10(9), Currency(150000));
}

}  // namespace
}  // namespace rudoru21
