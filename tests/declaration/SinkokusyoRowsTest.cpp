// Access to the return form rows: columns, row IDs, texts and flags.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "income/mSK_SyotokuT.h"
#include "taxcalc/mZei.h"

namespace rudoru21 {
namespace {

class SinkokusyoRows : public ::testing::Test {
 protected:
  void SetUp() override {
    mSK_SyotokuT::Data() = {};
    mZei::BuildFormTables();
    mDeclarationT::Current() = {};
    mDeclarationT::Current().DeclarationID = 11;
    mSK_SinkokusyoT::ResetRows(11);
  }
  void UseFormB() { mDeclarationT::Current().B_Type = BType::kFormB; }

  CSK_SinkokusyoT form;
};

TEST_F(SinkokusyoRows, ResetGivesLabelsKeysAndZeroAmounts) {
  const auto& d = mSK_SinkokusyoT::Data();
  EXPECT_EQ(d.formA[0].RecName, "収入・給与");
  EXPECT_EQ(d.formA[48].RecName, "延納の届出額");
  EXPECT_EQ(d.formB[41].RecName, "()");
  EXPECT_EQ(d.formB[66].RecName, "延納の届出額");
  EXPECT_EQ(d.third[45].RecName, "分離課税の差引金額の合計(通算前）");
  for (const auto* table : {&d.formA[0], &d.formB[0], &d.third[0]}) {
    EXPECT_EQ(table->DecID, 11);
    EXPECT_EQ(table->GyoNumber, 1);
    EXPECT_EQ(table->Kingaku, Currency(0));
    EXPECT_EQ(table->Check, "0");
  }
  EXPECT_EQ(d.formA[0].SType, 1);
  EXPECT_EQ(d.formB[0].SType, 2);
  EXPECT_EQ(d.third[0].SType, 3);
}

TEST_F(SinkokusyoRows, RightColumnsAreTheSameCells) {
  form.SetSinkokuARight(1, Currency(123));
  EXPECT_EQ(form.SinkokuA(26), Currency(123));
  form.SetSinkokuBRight(1, Currency(456));
  EXPECT_EQ(form.SinkokuB(35), Currency(456));
  EXPECT_EQ(form.SinkokuBLeft(35), Currency(456));
  form.SetSinkokuAAutoCountRight(2, 1);
  EXPECT_EQ(form.SinkokuAAutoCount(27), 1);
  form.SetSinkokuBKubunRight(3, "2");
  EXPECT_EQ(form.SinkokuBKubun(37), "2");
}

TEST_F(SinkokusyoRows, RowsOutsideTheTablesReadZeroAndIgnoreWrites) {
  form.SetSinkokuA(50, Currency(1));
  form.SetSinkokuARight(25, Currency(1));  // row 50
  EXPECT_EQ(form.SinkokuA(50), Currency(0));
  EXPECT_EQ(form.SinkokuA(0), Currency(0));
  EXPECT_EQ(form.SinkokuARight(24), Currency(0));  // row 49 exists
  EXPECT_EQ(form.SinkokuB(68), Currency(0));
  EXPECT_EQ(form.SinkokuAKubun(-1), "");
  form.SetSinkokuBun(46, Currency(9));
  EXPECT_EQ(form.SinkokuBun(46), Currency(0));
  EXPECT_EQ(mSK_SinkokusyoT::AmountThird(46), Currency(0));
}

TEST_F(SinkokusyoRows, RowIDsMapByTheReturnsForm) {
  struct Case {
    Long id;
    Long formARow;  // 0: none
    Long formBRow;
  };
  const Case cases[] = {
      {301, 25, 35}, {302, 26, 36}, {303, 15, 25}, {304, 16, 26}, {305, 17, 27}, {306, 18, 28},
      {307, 27, 37}, {308, 19, 29}, {309, 20, 30}, {310, 21, 31}, {312, 22, 32}, {313, 23, 33},
      {401, 41, 52}, {402, 32, 43}, {403, 34, 45}, {404, 33, 44}, {405, 30, 40}, {406, 31, 41},
      {407, 0, 42},  {501, 45, 58}, {502, 0, 59},  {503, 46, 61}, {504, 47, 62},
      {311, 0, 0},   {0, 0, 0},     {1000, 0, 0},  {3403, 0, 0},
  };
  for (const Case& c : cases) {
    const auto a = mSK_SinkokusyoT::RowForID(c.id, false);
    const auto b = mSK_SinkokusyoT::RowForID(c.id, true);
    EXPECT_EQ(a ? a->gyoNumber : 0, c.formARow) << c.id;
    EXPECT_EQ(b ? b->gyoNumber : 0, c.formBRow) << c.id;
    if (a) {
      EXPECT_EQ(a->sType, 1);
    }
    if (b) {
      EXPECT_EQ(b->sType, 2);
    }
  }
}

TEST_F(SinkokusyoRows, MedicalRowFollowsTheFormType) {
  mSK_SinkokusyoT::RowA(26)->Kingaku = Currency(26);
  mSK_SinkokusyoT::RowB(36)->Kingaku = Currency(36);
  EXPECT_EQ(form.Sinkoku(302), Currency(26));
  UseFormB();
  EXPECT_EQ(form.Sinkoku(302), Currency(36));
  mDeclarationT::Current().B_Type = BType::kFormB | BType::kBlue | BType::kBunri;
  EXPECT_EQ(form.Sinkoku(302), Currency(36));
}

TEST_F(SinkokusyoRows, WritesByRowIDLandOnTheMappedRow) {
  form.SetSinkoku(303, Currency(100'000));
  form.SetSinkokuKubun(303, "k");
  form.SetSinkokuKubun1(303, "k1");
  EXPECT_EQ(form.SinkokuA(15), Currency(100'000));
  EXPECT_EQ(form.SinkokuAKubun(15), "k");
  EXPECT_EQ(form.SinkokuAKubun1(15), "k1");
  EXPECT_EQ(form.SinkokuA(28), Currency(580'000));  // the write recomputed form A
  form.SetSinkokuAAutoCount(15, 1);
  EXPECT_EQ(form.SinkokuAuto(303), 1);
}

TEST_F(SinkokusyoRows, FormBOnlyRowOnAFormAReturnReadsZeroAndIgnoresWrites) {
  form.SetSinkoku(407, Currency(5'000));
  form.SetSinkokuKubun(407, "1");
  EXPECT_EQ(form.Sinkoku(407), Currency(0));
  EXPECT_EQ(form.SinkokuKubun(407), "");
  EXPECT_EQ(form.SinkokuAuto(407), 0);
  EXPECT_EQ(form.SinkokuB(42), Currency(0));
  EXPECT_EQ(form.SinkokuBKubun(42), "");
}

TEST_F(SinkokusyoRows, ThirdTableTotalsByRowIDStoreWithoutRecomputing) {
  UseFormB();
  form.SetSinkokuB(25, Currency(1));
  mSK_SinkokusyoT::RowB(38)->Kingaku = Currency(7);  // a rerun would overwrite it
  form.SetSinkoku(3401, Currency(1'000));
  form.SetSinkoku(3402, Currency(2'000));
  EXPECT_EQ(mSK_SinkokusyoT::AmountThird(45), Currency(1'000));
  EXPECT_EQ(mSK_SinkokusyoT::AmountThird(46), Currency(2'000));
  EXPECT_EQ(form.Sinkoku(3402), Currency(2'000));
  EXPECT_EQ(form.SinkokuB(38), Currency(7));
  form.SetSinkokuBun(12, Currency(5));  // a third-table amount reruns form B
  EXPECT_EQ(form.SinkokuB(38), Currency(480'001));
}

TEST_F(SinkokusyoRows, NameWritesTextAndLabel) {
  form.SetSinkokuBName(42, "投資税額等");
  EXPECT_EQ(form.SinkokuBName(42), "投資税額等");
  EXPECT_EQ(form.SinkokuBKubun1(42), "投資税額等");
  EXPECT_EQ(mSK_SinkokusyoT::RowB(42)->RecName, "投資税額等");
  form.SetSinkokuBNameRight(8, "x");
  EXPECT_EQ(mSK_SinkokusyoT::RowB(42)->RecName, "x");
  EXPECT_EQ(form.SinkokuBNameRight(8), "x");
}

TEST_F(SinkokusyoRows, FormBWritesRecomputeFormB) {
  UseFormB();
  form.SetSinkokuB(25, Currency(100'000));
  EXPECT_EQ(form.SinkokuB(38), Currency(580'000));
  EXPECT_EQ(form.SyotokuKojyo(), Currency(580'000));
  mSK_SinkokusyoT::RowB(38)->Kingaku = Currency(3);
  form.SetSinkokuB(25, Currency(100'000));
  EXPECT_EQ(form.SinkokuB(38), Currency(3));
  form.SetSinkokuBAutoCountLeft(25, 0);
  EXPECT_EQ(form.SinkokuB(38), Currency(580'000));
}

}  // namespace
}  // namespace rudoru21
