// The donation deduction and the donation credits against figures worked out
// by hand: the 40 % income limit, the 2,000 yen floor, the rates, the 25 %
// tax caps and the 100-yen truncation, and the rows they write.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "income/InMemoryReturn.h"
#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

using layout::RowId::kDonation;
using layout::RowId::kPoliticalDonationCredit;

class DonationComputationTest : public test::InMemoryReturnTest {
 protected:
  DonationComputationTest() : InMemoryReturnTest(7) {}
  CSK_SinkokusyoT form;
};

struct DeductionCase {
  const char* name;
  std::int64_t income, claimed;
  std::int64_t d, e, deduction;
};

TEST_F(DonationComputationTest, DeductionAtTheIncomeLimitAndTheFloor) {
  const DeductionCase cases[] = {
      {"WithinTheLimit", 5'000'000, 50'000, 5'000'000, 2'000'000, 48'000},
      {"FortyPercentCap", 5'000'000, 3'000'000, 5'000'000, 2'000'000, 1'998'000},
      {"AtTheCap", 5'000'000, 2'000'000, 5'000'000, 2'000'000, 1'998'000},
      {"AtTheFloor", 5'000'000, 2'000, 5'000'000, 2'000'000, 0},
      {"OneAboveTheFloor", 5'000'000, 2'001, 5'000'000, 2'000'000, 1},
      {"LimitTruncated", 1'000'001, 500'000, 1'000'001, 400'000, 398'000},
      {"NoIncome", 0, 50'000, 0, 0, 0},
      {"NegativeIncome", -1'000'000, 50'000, 0, 0, 0},
  };
  for (const DeductionCase& c : cases) {
    CSK_KifukinKojyoT k;
    k.SetIppan(c.claimed);
    k.SetSosyotoku(c.income);  // a write of the income runs Calc
    EXPECT_EQ(k.KifukinD(), Currency(c.d)) << c.name;
    EXPECT_EQ(k.KifukinE(), Currency(c.e)) << c.name;
    EXPECT_EQ(k.KifukinKojyo(), Currency(c.deduction)) << c.name;
  }
}

TEST_F(DonationComputationTest, DeductionReflectsOnItsRowUnlessFixedByHand) {
  CSK_KifukinKojyoT k;
  k.SetIppan(50'000);
  k.SetSosyotoku(5'000'000);
  k.SetKingaku(80'000);  // the specified donations reach the credits' Tokutei
  EXPECT_EQ(CSK_SeitoKifukinKojyoT().Tokutei(), Currency(80'000));
  k.Reflect();
  EXPECT_EQ(form.Sinkoku(kDonation), Currency(48'000));

  form.SetSinkokuAAutoCount(layout::FormA::kDonation, 1);
  form.SetSinkokuA(layout::FormA::kDonation, 12'345);
  k.SetIppan(100'000);
  k.Reflect();
  EXPECT_EQ(k.KifukinKojyo(), Currency(98'000));
  EXPECT_EQ(form.Sinkoku(kDonation), Currency(12'345));
}

TEST_F(DonationComputationTest, DisasterDonationsAreAlwaysZero) {
  CSK_KifukinKojyoT k;
  k.SetSinsai(50'000);
  EXPECT_EQ(k.Sinsai(), Currency(0));
  k.SetIppan(50'000);
  k.SetSosyotoku(5'000'000);
  EXPECT_EQ(k.KifukinKojyo(), Currency(48'000));

  CSK_SeitoKifukinKojyoT s;
  s.SetSinsai(50'000);
  EXPECT_EQ(s.Sinsai(), Currency(0));
}

TEST_F(DonationComputationTest, DeductionSnapshotAndUndo) {
  CSK_KifukinKojyoT k;
  k.SetName("日本赤十字社");
  k.SetIppan(50'000);
  k.SetSosyotoku(5'000'000);
  k.CloneSet();
  k.SetName("other");
  k.SetIppan(900'000);
  k.SetSosyotoku(1'000'000);
  EXPECT_EQ(k.KifukinKojyo(), Currency(398'000));
  k.CancelProc();
  EXPECT_EQ(k.Name(), "日本赤十字社");
  EXPECT_EQ(k.Ippan(), Currency(50'000));
  EXPECT_EQ(k.Sosyotoku(), Currency(5'000'000));
  EXPECT_EQ(k.KifukinKojyo(), Currency(48'000));
}

// The amounts claimed as credit and the figures they give.
struct CreditCase {
  const char* name;
  std::int64_t income, tax, ippan, seitou, npo, koueki, disaster;
  std::int64_t political, publicInterest, nonProfit, disasterCredit;
};

TEST_F(DonationComputationTest, CreditsAtTheirRatesCapsAndTruncation) {
  const CreditCase cases[] = {
      // (100,000 - 2,000) x 30 %; 25 % of 300,000 is 75,000
      {"Political", 5'000'000, 300'000, 0, 100'000, 0, 0, 0, 29'400, 0, 0, 0},
      // capped at 25 % of 100,000
      {"PoliticalCapped", 5'000'000, 100'000, 0, 100'000, 0, 0, 0, 25'000, 0, 0, 0},
      // (10,350 - 2,000) x 30 % = 2,505 -> 2,500
      {"PoliticalTruncatedTo100", 5'000'000, 300'000, 0, 10'350, 0, 0, 0, 2'500, 0, 0, 0},
      // 25 % of 100,399 = 25,099.75 -> 25,000
      {"CapTruncatedTo100", 5'000'000, 100'399, 0, 200'000, 0, 0, 0, 25'000, 0, 0, 0},
      // the deduction's 2,000 uses up the floor: 10,000 x 30 %
      {"FloorUsedUp", 5'000'000, 300'000, 2'000, 10'000, 0, 0, 0, 3'000, 0, 0, 0},
      // 40 % of 1,000,000 less the 300,000 of the deduction leaves 100,000
      {"IncomeLimit", 1'000'000, 200'000, 300'000, 200'000, 0, 0, 0, 30'000, 0, 0, 0},
      // (100,000 - 2,000) x 40 % = 39,200 > 25,000: the non-profit credit gets nothing of the shared cap
      {"SharedCap", 5'000'000, 100'000, 0, 0, 50'000, 100'000, 0, 0, 25'000, 0, 0},
      // the public-interest credit takes 4,000 of the 75,000; the non-profit one 50,000 x 40 %
      {"SharedCapRoom", 5'000'000, 300'000, 0, 0, 50'000, 12'000, 0, 0, 4'000, 20'000, 0},
      // a political donation below the floor gives nothing
      {"BelowTheFloor", 5'000'000, 300'000, 0, 1'000, 0, 0, 0, 0, 0, 0, 0},
      // (100,000 - 2,000) x 40 %
      {"Disaster", 5'000'000, 300'000, 0, 0, 0, 0, 100'000, 0, 0, 0, 39'200},
      // the public-interest credit fills the shared cap
      {"DisasterAfterTheSharedCap", 5'000'000, 100'000, 0, 0, 0, 100'000, 100'000, 0, 25'000, 0, 0},
      {"NegativeIncome", -100'000, 0, 0, 0, 50'000, 0, 0, 0, 0, 0, 0},
  };
  for (const CreditCase& c : cases) {
    ResetReturnState();
    CSK_SeitoKifukinKojyoT s;
    s.SetIppan(c.ippan);
    s.SetSeitou(c.seitou);
    s.SetNpo(c.npo);
    s.SetKoueki(c.koueki);
    s.SetTokuteiSinsai(c.disaster);
    s.SetSyotokuzei(c.tax);
    s.SetSosyotoku(c.income);
    s.Calc();
    EXPECT_EQ(s.SeitoKojyo(), Currency(c.political)) << c.name;
    EXPECT_EQ(s.KouekiKojyo(), Currency(c.publicInterest)) << c.name;
    EXPECT_EQ(s.NpoKojyo(), Currency(c.nonProfit)) << c.name;
    EXPECT_EQ(s.TokuteiSinsaiKojyo(), Currency(c.disasterCredit)) << c.name;
    EXPECT_EQ(s.KifukinKojyo(), Currency(c.political + c.publicInterest + c.nonProfit + c.disasterCredit)) << c.name;
  }
}

TEST_F(DonationComputationTest, CreditWorkingLines) {
  CSK_SeitoKifukinKojyoT s;
  s.SetSeitou(100'000);
  s.SetSyotokuzei(300'000);
  s.SetSosyotoku(5'000'000);
  EXPECT_EQ(s.SeitoC(), Currency(100'000));
  EXPECT_EQ(s.SeitoE(), Currency(2'000'000));
  EXPECT_EQ(s.SeitoF(), Currency(2'000'000));
  EXPECT_EQ(s.SeitoG(), Currency(100'000));
  EXPECT_EQ(s.SeitoH(), Currency(2'000));
  EXPECT_EQ(s.SeitoI(), Currency(29'400));
  EXPECT_EQ(s.SeitoJ(), Currency(300'000));
  EXPECT_EQ(s.SeitoK(), Currency(75'000));

  // Shared cap: 25,000 of 100,000 tax, all taken by the public-interest credit.
  s.SetSeitou(0);
  s.SetKoueki(100'000);
  s.SetNpo(50'000);
  s.SetSyotokuzei(100'000);
  EXPECT_EQ(s.KouekiI(), Currency(39'200));
  EXPECT_EQ(s.KouekiKojyo(), Currency(25'000));
  EXPECT_EQ(s.NpoB(), Currency(100'000));
  EXPECT_EQ(s.NpoH(), Currency(0));
  EXPECT_EQ(s.NpoL(), Currency(0));
  EXPECT_EQ(s.NpoKojyo(), Currency(0));
  EXPECT_EQ(s.KouekiL(), Currency(0));
  EXPECT_EQ(s.TokuSinO(), Currency(0));

  // Below the floor the difference rounds toward minus infinity.
  s.SetKoueki(0);
  s.SetNpo(0);
  s.SetSeitou(1'000);
  s.Calc();
  EXPECT_EQ(s.SeitoI(), Currency(-300));
  EXPECT_EQ(s.SeitoKojyo(), Currency(0));
}

TEST_F(DonationComputationTest, IncomeAndTaxRecomputeOnlyWhenChanged) {
  CSK_SeitoKifukinKojyoT s;
  s.SetSeitou(100'000);
  s.SetSyotokuzei(300'000);
  s.SetSosyotoku(5'000'000);
  EXPECT_EQ(s.KifukinKojyo(), Currency(29'400));

  s.SetSeitou(200'000);           // no recompute
  s.SetSyotokuzei(300'000);       // unchanged: no recompute
  s.SetSosyotoku(5'000'000);
  EXPECT_EQ(s.KifukinKojyo(), Currency(29'400));
  s.SetSyotokuzei(200'000);       // changed: recomputed, the row untouched
  EXPECT_EQ(s.KifukinKojyo(), Currency(50'000));
  EXPECT_EQ(form.Sinkoku(kPoliticalDonationCredit), Currency(0));

  // The tax computation hands its tax (here fixed by hand) to the credits,
  // which write their row inside the run.
  form.SetSinkokuAAutoCount(layout::FormA::kTaxOnTaxable, 1);
  form.SetSinkokuA(layout::FormA::kTaxOnTaxable, 200'000);
  EXPECT_EQ(s.Syotokuzei(), Currency(200'000));
  EXPECT_EQ(form.Sinkoku(kPoliticalDonationCredit), Currency(50'000));
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Currency(150'000));

  // A credit row fixed by hand keeps its amount.
  form.SetSinkokuAAutoCount(layout::FormA::kPoliticalDonationCredit, 1);
  form.SetSinkokuA(layout::FormA::kPoliticalDonationCredit, 7'000);
  form.SetSinkokuA(layout::FormA::kTaxOnTaxable, 400'000);
  EXPECT_EQ(s.KifukinKojyo(), Currency(59'400));
  EXPECT_EQ(form.Sinkoku(kPoliticalDonationCredit), Currency(7'000));
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Currency(393'000));
}

TEST_F(DonationComputationTest, CreditSnapshotRestoresComputedFigures) {
  CSK_SeitoKifukinKojyoT s;
  s.SetSeitou(100'000);
  s.SetSyotokuzei(300'000);
  s.SetSosyotoku(5'000'000);
  s.CloneSet();
  s.SetSeitou(1'000);
  s.SetSosyotoku(1'000'000);
  EXPECT_EQ(s.SeitoI(), Currency(-300));
  s.CancelProc();
  EXPECT_EQ(s.Seitou(), Currency(100'000));
  EXPECT_EQ(s.Sosyotoku(), Currency(5'000'000));
  EXPECT_EQ(s.SeitoI(), Currency(29'400));
  EXPECT_EQ(s.SeitoKojyo(), Currency(29'400));
  EXPECT_EQ(s.KifukinKojyo(), Currency(29'400));
}

// A return whose income changes: the deduction and the credits follow the
// total income the tax computation pushes, and the credits the tax it
// computes with the new deduction, through the computation's re-entry.
TEST_F(DonationComputationTest, DeductionAndCreditsFollowTheIncomeOfTheReturn) {
  CSK_KifukinKojyoT deduction;
  deduction.SetIppan(2'000'000);
  deduction.SetKingaku(2'000'000);
  CSK_SeitoKifukinKojyoT credits;
  credits.SetIppan(2'000'000);
  credits.SetSeitou(20'000);
  credits.SetKoueki(10'000);
  CSK_SyotokuT summary;
  const auto A = [this](Long row) { return form.SinkokuA(row); };

  // Salary 5,000,000: income 3,560,000, limit 1,424,000 -> deduction 1,422,000.
  // Taxable 3,560,000 - 1,902,000 = 1,658,000, tax 5 % = 82,900. The limit
  // is used up by the deduction's donations: no credit.
  summary.SetSyunyuA(layout::FormA::kSalaryReceipts, 5'000'000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(layout::FormA::kTotalIncome), Currency(3'560'000));
  EXPECT_EQ(A(layout::FormA::kDonation), Currency(1'422'000));
  EXPECT_EQ(A(layout::FormA::kTotalDeductions), Currency(1'902'000));
  EXPECT_EQ(A(layout::FormA::kTaxOnTaxable), Currency(82'900));
  EXPECT_EQ(A(layout::FormA::kPoliticalDonationCredit), Currency(0));
  EXPECT_EQ(A(layout::FormA::kAmountToPay), Currency(84'600));  // 82,900 + 1,740

  // Salary 8,000,000: income 6,100,000, limit 2,440,000 -> deduction
  // 1,998,000. Taxable 6,100,000 - 2,478,000 = 3,622,000, tax 296,900.
  // 430,000 of room: political 20,000 x 30 % = 6,000, public-interest
  // 10,000 x 40 % = 4,000, both under 25 % of the tax (74,200).
  summary.SetSyunyuA(layout::FormA::kSalaryReceipts, 8'000'000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(layout::FormA::kTotalIncome), Currency(6'100'000));
  EXPECT_EQ(A(layout::FormA::kDonation), Currency(1'998'000));
  EXPECT_EQ(A(layout::FormA::kTaxOnTaxable), Currency(296'900));
  EXPECT_EQ(credits.Syotokuzei(), Currency(296'900));
  EXPECT_EQ(credits.SeitoK(), Currency(74'200));
  EXPECT_EQ(A(layout::FormA::kPoliticalDonationCredit), Currency(10'000));
  EXPECT_EQ(A(layout::FormA::kNetTax), Currency(286'900));
  EXPECT_EQ(A(layout::FormA::kReconstructionTax), Currency(6'024));
  EXPECT_EQ(A(layout::FormA::kAmountToPay), Currency(292'900));

  // Back to 5,000,000: both figures return.
  summary.SetSyunyuA(layout::FormA::kSalaryReceipts, 5'000'000);
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(A(layout::FormA::kDonation), Currency(1'422'000));
  EXPECT_EQ(A(layout::FormA::kPoliticalDonationCredit), Currency(0));
}

}  // namespace
}  // namespace rudoru21
