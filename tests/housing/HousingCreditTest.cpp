// The housing loan credit of one return, in memory: the band of the residence
// date with its limit and maximum, the balance table, the specified-renovation
// credit, the typed credit and the credit's row on the return form, checked
// against the 2021 rules worked by hand.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuKojyo3.h"
#include "housing/HousingRounding.h"
#include "housing/mJyutakuKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "income/InMemoryReturn.h"
#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 41;
constexpr Long kHouse = 1, kLand = 2, kJoint = 3, kRenovation = 4;

Date Ymd(int yyyymmdd) {
  return yyyymmdd == 0 ? Date() : Date::FromYmd(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}
Currency Decimal(const char* text) { return Currency::Parse(text); }

class HousingCredit : public test::InMemoryReturnTest {
 protected:
  HousingCredit() : InMemoryReturnTest(kDecID) {}
  void SetUp() override {
    InMemoryReturnTest::SetUp();
    mJyutakuKojyoT::Main().Clear();
    mJyutakuKojyoT::Balances().Clear();
    mJyutakuKojyoT::JointDebt().Clear();
  }
  // A house of `price` lived in on `residence`, wholly used as the residence,
  // financed by a house loan with the year-end balance `balance`.
  void House(int residence, std::int64_t price, std::int64_t balance) {
    k.SetKSyutoku(Currency(price));
    k.SetKMen(Currency(100));
    k.SetKUtiMen(Currency(100));
    k.SetKDate(Ymd(residence));
    b.SetZandaka1(kHouse, Currency(balance));
  }
  Currency FormRow402() { return CSK_SinkokusyoT().Sinkoku(layout::RowId::kHousingLoanCredit); }

  CJyutakuKojyo1 k;
  CJyutakuKojyo2 b;
};

struct BandCase {
  const char* name;
  Long kind;  // Opt4
  int residence;
  Long tokutei, tokubetu;
  std::int64_t price, balance;
  Long code;
  std::int64_t limit, zandaka, credit;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class HousingCreditBands : public HousingCredit, public ::testing::WithParamInterface<BandCase> {};

// Limits and maxima of NTA No.1213 and of the earlier years' rules.
const BandCase kBands[] = {
    {"NoResidenceDate", 1, 0, 1, 0, 0, 0, 10, 0, 0, 0},
    {"Lived2021WithConsumptionTax", 1, 20210601, 1, 0, 50'000'000, 45'000'000, 66, 40'000'000, 40'000'000, 400'000},
    {"Lived2021WithoutConsumptionTax", 1, 20210601, 0, 0, 50'000'000, 45'000'000, 66, 20'000'000, 20'000'000, 200'000},
    {"Lived2021AtTenPercent", 1, 20210601, 0, 1, 50'000'000, 45'000'000, 66, 40'000'000, 40'000'000, 400'000},
    {"LivedOnTheLastDayOfTheYear", 1, 20211231, 1, 0, 30'000'000, 25'000'000, 66, 40'000'000, 25'000'000, 250'000},
    {"LivedAfterTheYear", 1, 20220301, 1, 0, 50'000'000, 45'000'000, 10, 0, 0, 0},
    {"Lived2019Balance25M", 1, 20190615, 1, 0, 30'000'000, 25'000'000, 63, 40'000'000, 25'000'000, 250'000},
    {"Lived2019Balance50M", 1, 20190615, 1, 0, 60'000'000, 50'000'000, 63, 40'000'000, 40'000'000, 400'000},
    {"Lived2019BalanceAboveThePrice", 1, 20190615, 1, 0, 20'000'000, 25'000'000, 63, 40'000'000, 20'000'000, 200'000},
    {"LivedOctober2019AtTenPercent", 1, 20191001, 0, 1, 50'000'000, 45'000'000, 66, 40'000'000, 40'000'000, 400'000},
    {"LivedMarch2014", 1, 20140301, 1, 0, 30'000'000, 25'000'000, 61, 20'000'000, 20'000'000, 200'000},
    {"LivedApril2014", 1, 20140401, 1, 0, 30'000'000, 25'000'000, 62, 40'000'000, 25'000'000, 250'000},
    {"LivedApril2014AtTenPercentOnly", 1, 20140401, 0, 1, 30'000'000, 25'000'000, 62, 20'000'000, 20'000'000, 200'000},
    {"Lived2013", 1, 20130601, 1, 0, 30'000'000, 25'000'000, 36, 20'000'000, 20'000'000, 200'000},
    {"Lived2012", 1, 20120601, 1, 0, 30'000'000, 25'000'000, 35, 30'000'000, 25'000'000, 250'000},
    {"Lived2011", 1, 20111231, 1, 0, 30'000'000, 25'000'000, 10, 0, 0, 0},
    {"Certified2020", 6, 20200501, 1, 0, 60'000'000, 55'000'000, 49, 50'000'000, 50'000'000, 500'000},
    {"CertifiedWithoutConsumptionTax", 6, 20200501, 0, 0, 60'000'000, 55'000'000, 49, 30'000'000, 30'000'000, 300'000},
    {"Certified2016", 6, 20160301, 1, 0, 60'000'000, 55'000'000, 46, 50'000'000, 50'000'000, 500'000},
    {"CertifiedMarch2014", 6, 20140301, 1, 0, 60'000'000, 55'000'000, 44, 30'000'000, 30'000'000, 300'000},
    {"Certified2012", 6, 20120601, 1, 0, 60'000'000, 45'000'000, 42, 40'000'000, 40'000'000, 400'000},
    {"LowCarbon2013", 7, 20130601, 1, 0, 60'000'000, 45'000'000, 52, 30'000'000, 30'000'000, 300'000},
    {"LowCarbonDecember2012", 7, 20121210, 1, 0, 60'000'000, 45'000'000, 51, 40'000'000, 40'000'000, 400'000},
    {"LowCarbonBeforeItsLaw", 7, 20121130, 1, 0, 60'000'000, 45'000'000, 10, 0, 0, 0},
    {"LongPeriod2008", 2, 20080601, 1, 0, 30'000'000, 25'000'000, 32, 20'000'000, 20'000'000, 80'000},
    {"LongPeriod2007", 2, 20070601, 1, 0, 30'000'000, 25'000'000, 26, 25'000'000, 25'000'000, 100'000},
    {"BalanceTieredUpTo10M", 4, 20000601, 1, 0, 30'000'000, 8'000'000, 28, 30'000'000, 8'000'000, 160'000},
    {"BalanceTieredUpTo20M", 4, 20000601, 1, 0, 30'000'000, 15'000'000, 29, 30'000'000, 15'000'000, 250'000},
    {"BalanceTieredAbove20M", 4, 20000601, 1, 0, 30'000'000, 25'000'000, 30, 30'000'000, 25'000'000, 325'000},
    {"KindOutsideTheTable", 9, 20210601, 1, 0, 30'000'000, 25'000'000, 1, 0, 0, 0},
};

TEST_P(HousingCreditBands, BandLimitAndCreditOfTheResidenceDate) {
  const BandCase& c = GetParam();
  k.SetOpt4Flg(c.kind);
  k.SetTokuteiSyutoku(c.tokutei);
  k.SetTokubetuTokutei(c.tokubetu);
  House(c.residence, c.price, c.balance);

  EXPECT_EQ(k.KojyoNo(), c.code);
  EXPECT_EQ(b.Jyogen(), Currency(c.limit));
  EXPECT_EQ(k.Zandaka(), Currency(c.zandaka));
  EXPECT_EQ(b.Total(kRenovation), Currency(c.zandaka));
  EXPECT_EQ(k.Kojyo(), Currency(c.credit));
}

INSTANTIATE_TEST_SUITE_P(Bands, HousingCreditBands, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST_F(HousingCredit, AnUnknownReportYearPassesNoYearEndTest) {
  SysBlock().ReportYear = 0;
  House(20210601, 30'000'000, 25'000'000);
  EXPECT_EQ(k.KojyoNo(), 10);
  EXPECT_EQ(b.Jyogen(), Currency(0));
  EXPECT_EQ(k.Kojyo(), Currency(0));
}

// Residence-use ratios from the areas: about 90 % or more counts as the whole,
// and only two decimals of the exact ratio are looked at.
TEST_F(HousingCredit, ResidenceRatioFromTheAreas) {
  struct Case {
    const char* used;
    const char* ratio;
  };
  for (const Case& c : {Case{"89.95", "100"}, Case{"89.941", "100"}, Case{"89.90", "89.9"}, Case{"12.301", "12.3"},
                        Case{"12.34", "12.4"}, Case{"150", "100"}, Case{"0", "0"}}) {
    SCOPED_TRACE(c.used);
    House(20210601, 30'000'000, 10'000'000);
    k.SetKUtiMen(Decimal(c.used));
    EXPECT_EQ(b.KyojyuWariai(kHouse), Decimal(c.ratio));
  }
  // 10,000,000 x 89.9 % = 8,990,000; x 12.3 % = 1,230,000 (rounded up when it has a fraction).
  k.SetKUtiMen(Decimal("89.90"));
  EXPECT_EQ(b.Zandaka3(kHouse), Currency(8'990'000));
  b.SetZandaka1(kHouse, Currency(10'000'001));
  EXPECT_EQ(b.Zandaka3(kHouse), Currency(8'990'001));  // 8,990,000.899

  // Entered ratios stand while RateInputFlg is set.
  b.SetRateInputFlg(1);
  b.SetKyojyuWariai(kHouse, Decimal("50"));
  EXPECT_EQ(b.KyojyuWariai(kHouse), Currency(50));
  EXPECT_EQ(b.Zandaka3(kHouse), Currency(5'000'001));  // 5,000,000.5 rounded up
  b.SetRateInputFlg(0);
  EXPECT_EQ(b.KyojyuWariai(kHouse), Decimal("89.9"));
}

TEST_F(HousingCredit, SharesRoundThePriceUpAndGiftsComeOffIt) {
  House(20190615, 30'000'001, 25'000'000);
  b.SetBunsi(kHouse, Currency(1));
  b.SetBunbo(kHouse, Currency(3));
  EXPECT_EQ(b.Taika2(kHouse), Currency(10'000'001));  // 10,000,000.33 rounded up
  EXPECT_EQ(b.Sukunai(kHouse), Currency(10'000'001));
  EXPECT_EQ(k.Zandaka(), Currency(10'000'001));
  EXPECT_EQ(k.Kojyo(), Currency(100'000));  // 100,000.01 to whole 100 yen

  // A numerator at or above the denominator keeps the whole price.
  b.SetBunsi(kHouse, Currency(3));
  EXPECT_EQ(b.Taika2(kHouse), Currency(30'000'001));

  // The gift-special amount comes off the price; more than the price leaves nothing.
  b.SetZouyoTokuCur(kHouse, Currency(10'000'000));
  EXPECT_EQ(b.Total(kHouse), Currency(10'000'000));
  EXPECT_EQ(b.Sukunai(kHouse), Currency(20'000'001));
  b.SetZouyoTokuCur(kHouse, Currency(40'000'000));
  EXPECT_EQ(b.Sukunai(kHouse), Currency(0));
  EXPECT_EQ(k.Kojyo(), Currency(0));
}

// House and land financed together: one ratio when they agree, else the
// balance divided by price and each part given its own ratio.
TEST_F(HousingCredit, HouseAndLandWithDifferentRatios) {
  k.SetKSyutoku(Currency(30'000'000));
  k.SetTSyutoku(Currency(10'000'000));
  k.SetKMen(Currency(100));
  k.SetKUtiMen(Currency(50));
  k.SetTMen(Currency(200));
  k.SetTUtiMen(Currency(200));
  k.SetKDate(Ymd(20190615));
  b.SetZandaka1(kJoint, Currency(20'000'000));

  EXPECT_EQ(b.Taika2(kJoint), Currency(40'000'000));
  EXPECT_EQ(b.Sukunai(kJoint), Currency(20'000'000));
  EXPECT_EQ(b.KyojyuWariai(kJoint), Currency(0));
  EXPECT_EQ(b.Bunsi(kJoint), Currency(7'500'000));  // 20,000,000 x 30/40 x 50 %
  EXPECT_EQ(b.Bunbo(kJoint), Currency(5'000'000));  // 20,000,000 x 10/40 x 100 %
  EXPECT_EQ(b.Zandaka3(kJoint), Currency(12'500'000));
  EXPECT_EQ(k.Kojyo(), Currency(125'000));

  k.SetKUtiMen(Currency(100));
  EXPECT_EQ(b.KyojyuWariai(kJoint), Currency(100));
  EXPECT_EQ(b.Zandaka3(kJoint), Currency(20'000'000));
  EXPECT_EQ(k.Kojyo(), Currency(200'000));

  // Gifts of the house and the land are row 3's gift together and come off its price.
  b.SetZouyoTokuCur(kHouse, Currency(15'000'000));
  b.SetZouyoTokuCur(kLand, Currency(10'000'000));
  EXPECT_EQ(b.ZouyoTokuCur(kJoint), Currency(25'000'000));
  EXPECT_EQ(b.Sukunai(kJoint), Currency(15'000'000));
}

// A joint debt: the caller sets the burden share and the balance after it.
TEST_F(HousingCredit, JointDebtBalanceAfterTheBurdenShare) {
  House(20190615, 60'000'000, 50'000'000);
  b.SetRentaiFlg(1);
  b.SetFutanWariai(kHouse, Currency(50));
  b.SetZandaka2(kHouse, Currency(25'000'000));
  EXPECT_EQ(b.FutanWariai(kHouse), Currency(50));
  EXPECT_EQ(k.Zandaka(), Currency(25'000'000));
  EXPECT_EQ(k.Kojyo(), Currency(250'000));
  // Without the flag the whole balance is the taxpayer's.
  b.SetRentaiFlg(0);
  EXPECT_EQ(b.FutanWariai(kHouse), Currency(100));
  EXPECT_EQ(k.Zandaka(), Currency(40'000'000));
}

TEST_F(HousingCredit, RenovationTakesItsCostAndTheResidentialPart) {
  k.SetShintikuFlg(2);
  k.SetZMen(Currency(80));  // the floor area after the work
  k.SetZHiyo(Currency(8'000'000));
  k.SetZUtiHiyo(Currency(6'000'000));
  k.SetZDate(Ymd(20200501));
  b.SetZandaka1(kRenovation, Currency(7'000'000));
  EXPECT_EQ(b.Taika1(kRenovation), Currency(8'000'000));
  EXPECT_EQ(b.KyojyuWariai(kRenovation), Currency(75));
  EXPECT_EQ(b.Zandaka3(kRenovation), Currency(5'250'000));
  EXPECT_EQ(k.KojyoNo(), 66);
  EXPECT_EQ(k.Kojyo(), Currency(52'500));

  // With subsidies: the cost after them, and the ratio to the cost before them.
  k.SetZSyutokuMae(Currency(8'000'000));
  k.SetZSyutokuHojyo(Currency(2'000'000));
  k.SetZUtiHiyo(Currency(8'000'000));
  EXPECT_EQ(b.Taika1(kRenovation), Currency(6'000'000));
  EXPECT_EQ(b.KyojyuWariai(kRenovation), Currency(100));
  EXPECT_EQ(k.Zandaka(), Currency(6'000'000));
}

TEST_F(HousingCredit, SpecifiedRenovationCreditsTwoTiers) {
  k.SetShintikuFlg(2);
  k.SetOpt4Flg(3);
  k.SetZMen(Currency(80));
  k.SetZHiyo(Currency(8'000'000));
  k.SetZUtiHiyo(Currency(8'000'000));
  k.SetZDate(Ymd(20200501));
  b.SetZandaka1(kRenovation, Currency(6'000'000));
  k.SetKHiyo(Currency(3'000'000));
  EXPECT_EQ(k.KojyoNo(), 39);
  EXPECT_EQ(b.Jyogen(), Currency(10'000'000));
  EXPECT_EQ(k.THiyo(), Currency(3'000'000));
  EXPECT_EQ(k.TZandaka(), Currency(2'500'000));
  // 2,500,000 x 2 % + 3,500,000 x 1 %
  EXPECT_EQ(k.Kojyo(), Currency(85'000));

  // Without consumption tax the 2 % part is capped at 2,000,000: 40,000 + 40,000.
  k.SetTokuteiSyutoku(0);
  EXPECT_EQ(k.TZandaka(), Currency(2'000'000));
  EXPECT_EQ(k.Kojyo(), Currency(80'000));

  // Costs count only above 500,000 after subsidies.
  k.SetKHiyo(Currency(600'000));
  k.SetKofukin(Currency(150'000));
  EXPECT_EQ(k.THiyo(), Currency(0));
  EXPECT_EQ(k.Kojyo(), Currency(60'000));

  // Energy-saving and durability work above the threshold add to it.
  k.SetTokuteiDannetu(Currency(700'000));
  k.SetTaikyu(Currency(800'000));
  EXPECT_EQ(k.THiyo(), Currency(1'500'000));
  // The subsidies (and the durability cost) cleared.
  k.ClearAllHojyokin(1);
  EXPECT_EQ(k.Kofukin(), Currency(0));
  EXPECT_EQ(k.Taikyu(), Currency(0));
  EXPECT_EQ(k.THiyo(), Currency(1'300'000));  // 600,000 without the subsidy + 700,000
}

TEST_F(HousingCredit, MultiGenerationRenovationCapsAt2500000) {
  k.SetShintikuFlg(2);
  k.SetOpt4Flg(8);
  k.SetZMen(Currency(80));
  k.SetTokuteiSyutoku(0);
  k.SetZHiyo(Currency(9'000'000));
  k.SetZUtiHiyo(Currency(9'000'000));
  k.SetZDate(Ymd(20200501));
  b.SetZandaka1(kRenovation, Currency(9'000'000));
  k.SetTasetai(Currency(3'000'000));
  EXPECT_EQ(k.KojyoNo(), 71);
  EXPECT_EQ(k.THiyo(), Currency(3'000'000));
  EXPECT_EQ(k.TZandaka(), Currency(2'500'000));
  // 2,500,000 x 2 % + 6,500,000 x 1 % = 115,000
  EXPECT_EQ(k.Kojyo(), Currency(115'000));
}

TEST_F(HousingCredit, TypedCreditStaysAndReflectTruncatesIt) {
  House(20190615, 30'000'000, 25'000'000);
  k.SetEditFlg(1);
  k.SetKojyo(Currency(123'456));
  k.Calculate();
  EXPECT_EQ(k.KojyoNo(), 0);
  EXPECT_EQ(k.Kojyo(), Currency(123'456));
  k.Reflect();
  EXPECT_EQ(FormRow402(), Currency(123'400));
  EXPECT_EQ(k.Kojyo(), Currency(123'400));
}

TEST_F(HousingCredit, ReflectOfAGivenCredit) {
  House(20190615, 30'000'000, 20'000'000);
  ASSERT_EQ(k.Kojyo(), Currency(200'000));
  k.Reflect(Currency(250'000));
  EXPECT_EQ(FormRow402(), Currency(250'000));
  EXPECT_EQ(k.Kojyo(), Currency(200'000));
  EXPECT_EQ(k.EditFlg(), 0);

  k.Reflect(Currency(250'050), true);
  EXPECT_EQ(k.EditFlg(), 1);
  EXPECT_EQ(k.KojyoNo(), 0);
  EXPECT_EQ(k.Kojyo(), Currency(250'000));
  EXPECT_EQ(FormRow402(), Currency(250'000));

  // The combined credit of several housing credits takes the row.
  k.SetTyofukuTotalKin(Currency(333'333));
  k.Reflect();
  EXPECT_EQ(FormRow402(), Currency(333'300));
  EXPECT_EQ(k.TyofukuTotalKin(), Currency(333'300));
}

TEST_F(HousingCredit, ReflectLeavesACreditEnteredByHandOnTheForm) {
  House(20190615, 30'000'000, 25'000'000);
  CSK_SinkokusyoT form;
  form.SetSinkokuAAutoCount(layout::FormA::kHousingLoanCredit, 1);
  form.SetSinkokuA(layout::FormA::kHousingLoanCredit, Currency(111'100));
  k.Reflect();
  EXPECT_EQ(FormRow402(), Currency(111'100));
}

// The credit counts only as far as the tax absorbs it: the net tax stops at 0.
TEST_F(HousingCredit, TheCreditIsLimitedByTheTaxItCanAbsorb) {
  mSK_SyotokuT::Head().GoukeiSyotoku = Currency(3'000'000);
  CSK_SinkokusyoT form;
  form.SetSinkokuA(layout::FormA::kTotalIncome, Currency(3'000'000));
  // 3,000,000 - 480,000 = 2,520,000; x 10 % - 97,500 = 154,500
  ASSERT_EQ(form.SinkokuA(layout::FormA::kTaxOnTaxable), Currency(154'500));

  House(20190615, 30'000'000, 25'000'000);
  k.Reflect();
  EXPECT_EQ(form.SinkokuA(layout::FormA::kHousingLoanCredit), Currency(250'000));
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Currency(0));
  EXPECT_EQ(form.SinkokuA(layout::FormA::kBaseTax), Currency(0));
  EXPECT_EQ(form.SinkokuA(layout::FormA::kReconstructionTax), Currency(0));

  // A smaller credit is absorbed whole.
  b.SetZandaka1(kHouse, Currency(10'000'000));
  k.Reflect();
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Currency(54'500));
}

TEST_F(HousingCredit, ReResidenceKeepsItsCodeAndBalance) {
  k.SetKMen(Currency(100));  // a house of 100 m², all of it the residence
  k.SetKUtiMen(Currency(100));
  k.SetSaiKyojyu(1);
  k.SetSanmenFlg(0);
  k.SetKojyoNo(3);
  k.SetZandaka(Currency(30'000'000));
  EXPECT_TRUE(k.IsSaikyojyu());
  EXPECT_FALSE(k.Use3Men());
  EXPECT_EQ(k.KojyoNo(), 3);
  EXPECT_EQ(k.Zandaka(), Currency(30'000'000));
  EXPECT_EQ(k.Kojyo(), Currency(300'000));  // code 3: 1 %, at most 500,000
  EXPECT_EQ(b.Jyogen(), Currency(0));

  // With the balance table in use the limit is 0, so the balance becomes 0.
  k.SetSanmenFlg(1);
  EXPECT_TRUE(k.Use3Men());
  EXPECT_EQ(k.Zandaka(), Currency(0));
  EXPECT_EQ(k.Kojyo(), Currency(0));
}

TEST_F(HousingCredit, FlagsAndDerivedProperties) {
  EXPECT_EQ(k.SanmenFlg(), 1);  // the default record
  k.SetSinsaiFlg(1);
  EXPECT_EQ(k.SinsaiFlg(), 0);
  EXPECT_EQ(mJyutakuKojyoT::Current().Opt2 & mJyutakuKojyoT::kBitSinsai, mJyutakuKojyoT::kBitSinsai);
  k.SetTokuteiFlg(1);
  k.SetTokuteiFlg(1);
  EXPECT_EQ(k.TokuteiFlg(), 1);
  k.SetTokuteiFlg(5);
  EXPECT_EQ(k.TokuteiFlg(), 0);
  k.SetKeikaFlg(1);
  EXPECT_EQ(k.KeikaFlg(), 0);

  EXPECT_EQ(k.HojyokinFlg(), 0);
  k.SetHojyoName1("すまい給付金");
  EXPECT_EQ(k.HojyokinFlg(), 1);
  k.ClearAllHojyokin(2);
  EXPECT_EQ(k.HojyoName1(), "");
  EXPECT_EQ(k.HojyokinFlg(), 0);
  k.SetTaikyuHojo(Currency(1));
  EXPECT_EQ(k.HojyokinFlg(), 1);

  // The co-owners name rows 2 and 3 of the joint-debt table.
  k.SetKName1("山田 花子");
  k.SetKName2("山田 一郎");
  EXPECT_EQ(CJyutakuKojyo3().Name(2), "山田 花子");
  EXPECT_EQ(CJyutakuKojyo3().Name(3), "山田 一郎");

  EXPECT_TRUE(k.H130101(Ymd(19990101)));
  EXPECT_FALSE(k.H130101(Ymd(20000101)));
  EXPECT_TRUE(k.H120101ToH161231(Ymd(20041231)));
  EXPECT_TRUE(k.H170101(Ymd(20050615)));
  EXPECT_FALSE(k.H130101To0331(Ymd(20010201)));

  // Rows outside 1 to 4 read 0 and ignore writes.
  b.SetZandaka1(5, Currency(1));
  EXPECT_EQ(b.Zandaka1(5), Currency(0));
  EXPECT_EQ(b.Zandaka1(0), Currency(0));
}

// ---- Conditions of the credit beside its band ----

using Unmet = mJyutakuKojyoT::CreditCondition;

struct HouseConditionCase {
  const char* name;
  std::int64_t totalIncome;
  const char* floorArea;
  const char* residenceArea;
  int residence;
  Long tenPercent;   // TokubetuTokutei
  int contract;      // KKeiyakuDate
  Long contractKind;  // KKeiyakuKbn
  std::int64_t credit;
  Unmet unmet;
};

void PrintTo(const HouseConditionCase& c, std::ostream* os) { *os << c.name; }

class HouseConditions : public HousingCredit, public ::testing::WithParamInterface<HouseConditionCase> {};

// A house of 30,000,000 with a balance of 25,000,000 (1 % = 250,000), on both
// sides of each condition (租税特別措置法41条, 同施行令26条, and the 2021 rule
// for homes of 40 m² to under 50 m²).
const HouseConditionCase kHouseConditions[] = {
    {"IncomeAtTheLimit", 30'000'000, "100", "100", 20190615, 0, 0, 0, 250'000, Unmet::kMet},
    {"IncomeAboveTheLimit", 30'000'001, "100", "100", 20190615, 0, 0, 0, 0, Unmet::kIncomeAboveLimit},
    {"FloorArea50", 0, "50", "50", 20190615, 0, 0, 0, 250'000, Unmet::kMet},
    {"FloorAreaUnder50", 0, "49.99", "49.99", 20190615, 0, 0, 0, 0, Unmet::kFloorAreaTooSmall},
    {"FloorArea45In2020", 0, "45", "45", 20200615, 1, 20200115, 1, 0, Unmet::kFloorAreaTooSmall},
    {"SmallHomeBuiltToOrder", 10'000'000, "45", "45", 20210601, 1, 20201001, 1, 250'000, Unmet::kMet},
    {"SmallHomeAboveItsIncomeLimit", 10'000'001, "45", "45", 20210601, 1, 20201001, 1, 0,
     Unmet::kIncomeAboveSmallHomeLimit},
    {"SmallHomeOf40", 0, "40", "40", 20210601, 1, 20210930, 1, 250'000, Unmet::kMet},
    {"SmallHomeUnder40", 0, "39.99", "39.99", 20210601, 1, 20210930, 1, 0, Unmet::kFloorAreaTooSmall},
    {"SmallHomeWithoutTenPercentTax", 0, "45", "45", 20210601, 0, 20201001, 1, 0, Unmet::kFloorAreaTooSmall},
    {"SmallHomeBuiltToOrderContractedBefore", 0, "45", "45", 20210601, 1, 20200930, 1, 0,
     Unmet::kFloorAreaTooSmall},
    {"SmallHomeBuiltToOrderContractedAfter", 0, "45", "45", 20210601, 1, 20211001, 1, 0, Unmet::kFloorAreaTooSmall},
    {"SmallHomeBoughtOnTheLastDay", 0, "45", "45", 20211215, 1, 20211130, 2, 250'000, Unmet::kMet},
    {"SmallHomeBoughtBeforeThePeriod", 0, "45", "45", 20210601, 1, 20201130, 2, 0, Unmet::kFloorAreaTooSmall},
    {"SmallHomeContractOfUnknownKindInBothPeriods", 0, "45", "45", 20210601, 1, 20201201, 0, 250'000, Unmet::kMet},
    {"SmallHomeContractOfUnknownKindInOnePeriod", 0, "45", "45", 20210601, 1, 20201001, 0, 0,
     Unmet::kFloorAreaTooSmall},
    {"SmallHomeWithoutContract", 0, "45", "45", 20210601, 1, 0, 1, 0, Unmet::kFloorAreaTooSmall},
    {"HalfTheFloorIsTheResidence", 0, "100", "50", 20190615, 0, 0, 0, 125'000, Unmet::kMet},
    {"LessThanHalfIsTheResidence", 0, "100", "49.5", 20190615, 0, 0, 0, 0, Unmet::kResidenceUnderHalf},
};

TEST_P(HouseConditions, TheCreditNeedsEachCondition) {
  const HouseConditionCase& c = GetParam();
  mSK_SyotokuT::Head().GoukeiSyotoku = Currency(c.totalIncome);
  k.SetTokubetuTokutei(c.tenPercent);
  k.SetKKeiyakuDate(Ymd(c.contract));
  k.SetKKeiyakuKbn(c.contractKind);
  House(c.residence, 30'000'000, 25'000'000);
  k.SetKMen(Decimal(c.floorArea));
  k.SetKUtiMen(Decimal(c.residenceArea));
  EXPECT_EQ(mJyutakuKojyoT::UnmetCondition(), c.unmet);
  EXPECT_EQ(k.Kojyo(), Currency(c.credit));
  k.Reflect();
  EXPECT_EQ(FormRow402(), Currency(c.credit));
}

INSTANTIATE_TEST_SUITE_P(Conditions, HouseConditions, ::testing::ValuesIn(kHouseConditions),
                         [](const ::testing::TestParamInfo<HouseConditionCase>& info) {
                           return std::string(info.param.name);
                         });

// Without the floor areas the residence use comes from an entered ratio.
TEST_F(HousingCredit, AnEnteredResidenceRatioDecidesTheHalfWithoutAreas) {
  House(20190615, 30'000'000, 25'000'000);
  k.SetKUtiMen(Currency(0));
  b.SetRateInputFlg(1);
  b.SetKyojyuWariai(kHouse, Currency(50));
  EXPECT_EQ(k.Kojyo(), Currency(125'000));
  b.SetKyojyuWariai(kHouse, Decimal("49.9"));
  EXPECT_EQ(mJyutakuKojyoT::UnmetCondition(), Unmet::kResidenceUnderHalf);
  EXPECT_EQ(k.Kojyo(), Currency(0));
  // A floor area that is not entered never passes.
  k.SetKMen(Currency(0));
  b.SetKyojyuWariai(kHouse, Currency(100));
  EXPECT_EQ(mJyutakuKojyoT::UnmetCondition(), Unmet::kFloorAreaTooSmall);
  EXPECT_EQ(k.Kojyo(), Currency(0));
}

struct RenovationConditionCase {
  const char* name;
  Long kind;                  // Opt4
  std::int64_t cost;          // ZHiyo
  std::int64_t before, subsidies;  // ZSyutokuMae, ZSyutokuHojyo
  std::int64_t residenceCost;
  const char* floorArea;      // ZMen, after the work
  std::int64_t specifiedCost;  // KHiyo
  std::int64_t credit;
  Unmet unmet;
};

void PrintTo(const RenovationConditionCase& c, std::ostream* os) { *os << c.name; }

class RenovationConditions : public HousingCredit, public ::testing::WithParamInterface<RenovationConditionCase> {};

// A renovation lived in on 2020-05-01 with a loan balance of 2,000,000.
const RenovationConditionCase kRenovationConditions[] = {
    {"CostOf1000000", 1, 1'000'000, 0, 0, 1'000'000, "80", 0, 0, Unmet::kRenovationCostTooLow},
    {"CostOf1000001", 1, 1'000'001, 0, 0, 1'000'001, "80", 0, 10'000, Unmet::kMet},
    {"CostOf1000000AfterSubsidies", 1, 1'500'000, 1'500'000, 500'000, 1'500'000, "80", 0, 0,
     Unmet::kRenovationCostTooLow},
    {"CostOf1000001AfterSubsidies", 1, 1'500'001, 1'500'001, 500'000, 1'500'001, "80", 0, 10'000, Unmet::kMet},
    {"FloorAreaAfterTheWork50", 1, 2'000'000, 0, 0, 2'000'000, "50", 0, 20'000, Unmet::kMet},
    {"FloorAreaAfterTheWorkUnder50", 1, 2'000'000, 0, 0, 2'000'000, "49.99", 0, 0, Unmet::kFloorAreaTooSmall},
    {"FloorAreaAfterTheWorkNotEntered", 1, 2'000'000, 0, 0, 2'000'000, "0", 0, 0, Unmet::kFloorAreaTooSmall},
    {"HalfTheCostForTheResidence", 1, 1'200'000, 0, 0, 600'000, "80", 0, 6'000, Unmet::kMet},
    {"LessThanHalfTheCostForTheResidence", 1, 1'200'000, 0, 0, 599'999, "80", 0, 0,
     Unmet::kRenovationResidenceUnderHalf},
    {"SpecifiedPartQualifiesASmallWork", 3, 800'000, 0, 0, 800'000, "80", 600'000, 14'000, Unmet::kMet},
    {"NoSpecifiedPartAndASmallWork", 3, 800'000, 0, 0, 800'000, "80", 400'000, 0, Unmet::kRenovationCostTooLow},
};

TEST_P(RenovationConditions, TheCreditNeedsEachCondition) {
  const RenovationConditionCase& c = GetParam();
  k.SetShintikuFlg(2);
  k.SetOpt4Flg(c.kind);
  k.SetZHiyo(Currency(c.cost));
  k.SetZSyutokuMae(Currency(c.before));
  k.SetZSyutokuHojyo(Currency(c.subsidies));
  k.SetZUtiHiyo(Currency(c.residenceCost));
  k.SetZMen(Decimal(c.floorArea));
  k.SetKHiyo(Currency(c.specifiedCost));
  k.SetZDate(Ymd(20200501));
  b.SetZandaka1(kRenovation, Currency(2'000'000));
  EXPECT_EQ(mJyutakuKojyoT::UnmetCondition(), c.unmet);
  EXPECT_EQ(k.Kojyo(), Currency(c.credit));
}

INSTANTIATE_TEST_SUITE_P(Conditions, RenovationConditions, ::testing::ValuesIn(kRenovationConditions),
                         [](const ::testing::TestParamInfo<RenovationConditionCase>& info) {
                           return std::string(info.param.name);
                         });

// The 2021 rule for homes under 50 m² takes a renovation's contract date.
TEST_F(HousingCredit, ASmallHomeAfterARenovationOfTheSpecialPeriod) {
  k.SetShintikuFlg(2);
  k.SetTokubetuTokutei(1);
  k.SetZHiyo(Currency(3'000'000));
  k.SetZUtiHiyo(Currency(3'000'000));
  k.SetZMen(Currency(45));
  k.SetZDate(Ymd(20210601));
  b.SetZandaka1(kRenovation, Currency(2'000'000));
  EXPECT_EQ(k.Kojyo(), Currency(0));
  k.SetZKeiyakuDate(Ymd(20211130));
  EXPECT_EQ(k.Kojyo(), Currency(20'000));
  k.SetZKeiyakuDate(Ymd(20201130));
  EXPECT_EQ(k.Kojyo(), Currency(0));
}

// The conditions read the total income: a change of it recomputes the credit
// and its row, whatever was entered first.
TEST_F(HousingCredit, TheCreditFollowsTheTotalIncome) {
  House(20190615, 30'000'000, 25'000'000);
  k.Reflect();
  ASSERT_EQ(FormRow402(), Currency(250'000));
  CSK_SyotokuT summary;
  struct Step {
    std::int64_t salary;
    std::int64_t credit;
  };
  // Salary income = receipts - 1,950,000 above 8,500,000.
  for (const Step& step : {Step{31'950'001, 0}, Step{31'950'000, 250'000}, Step{40'000'000, 0}}) {
    summary.SetSyunyuA(1, Currency(step.salary));
    mSK_SyotokuT::CalculateAB();
    EXPECT_EQ(k.Kojyo(), Currency(step.credit)) << step.salary;
    EXPECT_EQ(FormRow402(), Currency(step.credit)) << step.salary;
  }
}

TEST(HousingRounding, KeptDigitsAndBurdenRatios) {
  EXPECT_EQ(housing::RoundByNextDigit(Decimal("12.345"), 2), Decimal("12.35"));
  EXPECT_EQ(housing::RoundByNextDigit(Decimal("12.3449"), 2), Decimal("12.34"));
  EXPECT_EQ(housing::RoundByNextDigit(Decimal("89.95"), 1), Decimal("90"));
  EXPECT_EQ(housing::RoundByNextDigit(Currency(10'000'000'000), 2), Currency(0));
  EXPECT_EQ(housing::BurdenRatio(Currency(1), Currency(3)), Decimal("33.33"));
  EXPECT_EQ(housing::BurdenRatio(Currency(2), Currency(3)), Decimal("66.67"));
  EXPECT_EQ(housing::BurdenRatio(Decimal("33.335"), Currency(100)), Decimal("33.34"));
  EXPECT_EQ(housing::BurdenRatio(Decimal("33.3349"), Currency(100)), Decimal("33.33"));
  EXPECT_EQ(housing::BurdenRatio(Currency(0), Currency(3)), Currency(0));
}

}  // namespace
}  // namespace rudoru21
