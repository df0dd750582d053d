// The joint-debt table: each debtor's burden of the joint debt from the part
// of the price the debtor bears, and the debtor's part of its year-end
// balance; the re-residence record's use bits.
#include <gtest/gtest.h>

#include <utility>

#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuKojyo3.h"
#include "housing/CJyutakuKojyoSai.h"
#include "housing/mJyutakuKojyoT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

constexpr Long kTaxpayer = 1, kTotal = 4;

class JointDebt : public test::InMemoryReturnTest {
 protected:
  JointDebt() : InMemoryReturnTest(42) {}
  void SetUp() override {
    InMemoryReturnTest::SetUp();
    mJyutakuKojyoT::Main().Clear();
    mJyutakuKojyoT::Balances().Clear();
    mJyutakuKojyoT::JointDebt().Clear();
    mJyutakuKojyoT::ReResidence().Clear();
  }
  // House 30,000,000 and land 10,000,000 bought with a joint debt of
  // 36,000,000 whose year-end balance is 34,000,000; the taxpayer owns half
  // of each and put in 2,000,000 of own funds.
  void Purchase() {
    main.SetKSyutoku(Currency(30'000'000));
    main.SetTSyutoku(Currency(10'000'000));
    j.SetKBunsi(kTaxpayer, Currency(1));
    j.SetKBunbo(kTaxpayer, Currency(2));
    j.SetTBunsi(kTaxpayer, Currency(1));
    j.SetTBunbo(kTaxpayer, Currency(2));
    j.SetFutan(kTaxpayer, Currency(2'000'000));
    j.SetRentaiSaimu(kTotal, Currency(36'000'000));
    j.SetRentaiZandaka(kTotal, Currency(34'000'000));
  }

  CJyutakuKojyo1 main;
  CJyutakuKojyo3 j;
};

TEST_F(JointDebt, TheBalanceIsSplitByTheBurdenShare) {
  Purchase();
  j.SetTandokuZandaka(kTaxpayer, Currency(1'000'000));
  j.SetFutanWariai(kTaxpayer, Currency(50));
  EXPECT_EQ(j.KTaika1(kTotal), Currency(30'000'000));
  EXPECT_EQ(j.TTaika1(kTotal), Currency(10'000'000));
  EXPECT_EQ(j.KTaika2(kTaxpayer), Currency(15'000'000));
  EXPECT_EQ(j.TTaika2(kTaxpayer), Currency(5'000'000));
  EXPECT_EQ(j.STaika(kTaxpayer), Currency(20'000'000));
  EXPECT_EQ(j.Kariire(kTaxpayer), Currency(18'000'000));
  EXPECT_EQ(j.FutanWariaiCalc(kTaxpayer), Currency(50));
  EXPECT_EQ(j.RentaiKyoyuZandaka(kTaxpayer), Currency(17'000'000));
  EXPECT_EQ(j.KariireZandaka(kTaxpayer), Currency(18'000'000));  // 1,000,000 sole + 17,000,000
  EXPECT_EQ(j.Futan(kTotal), Currency(2'000'000));
  EXPECT_EQ(j.FutanWariaiCalc(kTotal), Currency(50));
  EXPECT_EQ(j.FutanWariai(kTotal), Currency(50));

  // A second debtor's share adds to the totals.
  j.SetKBunsi(2, Currency(1));
  j.SetKBunbo(2, Currency(2));
  j.SetTBunsi(2, Currency(1));
  j.SetTBunbo(2, Currency(2));
  j.SetFutan(2, Currency(2'000'000));
  j.SetFutanWariai(2, Currency(50));
  EXPECT_EQ(j.FutanWariaiCalc(2), Currency(50));
  EXPECT_EQ(j.FutanWariaiCalc(kTotal), Currency(100));
  EXPECT_EQ(j.FutanWariai(kTotal), Currency(100));
  EXPECT_EQ(j.Futan(kTotal), Currency(4'000'000));
}

// The shares of one debt never add up to more than the whole: each debtor
// bears the burden's part of the joint debt, or of all debtors' burdens when
// those come to more than the debt.
TEST_F(JointDebt, TheDebtorsSharesOfOneDebtAddUpToAtMostTheWhole) {
  struct Case {
    const char* what;
    std::int64_t house, land;
    Long taxpayerShare, otherShare;  // of 4, of the house and the land
    std::int64_t ownFunds;           // each
    std::int64_t debt, balance;
    const char* taxpayerRatio;
    const char* otherRatio;
    std::int64_t taxpayerBalance, otherBalance;
  };
  const Case cases[] = {
      {"burdens above the debt, owned half and half", 31'200'000, 6'000'000, 2, 2, 0, 14'000'000, 13'400'000, "50",
       "50", 6'700'000, 6'700'000},
      {"burdens above the debt, owned 3/4 and 1/4", 31'200'000, 6'000'000, 3, 1, 0, 14'000'000, 13'400'000, "75",
       "25", 10'050'000, 3'350'000},
      {"burdens equal to the debt", 30'000'000, 10'000'000, 2, 2, 2'000'000, 36'000'000, 34'000'000, "50", "50",
       17'000'000, 17'000'000},
      {"burdens below the debt", 30'000'000, 10'000'000, 2, 2, 5'000'000, 36'000'000, 34'000'000, "41.67", "41.67",
       14'167'800, 14'167'800},
  };
  const Long other = 2;
  for (const Case& c : cases) {
    SetUp();
    main.SetKSyutoku(Currency(c.house));
    main.SetTSyutoku(Currency(c.land));
    for (const auto& [row, share] : {std::pair{kTaxpayer, c.taxpayerShare}, std::pair{other, c.otherShare}}) {
      j.SetKBunsi(row, Currency(share));
      j.SetKBunbo(row, Currency(4));
      j.SetTBunsi(row, Currency(share));
      j.SetTBunbo(row, Currency(4));
      j.SetFutan(row, Currency(c.ownFunds));
    }
    j.SetRentaiSaimu(kTotal, Currency(c.debt));
    j.SetRentaiZandaka(kTotal, Currency(c.balance));
    j.SetFutanWariai(kTaxpayer, j.FutanWariaiCalc(kTaxpayer));
    j.SetFutanWariai(other, j.FutanWariaiCalc(other));
    EXPECT_EQ(j.FutanWariaiCalc(kTaxpayer), Currency::Parse(c.taxpayerRatio)) << c.what;
    EXPECT_EQ(j.FutanWariaiCalc(other), Currency::Parse(c.otherRatio)) << c.what;
    EXPECT_LE(j.FutanWariaiCalc(kTotal), Currency(100)) << c.what;
    EXPECT_EQ(j.KariireZandaka(kTaxpayer), Currency(c.taxpayerBalance)) << c.what;
    EXPECT_EQ(j.KariireZandaka(other), Currency(c.otherBalance)) << c.what;
  }
}

// Burden shares entered above 100 % together divide the balance in their
// proportion; shares within 100 % apply as entered.
TEST_F(JointDebt, EnteredSharesAboveTheWholeDivideTheBalanceInProportion) {
  struct Case {
    std::int64_t taxpayerShare, otherShare;
    std::int64_t taxpayerBalance, otherBalance;
  };
  const Case cases[] = {{80, 80, 6'700'000, 6'700'000}, {90, 30, 10'050'000, 3'350'000},
                        {60, 40, 8'040'000, 5'360'000}, {50, 30, 6'700'000, 4'020'000}};
  const Long other = 2;
  for (const Case& c : cases) {
    SetUp();
    main.SetKSyutoku(Currency(31'200'000));
    for (const Long row : {kTaxpayer, other}) {
      j.SetKBunsi(row, Currency(1));
      j.SetKBunbo(row, Currency(2));
    }
    j.SetRentaiSaimu(kTotal, Currency(14'000'000));
    j.SetRentaiZandaka(kTotal, Currency(13'400'000));
    j.SetFutanWariai(kTaxpayer, Currency(c.taxpayerShare));
    j.SetFutanWariai(other, Currency(c.otherShare));
    EXPECT_EQ(j.RentaiKyoyuZandaka(kTaxpayer), Currency(c.taxpayerBalance)) << c.taxpayerShare;
    EXPECT_EQ(j.RentaiKyoyuZandaka(other), Currency(c.otherBalance)) << c.otherShare;
  }
}

TEST_F(JointDebt, SharesAndRatiosAtTheirEdges) {
  Purchase();
  // No denominator: no part of the price.
  j.SetKBunbo(kTaxpayer, Currency(0));
  EXPECT_EQ(j.KTaika2(kTaxpayer), Currency(0));
  EXPECT_EQ(j.STaika(kTaxpayer), Currency(5'000'000));

  // Own funds and sole loans above the part of the price: no burden.
  j.SetTandokuSaimu(kTaxpayer, Currency(4'000'000));
  EXPECT_EQ(j.Kariire(kTaxpayer), Currency(0));
  EXPECT_EQ(j.FutanWariaiCalc(kTaxpayer), Currency(0));

  // A burden of 1 or 2 in 3.
  main.SetKSyutoku(Currency(1));
  main.SetTSyutoku(Currency(0));
  j.SetKBunbo(kTaxpayer, Currency(1));
  j.SetKBunsi(kTaxpayer, Currency(1));
  j.SetFutan(kTaxpayer, Currency(0));
  j.SetTandokuSaimu(kTaxpayer, Currency(0));
  j.SetRentaiSaimu(kTotal, Currency(3));
  EXPECT_EQ(j.Kariire(kTaxpayer), Currency(1));
  EXPECT_EQ(j.FutanWariaiCalc(kTaxpayer), Currency::Parse("33.33"));
  main.SetKSyutoku(Currency(2));
  EXPECT_EQ(j.FutanWariaiCalc(kTaxpayer), Currency::Parse("66.67"));
}

TEST_F(JointDebt, TheDebtorsBalancePart) {
  Purchase();
  j.SetRentaiZandaka(kTotal, Currency(10'000'001));
  j.SetFutanWariai(kTaxpayer, Currency(50));
  EXPECT_EQ(j.RentaiKyoyuZandaka(kTaxpayer), Currency(5'000'001));  // 5,000,000.5 rounded up
  EXPECT_EQ(j.KariireZandaka(kTaxpayer), Currency(5'000'001));

  // The part of the balance never counts above the debtor's burden.
  j.SetRentaiZandaka(kTotal, Currency(40'000'000));
  EXPECT_EQ(j.RentaiKyoyuZandaka(kTaxpayer), Currency(20'000'000));
  EXPECT_EQ(j.KariireZandaka(kTaxpayer), Currency(18'000'000));
}

TEST_F(JointDebt, BalancesEnteredByTheCallerStand) {
  Purchase();
  j.SetFutanWariai(kTaxpayer, Currency(50));
  j.SetZandakaInputFlg(1);
  EXPECT_EQ(j.ZandakaInputFlg(), 1);
  j.SetRentaiKyoyuZandaka(kTaxpayer, Currency(12'345'678));
  j.SetKariireZandaka(kTaxpayer, Currency(13'000'000));
  j.SetFutanWariai(kTaxpayer, Currency(60));
  j.SetFutan(kTaxpayer, Currency(3'000'000));
  EXPECT_EQ(j.RentaiKyoyuZandaka(kTaxpayer), Currency(12'345'678));
  EXPECT_EQ(j.KariireZandaka(kTaxpayer), Currency(13'000'000));
  EXPECT_EQ(j.Kariire(kTaxpayer), Currency(17'000'000));              // still recomputed
  EXPECT_EQ(j.FutanWariaiCalc(kTaxpayer), Currency::Parse("47.22"));  // 17/36 = 47.222..
  EXPECT_EQ(mJyutakuKojyoT::Current().Opt2 & mJyutakuKojyoT::kBitZandakaInput, mJyutakuKojyoT::kBitZandakaInput);
  j.SetZandakaInputFlg(0);
  EXPECT_EQ(j.RentaiKyoyuZandaka(kTaxpayer), Currency(20'400'000));  // 34,000,000 x 60 %
  EXPECT_EQ(j.KariireZandaka(kTaxpayer), Currency(17'000'000));
}

TEST_F(JointDebt, PricesBeforeSubsidies) {
  main.SetShintikuFlg(2);
  main.SetZHiyo(Currency(5'000'000));
  main.SetZSyutokuMae(Currency(6'000'000));
  main.SetZSyutokuHojyo(Currency(1'000'000));
  j.SetKBunbo(kTaxpayer, Currency(1));
  EXPECT_EQ(j.KTaika1(kTotal), Currency(6'000'000));
  EXPECT_EQ(j.TTaika1(kTotal), Currency(0));

  main.SetKSyutokuMae(Currency(30'000'000));
  main.SetShintikuFlg(1);
  main.SetKSyutoku(Currency(29'000'000));
  EXPECT_EQ(j.KTaika1(kTotal), Currency(30'000'000));
  // A subsidy elsewhere does not make the house price 0 when its figure
  // before subsidies is not given.
  main.SetTSyutoku(Currency(10'000'000));
  EXPECT_EQ(j.TTaika1(kTotal), Currency(10'000'000));
}

// The caller carries the taxpayer's balance into the balance table.
TEST_F(JointDebt, TheTaxpayersBalanceFeedsTheCredit) {
  Purchase();
  main.SetKMen(Currency(100));
  main.SetKUtiMen(Currency(100));
  main.SetTMen(Currency(150));
  main.SetTUtiMen(Currency(150));
  main.SetKDate(Date::FromYmd(2019, 6, 15));
  j.SetFutanWariai(kTaxpayer, j.FutanWariaiCalc(kTaxpayer));
  CJyutakuKojyo2 b;
  b.SetRentaiFlg(1);
  b.SetZandaka1(3, j.RentaiZandaka(kTotal));
  b.SetFutanWariai(3, j.FutanWariai(kTaxpayer));
  b.SetZandaka2(3, j.KariireZandaka(kTaxpayer));
  EXPECT_EQ(main.Zandaka(), Currency(17'000'000));
  EXPECT_EQ(main.Kojyo(), Currency(170'000));
}

TEST(ReResidenceUse, BitsOfTheUseInBetween) {
  ResetReturnState();
  CJyutakuKojyoSai sai;
  sai.SetTenkyoYotoTintai(1);
  sai.SetTenkyoYotoSonota(1);
  EXPECT_EQ(mJyutakuKojyoT::ReResidence().Current().TenkyoYoto, 5);
  sai.SetTenkyoYotoSonota(1);
  EXPECT_EQ(mJyutakuKojyoT::ReResidence().Current().TenkyoYoto, 5);
  sai.SetTenkyoYotoTintai(0);
  EXPECT_EQ(mJyutakuKojyoT::ReResidence().Current().TenkyoYoto, 4);
  EXPECT_EQ(sai.TenkyoYotoTintai(), 0);
  EXPECT_EQ(sai.TenkyoYotoAkiya(), 0);
  EXPECT_EQ(sai.TenkyoYotoSonota(), 1);
}

}  // namespace
}  // namespace rudoru21
