// Copy of the return form figures between form A and form B on a form change.
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "deductions/mSK_HaigusyaKojyoT.h"
#include "deductions/mSK_KafuKojyoT.h"
#include "deductions/mSK_SyakaiKojyoT.h"
#include "frame/ClassFactory.h"
#include "declaration/ReturnLinks.h"
#include "frame/EngineWiring.h"
#include "support/CurrencyPrinter.h"
#include "taxcalc/mZei.h"

namespace rudoru21 {
namespace {

using mSK_SinkokusyoT::RowA;
using mSK_SinkokusyoT::RowB;

class SinkokusyoCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    mZei::BuildFormTables();
    mDeclarationT::Current() = {};
    mDeclarationT::Current().DeclarationID = 21;
    mSK_SinkokusyoT::ResetRows(21);
  }
  // Fills a row directly (no recomputation) with recognisable values.
  static void Fill(mSinkokuTBL* row, std::int64_t amount, Long autoCount = 0) {
    row->Kingaku = Currency(amount);
    row->AutoCount = autoCount;
    row->Text1 = "t1-" + std::to_string(amount);
    row->Text2 = "t2-" + std::to_string(amount);
  }

  CSK_SinkokusyoT form;
};

TEST_F(SinkokusyoCopy, FormAToFormBCopiesTheListedItemsOnly) {
  for (Long row = 1; row <= 49; ++row) Fill(RowA(row), 1000 + row, 0);
  Fill(RowA(17), 1017, 1);
  Fill(RowA(31), 1031, 1);
  RowB(38)->Kingaku = Currency(7);  // computed rows are left for the recomputation

  form.CopySinkokuAtoB();

  struct Case {
    Long a, b;
    bool text2, text1, autoCount;
  };
  const Case cases[] = {
      {1, 6, true, false, false},   {2, 7, false, false, false},  {3, 8, true, false, false},
      {5, 5, false, false, false},  {6, 12, false, false, false}, {7, 18, true, false, false},
      {12, 17, false, false, false}, {15, 25, false, false, false}, {17, 27, false, false, true},
      {19, 29, true, false, false}, {20, 30, true, false, true},   {21, 31, true, true, false},
      {22, 32, true, false, true},  {27, 37, true, false, false},  {31, 41, false, false, true},
      {32, 43, true, true, false},  {39, 50, false, false, false}, {40, 51, true, false, false},
      {45, 58, false, false, false}, {48, 66, false, false, false}, {49, 67, false, false, false},
  };
  for (const Case& c : cases) {
    const mSinkokuTBL& a = *RowA(c.a);
    const mSinkokuTBL& b = *RowB(c.b);
    EXPECT_EQ(b.Kingaku, a.Kingaku) << c.a;
    EXPECT_EQ(b.Text2, c.text2 ? a.Text2 : "") << c.a;
    EXPECT_EQ(b.Text1, c.text1 ? a.Text1 : "") << c.a;
    EXPECT_EQ(b.AutoCount, c.autoCount ? a.AutoCount : 0) << c.a;
  }
  EXPECT_EQ(RowB(24)->Kingaku, Currency(0));  // A-14 is not copied
  EXPECT_EQ(RowB(39)->Kingaku, Currency(0));  // A-29 is not copied
  EXPECT_EQ(RowB(38)->Kingaku, Currency(7));
}

TEST_F(SinkokusyoCopy, HandEnteredDeductionsOnFormAResetTheirSchedules) {
  mSK_SyakaiKojyoT::Schedule().Slots()[0].Kingaku = Currency(300'000);
  mSK_KafuKojyoT::Current().Kafu = 1;
  mSK_KafuKojyoT::Current().KafuKojyo = Currency(270'000);
  mSK_HaigusyaKojyoT::Current().Haigusya = 1;
  mSK_HaigusyaKojyoT::Current().HaigusyaKojyo = Currency(380'000);
  mSK_HaigusyaKojyoT::Current().TokubetsuKojyo = Currency(10'000);
  Fill(RowA(15), 300'000, 1);
  Fill(RowA(19), 270'000, 1);
  Fill(RowA(21), 380'000, 1);
  Fill(RowB(31), 5, 1);

  form.CopySinkokuAtoB();

  EXPECT_EQ(mSK_SyakaiKojyoT::Schedule().Slots()[0].Kingaku, Currency(0));
  EXPECT_EQ(mSK_SyakaiKojyoT::Schedule().Slots()[0].DecID, 21);
  EXPECT_EQ(mSK_SyakaiKojyoT::Schedule().Slots()[2].GyoNumber, 3);
  EXPECT_EQ(RowB(25)->Kingaku, Currency(0));

  EXPECT_EQ(mSK_KafuKojyoT::Current().Kafu, 0);
  EXPECT_EQ(mSK_KafuKojyoT::Current().DecID, 21);
  EXPECT_EQ(RowB(29)->Kingaku, Currency(0));
  EXPECT_EQ(RowB(29)->Text2, RowA(19)->Text2);

  EXPECT_EQ(mSK_HaigusyaKojyoT::Current().Haigusya, 0);
  EXPECT_EQ(mSK_HaigusyaKojyoT::Current().HaigusyaKojyo, Currency(0));
  EXPECT_EQ(mSK_HaigusyaKojyoT::Current().TokubetsuKojyo, Currency(0));
  EXPECT_EQ(RowB(31)->Kingaku, Currency(0));
  EXPECT_EQ(RowB(31)->Text2, "");
  EXPECT_EQ(RowB(31)->AutoCount, 0);
  EXPECT_EQ(RowB(31)->Text1, RowA(21)->Text1);
}

TEST_F(SinkokusyoCopy, FormBToFormACopiesBackWithoutResets) {
  for (Long row = 1; row <= 67; ++row) Fill(RowB(row), 2000 + row, 1);
  mSK_KafuKojyoT::Current().Kafu = 1;
  form.CopySinkokuBtoA();
  EXPECT_EQ(RowA(15)->Kingaku, Currency(2025));
  EXPECT_EQ(RowA(15)->AutoCount, 0);
  EXPECT_EQ(RowA(19)->Text2, "t2-2029");
  EXPECT_EQ(RowA(21)->Text1, "t1-2031");
  EXPECT_EQ(RowA(22)->AutoCount, 1);
  EXPECT_EQ(RowA(6)->Kingaku, Currency(2012));
  EXPECT_EQ(RowA(14)->Kingaku, Currency(0));
  EXPECT_EQ(mSK_KafuKojyoT::Current().Kafu, 1);
}

// The breakdown stands in through its link with fixed totals.
void StandInBreakdown(const links::WithholdingTotals& totals) {
  EnsureEngineWired();
  links::BreakdownWithholding().Connect("CSyotokuUtiwakeT", [totals] { return totals; });
}

links::WithholdingTotals SomeTotals() {
  links::WithholdingTotals t;
  t.allA = Currency(120'000);
  t.allB = Currency(150'000);
  t.otherA = Currency(3'000);
  t.otherB = Currency(4'000);
  t.unpaidA = Currency(500);
  t.unpaidB = Currency(600);
  return t;
}

TEST_F(SinkokusyoCopy, WithholdingRowsComeFromTheBreakdownTotals) {
  StandInBreakdown(SomeTotals());
  Fill(RowA(41), 1);
  form.CopySinkokuAtoB();
  EXPECT_EQ(RowB(52)->Kingaku, Currency(150'000));
  EXPECT_EQ(RowB(61)->Kingaku, Currency(4'000));
  EXPECT_EQ(RowB(62)->Kingaku, Currency(600));
  form.CopySinkokuBtoA();
  EXPECT_EQ(RowA(41)->Kingaku, Currency(120'000));
  EXPECT_EQ(RowA(46)->Kingaku, Currency(3'000));
  EXPECT_EQ(RowA(47)->Kingaku, Currency(500));
}

TEST_F(SinkokusyoCopy, WithholdingEnteredByHandGoesAcrossWithItsMark) {
  StandInBreakdown(SomeTotals());
  Fill(RowA(41), 88'000, 1);
  Fill(RowA(46), 2'000, 0);
  RowB(52)->AutoCount = 0;
  RowB(61)->AutoCount = 1;  // a mark of the form B row's past does not stay
  form.CopySinkokuAtoB();
  EXPECT_EQ(RowB(52)->Kingaku, Currency(88'000));
  EXPECT_EQ(RowB(52)->AutoCount, 1);
  EXPECT_EQ(RowB(61)->Kingaku, Currency(4'000));
  EXPECT_EQ(RowB(61)->AutoCount, 0);
}

TEST_F(SinkokusyoCopy, WithholdingGoesAcrossAsItStandsWhenTheBreakdownCannotBeRead) {
  EnsureEngineWired();
  links::BreakdownWithholding().Connect("CSyotokuUtiwakeT", []() -> links::WithholdingTotals {
    throw RuntimeError(3146, "unreadable");
  });
  Fill(RowB(52), 70'000);
  Fill(RowB(61), 1'000);
  Fill(RowB(62), 300);
  form.CopySinkokuBtoA();
  EXPECT_EQ(RowA(41)->Kingaku, Currency(70'000));
  EXPECT_EQ(RowA(46)->Kingaku, Currency(1'000));
  EXPECT_EQ(RowA(47)->Kingaku, Currency(300));
}

TEST_F(SinkokusyoCopy, CreatableByItsRegisteredNameForTheFormChange) {
  Fill(RowA(1), 5'000'000);
  auto rows = CreateObject("RUDORU21.CSK_SinkokusyoT");
  rows->Invoke("CopySinkokuAtoB");
  EXPECT_EQ(RowB(6)->Kingaku, Currency(5'000'000));
}

}  // namespace
}  // namespace rudoru21
