// The first-table computation over the rows of a return: figures written into
// the rows give, row by row, what a preparer computes by hand.
#include <gtest/gtest.h>

#include "support/CurrencyPrinter.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "core/ReturnState.h"
#include "declaration/FormLayout.h"
#include "engine/Wiring.h"
#include "frame/EngineWiring.h"
#include "taxcalc/CalculationLinks.h"
#include "income/mSK_SyotokuT.h"
#include "losses/mSK_SyuseiSinkokuT.h"
#include "taxcalc/mZei.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

class ReturnForm : public ::testing::Test {
 protected:
  void Open(Long bType) {
    // Each case normally runs in its own process; the reset keeps a run of the
    // whole executable in one process honest too.
    ResetReturnState();
    mKumiaiT::Current() = {};
    mZei::BuildFormTables();
    mDeclarationT::Current().DeclarationID = 7;
    mDeclarationT::Current().B_Type = bType;
    mSK_SinkokusyoT::ResetRows(7);
  }
  // Cases stand in for schedules' handlers under their owners' names; the
  // engine's own handlers take their places again for the next case.
  void TearDown() override { engine::ConnectEngineLinks(); }
  // Total income as the income summary holds it (the basic deduction reads it).
  void SetTotalIncome(std::int64_t yen) { mSK_SyotokuT::Head().GoukeiSyotoku = Currency(yen); }

  CSK_SinkokusyoT form;
};

class FormA : public ReturnForm {
 protected:
  void SetUp() override { Open(0); }
  void Row(Long iNo, std::int64_t yen) { form.SetSinkokuA(iNo, Currency(yen)); }
  Currency A(Long iNo) const { return form.SinkokuA(iNo); }
};

class FormB : public ReturnForm {
 protected:
  void SetUp() override { Open(BType::kFormB); }
  void Row(Long iNo, std::int64_t yen) { form.SetSinkokuB(iNo, Currency(yen)); }
  Currency B(Long iNo) const { return form.SinkokuB(iNo); }
};

TEST_F(FormA, SalaryEarnerFromTotalIncomeToTaxToPay) {
  SetTotalIncome(5'000'000);
  Row(14, 5'000'000);  // 所得金額合計
  Row(15, 700'000);    // 社会保険料控除
  Row(17, 40'000);     // 生命保険料控除
  Row(41, 300'000);    // 源泉徴収税額

  EXPECT_EQ(A(23), Currency(480'000));     // 基礎控除
  EXPECT_EQ(A(24), Currency(1'220'000));   // ６から１５までの計
  EXPECT_EQ(A(28), Currency(1'220'000));   // 所得控除合計
  EXPECT_EQ(A(29), Currency(3'780'000));   // 課税される所得金額
  EXPECT_EQ(A(30), Currency(328'500));     // 3,780,000 x 20 % - 427,500
  EXPECT_EQ(A(35), Currency(328'500));
  EXPECT_EQ(A(37), Currency(328'500));
  EXPECT_EQ(A(38), Currency(6'898));       // 6,898.5
  EXPECT_EQ(A(39), Currency(335'398));
  EXPECT_EQ(A(42), Currency(35'300));      // 35,398 to whole hundreds
  EXPECT_EQ(A(43), Currency(0));
  EXPECT_TRUE(CKumiaiT().IsNozeiType());
}

TEST_F(FormA, RefundAndDeductionsBelowTheSubtotal) {
  SetTotalIncome(3'000'000);
  Row(14, 3'000'000);
  Row(15, 400'000);
  Row(25, 100'000);  // 雑損控除
  Row(26, 150'000);  // 医療費控除
  Row(27, 30'000);   // 寄附金控除
  Row(41, 200'000);

  EXPECT_EQ(A(24), Currency(880'000));
  EXPECT_EQ(A(28), Currency(1'160'000));
  EXPECT_EQ(A(29), Currency(1'840'000));
  EXPECT_EQ(A(30), Currency(92'000));
  EXPECT_EQ(A(38), Currency(1'932));
  EXPECT_EQ(A(39), Currency(93'932));
  EXPECT_EQ(A(42), Currency(0));
  EXPECT_EQ(A(43), Currency(106'068));
  EXPECT_TRUE(CKumiaiT().IsKanpuType());
}

TEST_F(FormA, DividendCreditAndCreditsReduceTheTax) {
  SetTotalIncome(6'000'000);
  Row(12, 1'000'001);  // 所得・配当
  Row(14, 6'000'000);
  Row(32, 100'000);    // 住宅借入金等特別控除
  // The credits of row 403, as the housing credit schedules answer them.
  EnsureEngineWired();
  links::HousingCredits().Connect("CNinteiTyoukiT", [] { return Currency(20'000); });
  links::HousingCredits().Connect("CJyutakuTaisin", [] { return Currency(5'000); });
  links::HousingCredits().Connect("CJyutakuTokuteiT2", [] { return Currency(1'000); });
  Row(36, 3'000);      // 災害減免額 (any change reruns with the credits above)

  // 6,000,000 - 480,000 = 5,520,000; 5,520,000 x 20 % - 427,500 = 676,500
  EXPECT_EQ(A(29), Currency(5'520'000));
  EXPECT_EQ(A(30), Currency(676'500));
  EXPECT_EQ(A(31), Currency(100'001));     // 100,000.1 rounded up
  EXPECT_EQ(A(34), Currency(26'000));      // housing credits of row 403
  EXPECT_EQ(A(35), Currency(676'500 - 100'001 - 100'000 - 26'000));
  EXPECT_EQ(A(37), Currency(450'499 - 3'000));
  EXPECT_EQ(A(38), Currency(9'397));       // 447,499 x 2.1 % = 9,397.479
}

// The housing credits row is the sum of the credits that compose it: an
// amount entered on it, even by hand, gives way to them (here none).
TEST_F(FormA, HousingCreditsRowIsTheSumOfItsCreditsOverAnEntry) {
  SetTotalIncome(6'000'000);
  Row(14, 6'000'000);
  form.SetSinkokuAAutoCount(34, 1);
  Row(34, 26'000);     // 住宅耐震改修特別控除, entered
  Row(36, 3'000);      // any change reruns the computation

  EXPECT_EQ(A(34), Currency(0));
  EXPECT_EQ(A(35), Currency(676'500));
}

TEST_F(FormA, PoliticalDonationCreditRowWrittenInsideTheRun) {
  SetTotalIncome(5'000'000);
  // The donation credits' schedule writes its row inside the run.
  EnsureEngineWired();
  links::IncomeTaxForCredits().Connect("CSK_SeitoKifukinKojyoT", [](Currency) {
    CSK_SinkokusyoT rows;
    const Long credit = layout::RowId::kPoliticalDonationCredit;
    if (rows.SinkokuAuto(credit) == 0) rows.SetSinkoku(credit, Currency(29'400));
  });
  Row(14, 5'000'000);
  EXPECT_EQ(A(33), Currency(29'400));
  EXPECT_EQ(A(30), Currency(476'500));  // 4,520,000 x 20 % - 427,500
  EXPECT_EQ(A(35), Currency(476'500 - 29'400));
  EXPECT_EQ(A(39), Currency(447'100 + 9'389));
  EXPECT_EQ(A(42), Currency(456'400));
}

TEST_F(FormA, HandFixedRowsKeepTheirAmountAndRowsBelowFollow) {
  SetTotalIncome(5'000'000);
  Row(14, 5'000'000);
  form.SetSinkokuAAutoCount(29, 1);
  Row(29, 1'000'000);  // taxable income entered by hand
  EXPECT_EQ(A(29), Currency(1'000'000));
  EXPECT_EQ(A(30), Currency(50'000));
  EXPECT_EQ(A(38), Currency(1'050));
  EXPECT_EQ(A(39), Currency(51'050));

  form.SetSinkokuAAutoCount(30, 1);
  Row(30, 60'000);
  EXPECT_EQ(A(30), Currency(60'000));
  EXPECT_EQ(A(39), Currency(61'260));

  // The basic deduction is recomputed even when marked as entered by hand.
  form.SetSinkokuAAutoCount(23, 1);
  Row(23, 1);
  EXPECT_EQ(A(23), Currency(480'000));
}

// Every computed row of form A under the two rules: a row kept if entered by
// hand keeps an amount written after its flag, a row always overwritten gets
// the computed amount back.
TEST_F(FormA, KeptAndAlwaysOverwrittenRows) {
  struct Case {
    Long row;
    bool kept;
  };
  const Case cases[] = {
      {23, false}, {24, true},  {28, true},  {29, true},  {30, true},  {31, true},  {33, true},
      {34, false}, {35, true},  {37, true},  {38, true},  {39, true},  {42, false}, {43, false},
  };
  // With a credit composing the housing credits row, that row is always overwritten.
  EnsureEngineWired();
  links::HousingCredits().Connect("CNinteiTyoukiT", [] { return Currency(0); });
  const Currency mark(123'457);
  for (const Case& c : cases) {
    Open(0);
    SetTotalIncome(5'000'000);
    Row(12, 300'000);
    Row(14, 5'000'000);
    Row(41, 100'000);
    const Currency computed = A(c.row);
    form.SetSinkokuAAutoCount(c.row, 1);
    Row(c.row, 123'457);
    EXPECT_EQ(A(c.row), c.kept ? mark : computed) << "row " << c.row;
  }
}

TEST_F(FormA, NegativeTaxableFixedByHandHasNoTax) {
  form.SetSinkokuAAutoCount(29, 1);
  Row(29, -500'000);
  EXPECT_EQ(A(30), Currency(0));
}

TEST_F(FormA, DeferralRows) {
  SetTotalIncome(2'000'000);
  Row(14, 2'000'000);  // taxable 1,520,000: tax 76,000 + 1,596 = 77,596; pays 77,500
  Row(49, 38'800);     // above 38,750: cleared
  EXPECT_EQ(A(42), Currency(77'500));
  EXPECT_EQ(A(49), Currency(0));
  EXPECT_EQ(A(48), Currency(0));
  Row(49, 30'000);
  EXPECT_EQ(A(49), Currency(30'000));
  EXPECT_EQ(A(48), Currency(47'500));
}

TEST_F(FormA, BasicDeductionBandsFromTheIncomeSummaryTotal) {
  struct Case {
    std::int64_t total;
    std::int64_t basic;
  };
  const Case cases[] = {{24'000'000, 480'000}, {24'000'001, 320'000}, {24'500'001, 160'000}, {25'000'001, 0}};
  std::int64_t social = 1;
  for (const Case& c : cases) {
    SetTotalIncome(c.total);
    Row(15, ++social);  // a changed deduction row reruns from the deductions
    EXPECT_EQ(A(23), Currency(c.basic)) << c.total;
  }
}

TEST_F(FormA, SameAmountWrittenTwiceRecomputesOnce) {
  Row(15, 100'000);
  EXPECT_EQ(A(28), Currency(580'000));
  mSK_SinkokusyoT::RowA(28)->Kingaku = Currency(1);  // a mark a rerun would overwrite
  Row(15, 100'000);
  EXPECT_EQ(A(28), Currency(1));
  Row(15, 100'001);
  EXPECT_EQ(A(28), Currency(580'001));
}

TEST_F(FormA, HandEntryFlagWriteAlwaysRecomputes) {
  Row(15, 100'000);
  mSK_SinkokusyoT::RowA(28)->Kingaku = Currency(1);
  form.SetSinkokuAAutoCount(15, 0);  // unchanged flag
  EXPECT_EQ(A(28), Currency(580'000));
}

TEST_F(FormA, TextsNeverRecompute) {
  Row(15, 100'000);
  mSK_SinkokusyoT::RowA(28)->Kingaku = Currency(1);
  form.SetSinkokuAKubun(15, "1");
  form.SetSinkokuAKubun1(15, "x");
  EXPECT_EQ(A(28), Currency(1));
}

TEST_F(FormB, BusinessIncomeWithDividendsAndPrepaidTax) {
  SetTotalIncome(8'000'000);
  Row(17, 200'000);    // 所得・配当
  Row(24, 8'000'000);  // 所得金額合計
  Row(25, 1'000'000);
  Row(52, 500'000);    // 源泉徴収税額
  Row(54, 100'000);    // 予定納税額

  EXPECT_EQ(B(33), Currency(480'000));
  EXPECT_EQ(B(34), Currency(1'480'000));
  EXPECT_EQ(B(38), Currency(1'480'000));
  EXPECT_EQ(B(39), Currency(6'520'000));
  EXPECT_EQ(B(40), Currency(876'500));     // 6,520,000 x 20 % - 427,500
  EXPECT_EQ(B(41), Currency(20'000));
  EXPECT_EQ(B(46), Currency(856'500));
  EXPECT_EQ(B(48), Currency(856'500));
  EXPECT_EQ(B(49), Currency(17'986));      // 17,986.5
  EXPECT_EQ(B(50), Currency(874'486));
  EXPECT_EQ(B(53), Currency(374'400));     // 374,486 to whole hundreds
  EXPECT_EQ(B(55), Currency(274'400));
  EXPECT_EQ(B(56), Currency(0));
  EXPECT_EQ(form.SogoKazei(), Currency(8'000'000));
  EXPECT_EQ(form.SyotokuKojyo(), Currency(1'480'000));
}

TEST_F(FormB, KeptAndAlwaysOverwrittenRows) {
  struct Case {
    Long row;
    bool kept;
  };
  const Case cases[] = {
      {33, false}, {34, true}, {38, true}, {39, true},  {40, true},  {41, true},  {44, true},
      {45, false}, {46, true}, {48, true}, {49, true},  {50, true},  {53, false}, {55, false},
      {56, false},
  };
  // With a credit composing the housing credits row, that row is always overwritten.
  EnsureEngineWired();
  links::HousingCredits().Connect("CNinteiTyoukiT", [] { return Currency(0); });
  const Currency mark(123'457);
  for (const Case& c : cases) {
    Open(BType::kFormB);
    SetTotalIncome(5'000'000);
    Row(17, 300'000);
    Row(24, 5'000'000);
    Row(52, 100'000);
    const Currency computed = B(c.row);
    form.SetSinkokuBAutoCount(c.row, 1);
    Row(c.row, 123'457);
    EXPECT_EQ(B(c.row), c.kept ? mark : computed) << "row " << c.row;
  }
}

// Which writes recompute the incomes before the deductions: rows before the
// first deduction row, on form B also the loss carried forward (row 63), and
// every third-table amount.
TEST_F(FormB, IncomesRecomputedForIncomeRowsAndTheCarriedLoss) {
  struct Case {
    const char* name;
    void (*write)(CSK_SinkokusyoT&);
    bool withIncomes;
  };
  const Case cases[] = {
      {"A-14", [](CSK_SinkokusyoT& f) { f.SetSinkokuA(14, Currency(1)); }, true},
      {"A-15", [](CSK_SinkokusyoT& f) { f.SetSinkokuA(15, Currency(1)); }, false},
      {"A-14 flag", [](CSK_SinkokusyoT& f) { f.SetSinkokuAAutoCount(14, 0); }, true},
      {"B-24", [](CSK_SinkokusyoT& f) { f.SetSinkokuB(24, Currency(1)); }, true},
      {"B-25", [](CSK_SinkokusyoT& f) { f.SetSinkokuB(25, Currency(1)); }, false},
      {"B-62", [](CSK_SinkokusyoT& f) { f.SetSinkokuB(62, Currency(1)); }, false},
      {"B-63", [](CSK_SinkokusyoT& f) { f.SetSinkokuB(63, Currency(1)); }, true},
      {"B-63 right", [](CSK_SinkokusyoT& f) { f.SetSinkokuBRight(29, Currency(2)); }, true},
      {"B-64", [](CSK_SinkokusyoT& f) { f.SetSinkokuB(64, Currency(1)); }, false},
      {"T-12", [](CSK_SinkokusyoT& f) { f.SetSinkokuBun(12, Currency(1)); }, true},
      {"row ID 303", [](CSK_SinkokusyoT& f) { f.SetSinkoku(303, Currency(2)); }, false},
  };
  for (const Case& c : cases) {
    const mZei::ComputationRuns before = mZei::RunCounts();
    c.write(form);
    EXPECT_GT(mZei::RunCounts().total, before.total) << c.name;
    EXPECT_EQ(mZei::RunCounts().withIncomes - before.withIncomes, c.withIncomes ? 1u : 0u) << c.name;
  }
}

TEST_F(FormB, RefundWithDeclaredTaxBelowZero) {
  SetTotalIncome(1'000'000);
  Row(24, 1'000'000);  // taxable 520,000: tax 26,000 + 546
  Row(52, 40'000);
  EXPECT_EQ(B(50), Currency(26'546));
  EXPECT_EQ(B(53), Currency(-13'454));
  EXPECT_EQ(B(55), Currency(0));
  EXPECT_EQ(B(56), Currency(13'454));
  Row(67, 1'000);  // no tax to pay: deferral cleared
  EXPECT_EQ(B(67), Currency(0));
  EXPECT_EQ(B(66), Currency(0));
}

TEST_F(FormB, LossReturnTakesAFlatDividendCredit) {
  mDeclarationT::Current().B_Type = BType::kFormB | BType::kSonsitu;
  SetTotalIncome(30'000'000);
  Row(17, 1'000'001);
  Row(24, 30'000'000);
  EXPECT_EQ(B(41), Currency(100'001));
}

TEST_F(FormB, AmendedReturnIncreases) {
  mKumiaiT::Current().SyuseiMode = mKumiaiT::kSyuseiModeBit | 2;
  auto& amended = mSK_SyuseiSinkokuT::Data();
  amended.SyuseiCnt = 1;
  amended.slots[1].SyuseiNo = 1;
  amended.SyuseiNo = 1;
  amended.rows[31].Kingaku = Currency(100);
  amended.rows[32].Kingaku = Currency(20);
  amended.rows[33].Kingaku = Currency(3);
  amended.prevDeclaredTax = Currency(-30'000);
  amended.prevAmountToPay = Currency(0);
  amended.prevRefund = Currency(30'000);

  SetTotalIncome(1'000'000);
  Row(24, 1'000'000);  // declared tax 26,500, pays 26,500
  EXPECT_EQ(B(53), Currency(26'500));
  EXPECT_EQ(B(55), Currency(26'500));
  EXPECT_EQ(amended.rows[34].Kingaku, Currency(123));         // ３１～３３合計
  EXPECT_EQ(amended.rows[51].Kingaku, Currency(56'500));      // declared tax increase
  EXPECT_EQ(amended.rows[52].Kingaku, Currency(56'500));      // third-period increase
}

TEST_F(FormB, AmendedRowsLeftAloneWhenTheShownAmendmentIsNotTheLatest) {
  mKumiaiT::Current().SyuseiMode = mKumiaiT::kSyuseiModeBit | 2;
  auto& amended = mSK_SyuseiSinkokuT::Data();
  amended.SyuseiCnt = 2;
  amended.slots[1].SyuseiNo = 1;
  amended.slots[2].SyuseiNo = 2;
  amended.SyuseiNo = 1;
  SetTotalIncome(1'000'000);
  Row(24, 1'000'000);
  EXPECT_EQ(amended.rows[51].Kingaku, Currency(0));
}

class ThirdTable : public ReturnForm {
 protected:
  void SetUp() override { Open(BType::kFormB | BType::kBunri); }
  void Row(Long iNo, std::int64_t yen) { form.SetSinkokuB(iNo, Currency(yen)); }
  void Bun(Long iNo, std::int64_t yen) { form.SetSinkokuBun(iNo, Currency(yen)); }
  Currency B(Long iNo) const { return form.SinkokuB(iNo); }
  Currency T(Long iNo) const { return mSK_SinkokusyoT::AmountThird(iNo); }
};

TEST_F(ThirdTable, DeductionsAbsorbedBySeparateIncomesAndTaxFromTheThirdTable) {
  SetTotalIncome(5'300'000);
  Row(24, 3'000'000);
  Row(25, 3'000'000);  // deductions 3,480,000 exceed the comprehensive income by 480,000
  Bun(12, 300'000);    // 所得・短期一般
  Bun(14, 2'000'000);  // 所得・長期一般
  Bun(32, 90'000);     // short-term tax as stored by the front end

  EXPECT_EQ(B(38), Currency(3'480'000));
  EXPECT_EQ(B(39), Currency(0));
  EXPECT_EQ(T(23), Currency(0));
  EXPECT_EQ(T(24), Currency(0));
  EXPECT_EQ(T(25), Currency(1'820'000));
  EXPECT_EQ(T(31), Currency(0));
  EXPECT_EQ(T(33), Currency(273'000));  // 15 % of 1,820,000
  EXPECT_EQ(T(39), Currency(363'000));
  EXPECT_EQ(B(40), T(39));
  EXPECT_EQ(B(49), Currency(7'623));
  EXPECT_EQ(B(50), Currency(370'623));
  EXPECT_EQ(B(53), Currency(370'600));
}

TEST_F(ThirdTable, ComprehensiveIncomeTaxedInTheThirdTable) {
  SetTotalIncome(10'000'000);
  Row(24, 6'000'000);
  Bun(19, 1'000'000);  // 所得・上場株式等の配当
  Bun(42, 200'000);    // carried loss deducted from it
  Row(17, 500'000);    // dividend income of the first table

  // 6,000,000 - 480,000 = 5,520,000 → 676,500; dividends 800,000 x 15 % = 120,000
  EXPECT_EQ(T(23), Currency(5'520'000));
  EXPECT_EQ(T(27), Currency(800'000));
  EXPECT_EQ(T(31), Currency(676'500));
  EXPECT_EQ(T(35), Currency(120'000));
  EXPECT_EQ(T(39), Currency(796'500));
  EXPECT_EQ(B(39), Currency(0));
  EXPECT_EQ(B(40), Currency(796'500));
  EXPECT_EQ(B(41), Currency(50'000));  // taxable 6,320,000: all at 10 %
}

TEST_F(ThirdTable, LossScheduleBesideTheThirdTableKeepsTheTwoRateCredit) {
  mDeclarationT::Current().B_Type = BType::kFormB | BType::kBunri | BType::kSonsitu;
  SetTotalIncome(12'000'000);
  Row(17, 1'000'000);
  Row(24, 12'000'000);
  // Taxable 11,520,000: the dividends lie above 10,000,000 and get 5 %, not a flat 10 %.
  EXPECT_EQ(B(41), Currency(50'000));
}

TEST_F(ThirdTable, KeptAndAlwaysOverwrittenRows) {
  struct Case {
    bool third;  // a third-table row, else a form B row
    Long row;
    bool kept;
  };
  const Case cases[] = {
      {true, 23, false}, {true, 27, false}, {true, 31, true},  {true, 33, false},
      {true, 35, false}, {true, 39, false}, {false, 39, true}, {false, 40, true},
  };
  const Currency mark(123'457);
  for (const Case& c : cases) {
    Open(BType::kFormB | BType::kBunri);
    SetTotalIncome(5'000'000);
    Row(24, 5'000'000);
    Bun(14, 1'000'000);
    Bun(19, 400'000);
    mSinkokuTBL& row = *(c.third ? mSK_SinkokusyoT::RowThird(c.row) : mSK_SinkokusyoT::RowB(c.row));
    const Currency computed = row.Kingaku;
    row.AutoCount = 1;
    row.Kingaku = mark;
    form.SetSinkokuBAutoCount(25, 0);  // a flag write reruns the path with the same figures
    EXPECT_EQ(row.Kingaku, c.kept ? mark : computed) << (c.third ? "T-" : "B-") << c.row;
  }
}

// The line between the dividend credit's 10 % and 5 % is drawn on the taxable
// incomes of the comprehensive income and the separately taxed gains, shares,
// listed dividends and futures; forest and retirement income stay outside it.
TEST_F(ThirdTable, TheDividendCreditLineLeavesForestAndRetirementIncomeOut) {
  struct Case {
    const char* what;
    Long separateIncome;  // third-table income row holding 9,000,000
    std::int64_t credit;
  };
  const Case cases[] = {
      {"retirement income", layout::ThirdTable::kRetirementIncome, 200'000},
      {"forest income", layout::ThirdTable::kForestIncome, 200'000},
      {"long-term gains", layout::ThirdTable::kLongGeneralIncome, 100'000},
      {"listed shares", layout::ThirdTable::kListedStockIncome, 100'000},
      {"futures", layout::ThirdTable::kFuturesIncome, 100'000},
  };
  for (const Case& c : cases) {
    Open(BType::kFormB | BType::kBunri);
    SetTotalIncome(14'000'000);
    Row(17, 2'000'000);  // dividends
    Row(24, 5'000'000);  // with business income 3,000,000
    Bun(c.separateIncome, 9'000'000);
    // Comprehensive taxable 4,520,000: with the gains 13,520,000, and the
    // dividends lie wholly above 10,000,000.
    EXPECT_EQ(T(23), Currency(4'520'000)) << c.what;
    EXPECT_EQ(B(41), Currency(c.credit)) << c.what;
  }
}

TEST_F(ThirdTable, HandFixedTaxableIncomeKeptAndUsedForTheDividendCredit) {
  SetTotalIncome(12'000'000);
  Row(17, 1'000'000);
  Row(24, 12'000'000);
  form.SetSinkokuBAutoCount(39, 1);
  Row(39, 10'500'000);
  EXPECT_EQ(B(39), Currency(10'500'000));
  EXPECT_EQ(B(41), Currency(75'000));  // 500,000 at 10 % and 500,000 at 5 %
}

}  // namespace
}  // namespace rudoru21
