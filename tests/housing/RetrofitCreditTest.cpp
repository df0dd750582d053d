// The credits of the housing credits row, in memory: the seismic retrofit
// credit, the specified renovation credits of every form type, the certified
// long-life housing credit within the tax it can absorb and its carried part,
// and the row composed with its kind code, checked against figures worked by
// hand under the 2021 rules.
#include <gtest/gtest.h>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"
#include "housing/RetrofitCreditRow.h"
#include "housing/mJyutakuKojyoT.h"
#include "housing/mJyutakuTaisinT.h"
#include "housing/mJyutakuTokuteiT.h"
#include "housing/mJyutakuTokuteiT2.h"
#include "housing/mNinteiTyoukiT.h"
#include "income/InMemoryReturn.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 43;

Currency Yen(std::int64_t yen) { return Currency(yen); }
Currency Decimal(const char* text) { return Currency::Parse(text); }
Date Ymd(int y, int m, int d) { return Date::FromYmd(y, m, d); }

class RetrofitCredits : public test::InMemoryReturnTest {
 protected:
  RetrofitCredits() : InMemoryReturnTest(kDecID) {}
  void SetUp() override {
    InMemoryReturnTest::SetUp();
    mJyutakuTaisinT::Schedule().Clear();
    mJyutakuTokuteiT::Schedule().Clear();
    mJyutakuTokuteiT2::Schedule().Clear();
    mNinteiTyoukiT::Schedule().Clear();
  }
  // The tax on the taxable income (row 405), fixed by hand.
  void FixTax(std::int64_t yen) {
    form.SetSinkokuAAutoCount(layout::FormA::kTaxOnTaxable, 1);
    form.SetSinkokuA(layout::FormA::kTaxOnTaxable, Yen(yen));
  }
  Currency Row403() const { return form.Sinkoku(layout::RowId::kHousingRetrofitCredit); }
  std::string Code403() const { return form.SinkokuKubun(layout::RowId::kHousingRetrofitCredit); }
  // A certified house of the current form: `area` m², all residential.
  void CertifiedHouse(const char* area) {
    certified.SetKDate(Ymd(2021, 3, 1));
    certified.SetYousiType(2);
    certified.SetMen(Decimal(area));
    certified.SetUtiMen(Decimal(area));
  }

  CSK_SinkokusyoT form;
  CJyutakuTaisin seismic;
  CJyutakuTokuteiT earlier;
  CJyutakuTokuteiT2 current;
  CNinteiTyoukiT certified;
};

struct SeismicCase {
  const char* name;
  Long kind;
  std::int64_t cost, standard, subsidies, credit;
};
void PrintTo(const SeismicCase& c, std::ostream* os) { *os << c.name; }

class SeismicRetrofit : public RetrofitCredits, public ::testing::WithParamInterface<SeismicCase> {};

const SeismicCase kSeismicCases[] = {
    // Kind 1: the cost less subsidies, 1,700,000, within the standard cost 1,500,000.
    {"EarlierRuleLimitedByTheStandardCost", 1, 2'000'000, 1'500'000, 300'000, 150'000},
    // Kind 2: the standard cost less subsidies, 1,200,000, within the cost.
    {"CurrentRuleTakesSubsidiesOffTheStandardCost", 2, 2'000'000, 1'500'000, 300'000, 120'000},
    {"EarlierRuleAtItsMaximum", 1, 3'000'000, 2'600'000, 0, 200'000},
    {"CurrentRuleAtItsMaximum", 2, 3'000'000, 2'600'000, 0, 250'000},
    {"CurrentRuleJustBelowItsMaximum", 2, 3'000'000, 2'499'999, 0, 249'900},
    {"BaseTruncatedToHundreds", 1, 1'234'567, 2'000'000, 0, 123'400},
    {"SubsidiesAboveTheCost", 1, 1'000'000, 1'500'000, 1'000'001, 0},
    {"SubsidiesAboveTheStandardCost", 2, 3'000'000, 1'000'000, 1'000'001, 0},
    {"NoStandardCost", 1, 1'000'000, 0, 0, 0},
    {"NoCost", 2, 0, 1'500'000, 0, 0},
    {"NoContractKind", 0, 2'000'000, 1'500'000, 0, 0},
    {"UnknownContractKind", 3, 2'000'000, 1'500'000, 0, 0},
};

TEST_P(SeismicRetrofit, CreditOfTheContractKind) {
  const SeismicCase& c = GetParam();
  seismic.SetHiyo(Yen(c.cost));
  seismic.SetHyojun(Yen(c.standard));
  seismic.SetHojokin(Yen(c.subsidies));
  seismic.SetKeiyakuKubun(c.kind);
  EXPECT_EQ(seismic.Kojyo(), Yen(c.credit));
}

INSTANTIATE_TEST_SUITE_P(Cases, SeismicRetrofit, ::testing::ValuesIn(kSeismicCases),
                         [](const ::testing::TestParamInfo<SeismicCase>& info) { return std::string(info.param.name); });

TEST_F(RetrofitCredits, EnergySavingPartWithinItsLimitAndTheCost) {
  earlier.SetYousiType(2);
  earlier.SetHyojun1(Yen(3'000'000));
  earlier.SetHojokin(Yen(400'000));
  earlier.SetHiyou1(Yen(2'800'000));
  EXPECT_EQ(earlier.Calc1(), Yen(2'600'000));
  EXPECT_EQ(earlier.SubKoujyo1(), Yen(250'000));  // limited to 2,500,000
  EXPECT_EQ(earlier.Koujo(), Yen(250'000));
  earlier.SetTaiyoukou(1);
  EXPECT_EQ(earlier.SubKoujyo1(), Yen(260'000));  // 3,500,000 with solar power
  earlier.SetHiyou1(Yen(2'000'000));
  EXPECT_EQ(earlier.SubKoujyo1(), Yen(200'000));  // within the cost
}

TEST_F(RetrofitCredits, APartCountsAboveItsThreshold) {
  for (Integer formType : {2, 3}) {
    SCOPED_TRACE(formType);
    earlier.SetYousiType(formType);
    earlier.SetHiyou2(Yen(1'000'000));
    earlier.SetHyojun2(Yen(800'000));
    earlier.SetKofukin(Yen(300'000));
    EXPECT_EQ(earlier.Calc2(), Yen(0));  // 500,000 exactly
    EXPECT_EQ(earlier.SubKoujyo2(), Yen(0));
    earlier.SetKofukin(Yen(299'999));
    EXPECT_EQ(earlier.Calc2(), Yen(500'001));
    EXPECT_EQ(earlier.SubKoujyo2(), Yen(50'000));
    EXPECT_EQ(earlier.Koujo(), Yen(50'000));
  }
}

TEST_F(RetrofitCredits, MultiGenerationPartOnlyFromFormTypeThree) {
  earlier.SetYousiType(3);
  earlier.SetHyojun3(Yen(3'000'000));
  earlier.SetHjokin3(Yen(100'000));
  earlier.SetHiyou3(Yen(2'000'000));
  EXPECT_EQ(earlier.Calc3(), Yen(2'900'000));
  EXPECT_EQ(earlier.Koujyo3(), Yen(200'000));  // within the cost
  earlier.SetHiyou3(Yen(4'000'000));
  EXPECT_EQ(earlier.Koujyo3(), Yen(250'000));  // within 2,500,000
  EXPECT_EQ(earlier.Koujo(), Yen(250'000));

  earlier.SetYousiType(2);  // the form of 2014 to 2016 has no such part
  EXPECT_EQ(earlier.Hyojun3(), Yen(0));
  EXPECT_EQ(earlier.Hiyou3(), Yen(0));
  EXPECT_EQ(earlier.Koujyo3(), Yen(0));
  EXPECT_EQ(earlier.Koujo(), Yen(0));
}

TEST_F(RetrofitCredits, EarliestFormCapsTheCreditOfBothParts) {
  earlier.SetYousiType(1);
  earlier.SetHiyou1(Yen(3'500'000));
  earlier.SetHyojun1(Yen(3'500'000));
  earlier.SetHiyou2(Yen(2'500'000));
  earlier.SetHyojun2(Yen(2'500'000));
  EXPECT_EQ(earlier.Calc1(), Yen(2'000'000));
  EXPECT_EQ(earlier.SubKoujyo1(), Yen(200'000));
  EXPECT_EQ(earlier.SubKoujyo2(), Yen(200'000));
  EXPECT_EQ(earlier.Koujo(), Yen(200'000));
  earlier.SetTaiyoukou(1);
  EXPECT_EQ(earlier.Calc1(), Yen(3'000'000));
  EXPECT_EQ(earlier.SubKoujyo1(), Yen(300'000));
  EXPECT_EQ(earlier.Koujo(), Yen(300'000));

  // The cost less subsidies counts above 300,000, within the standard cost.
  earlier.SetTaiyoukou(0);
  earlier.SetHiyou2(0);
  earlier.SetHiyou1(Yen(600'000));
  earlier.SetHojokin(Yen(300'000));
  EXPECT_EQ(earlier.SubKoujyo1(), Yen(0));
  earlier.SetHojokin(Yen(299'999));
  EXPECT_EQ(earlier.Calc1(), Yen(300'001));
  EXPECT_EQ(earlier.Koujo(), Yen(30'000));
  earlier.SetHyojun1(Yen(250'000));
  EXPECT_EQ(earlier.Calc1(), Yen(250'000));
}

TEST_F(RetrofitCredits, TheShareIsRoundedUpAndAFormTypeWithoutRulesGivesNothing) {
  earlier.SetYousiType(3);
  earlier.SetHyojun2(Yen(1'000'001));
  earlier.SetHiyou2(Yen(2'000'000));
  earlier.SetBunsi(Yen(1));
  earlier.SetBunbo(Yen(2));
  EXPECT_EQ(earlier.Calc2(), Yen(500'001));
  EXPECT_EQ(earlier.SubKoujyo2(), Yen(50'000));
  earlier.SetBunsi(Yen(2));  // the whole
  EXPECT_EQ(earlier.Calc2(), Yen(1'000'001));
  for (Integer formType : {0, 4, 5}) {
    earlier.SetYousiType(formType);
    EXPECT_EQ(earlier.Koujo(), Yen(0)) << formType;
  }
}

TEST_F(RetrofitCredits, CurrentFormSeismicPartIsApartFromTheCredit) {
  current.SetTaisinHiyou(Yen(3'000'000));
  current.SetTaisinGendo(Yen(2'800'000));
  EXPECT_EQ(current.TaisinKoujyo(), Yen(250'000));  // 280,000 limited
  current.SetTaisinHojokin(Yen(1'000'000));
  EXPECT_EQ(current.TaisinKoujyo(), Yen(200'000));  // the cost less subsidies
  current.SetTaisinHojokin(Yen(3'000'001));
  EXPECT_EQ(current.TaisinKoujyo(), Yen(0));
  current.SetTaisinHojokin(0);
  // The share does not reach the seismic part.
  current.SetBunsi(Yen(1));
  current.SetBunbo(Yen(2));
  EXPECT_EQ(current.TaisinKoujyo(), Yen(250'000));
  EXPECT_EQ(current.Koujo(), Yen(0));
  EXPECT_EQ(current.YousiType(), 4);
}

TEST_F(RetrofitCredits, CurrentFormAddsEveryPartButTheSeismicOne) {
  current.SetHyojun1(Yen(1'500'000));  // energy saving: 1,500,000 within the cost 1,600,000
  current.SetHiyou1(Yen(1'600'000));
  current.SetHyojun2(Yen(900'000));  // barrier-free: 900,000 - 100,000
  current.SetKofukin(Yen(100'000));
  current.SetHiyou2(Yen(1'000'000));
  current.SetHyojun3(Yen(700'000));  // multi-generation: always computed on this form
  current.SetHiyou3(Yen(700'000));
  current.SetTaisinHiyou(Yen(1'000'000));
  current.SetTaisinGendo(Yen(1'000'000));
  EXPECT_EQ(current.SubKoujyo1(), Yen(150'000));
  EXPECT_EQ(current.SubKoujyo2(), Yen(80'000));
  EXPECT_EQ(current.Koujyo3(), Yen(70'000));
  EXPECT_EQ(current.TaisinKoujyo(), Yen(100'000));
  EXPECT_EQ(current.Koujo(), Yen(300'000));
}

TEST_F(RetrofitCredits, DurabilityPartsWithinTheirLimitAmountsAndMaxima) {
  // Part 2: the accompanying work 1,000,000 and the durability work
  // 2,000,000 (each above 500,000), within the limit amount 2,800,000 and
  // 2,500,000.
  current.SetTaisinIppanHiyou(Yen(1'000'000));
  current.SetTaikyuHiyou2(Yen(2'000'000));
  current.SetTaikyuGend2(Yen(2'800'000));
  EXPECT_EQ(current.TaikyuCalc2(), Yen(3'000'000));
  EXPECT_EQ(current.TaikyuKoujyo2(), Yen(250'000));
  current.SetTaiyoukou2(1);
  EXPECT_EQ(current.TaikyuKoujyo2(), Yen(280'000));
  current.SetTaisinIppanHojokin(Yen(500'000));  // leaves 500,000: not counted
  EXPECT_EQ(current.TaikyuCalc2(), Yen(2'000'000));
  EXPECT_EQ(current.TaikyuKoujyo2(), Yen(200'000));

  // Part 3: three works of 2,000,000 within 7,000,000, at most 5,000,000.
  current.SetTaisinHiyou3(Yen(2'000'000));
  current.SetIppanHiyou3(Yen(2'000'000));
  current.SetTaikyuHiyou3(Yen(2'000'000));
  current.SetTaikyuGend3(Yen(7'000'000));
  EXPECT_EQ(current.TaikyuCalc3(), Yen(6'000'000));
  EXPECT_EQ(current.TaikyuKoujyo3(), Yen(500'000));
  current.SetTaiyoukou3(1);
  EXPECT_EQ(current.TaikyuKoujyo3(), Yen(600'000));
  // A base set by the caller is recomputed.
  current.SetTaikyuCalc3(Yen(1));
  EXPECT_EQ(current.TaikyuCalc3(), Yen(6'000'000));
  EXPECT_EQ(current.Koujo(), Yen(200'000 + 600'000));
}

TEST_F(RetrofitCredits, CertifiedCreditWithinTheTaxAndTheRestCarried) {
  FixTax(300'000);
  CertifiedHouse("120");
  EXPECT_EQ(certified.M2Hyoujun(), Yen(45'300));
  EXPECT_EQ(certified.Hyoujun(), Yen(5'436'000));
  EXPECT_EQ(certified.Motibun(), Yen(5'436'000));
  EXPECT_EQ(certified.KyojyuWariai(), Yen(100));
  EXPECT_EQ(certified.Hiyou(), Yen(5'436'000));
  EXPECT_EQ(certified.KojyoMoto(), Yen(5'436'000));
  EXPECT_EQ(certified.Gendo(), Yen(543'600));
  EXPECT_EQ(certified.Kojyo(), Yen(300'000));
  EXPECT_EQ(certified.Kurikosi(), Yen(243'600));

  FixTax(600'000);
  certified.Calc();
  EXPECT_EQ(certified.Kojyo(), Yen(543'600));
  EXPECT_EQ(certified.Kurikosi(), Yen(0));
}

TEST_F(RetrofitCredits, CertifiedLimitFollowsTheMaximumOfItsKind) {
  FixTax(1'000'000);
  CertifiedHouse("200");
  EXPECT_EQ(certified.Hiyou(), Yen(9'060'000));
  EXPECT_EQ(certified.KojyoMoto(), Yen(6'500'000));
  EXPECT_EQ(certified.Gendo(), Yen(650'000));
  certified.SetKouzou(1);
  EXPECT_EQ(certified.KojyoMoto(), Yen(5'000'000));
  EXPECT_EQ(certified.Gendo(), Yen(500'000));
  certified.SetKouzou(2);
  EXPECT_EQ(certified.Gendo(), Yen(0));
  EXPECT_EQ(certified.Kojyo(), Yen(0));
  // An entered base stands whatever the residential cost (entered after the
  // flag: without it the setter's recomputation replaces it).
  certified.SetKojyoMotoInput(1);
  certified.SetKojyoMoto(Yen(3'000'000));
  EXPECT_EQ(certified.Gendo(), Yen(300'000));
  EXPECT_EQ(certified.Kojyo(), Yen(300'000));
}

TEST_F(RetrofitCredits, CertifiedResidentialPartAndShare) {
  FixTax(1'000'000);
  CertifiedHouse("100");
  certified.SetUtiMen(Decimal("89.95"));  // 89.95 -> 90.0 -> the whole
  EXPECT_EQ(certified.KyojyuWariai(), Yen(100));
  certified.SetUtiMen(Yen(80));
  EXPECT_EQ(certified.KyojyuWariai(), Yen(80));
  EXPECT_EQ(certified.Hiyou(), Yen(3'624'000));  // 4,530,000 x 80 %
  // A third of 4,530,000 is 1,510,000; 80 % of it 1,208,000.
  certified.SetBunsi(Yen(1));
  certified.SetBunbo(Yen(3));
  EXPECT_EQ(certified.Motibun(), Yen(1'510'000));
  EXPECT_EQ(certified.Hiyou(), Yen(1'208'000));
  EXPECT_EQ(certified.Gendo(), Yen(120'800));
  certified.SetUtiMen(Decimal("33.33"));  // 33.33 % -> 33.4 %
  EXPECT_EQ(certified.KyojyuWariai(), Decimal("33.4"));
  EXPECT_EQ(certified.Hiyou(), Yen(504'340));
}

TEST_F(RetrofitCredits, CarriedCertifiedCreditComesFirstAndIsNotCarriedAgain) {
  FixTax(500'000);
  certified.SetKDate(Ymd(2020, 5, 1));
  certified.SetYousiType(2);
  certified.SetMisumiKojyo(Yen(243'600));
  EXPECT_EQ(certified.Gendo(), Yen(0));
  EXPECT_EQ(certified.Kojyo(), Yen(243'600));
  EXPECT_EQ(certified.Kurikosi(), Yen(0));
  FixTax(200'000);
  certified.Calc();
  EXPECT_EQ(certified.Kojyo(), Yen(200'000));
  EXPECT_EQ(certified.Kurikosi(), Yen(0));
  // A limit of the year does not add to the carried credit.
  certified.SetMen(Yen(120));
  certified.SetUtiMen(Yen(120));
  EXPECT_EQ(certified.Gendo(), Yen(543'600));
  EXPECT_EQ(certified.Kojyo(), Yen(200'000));
}

TEST_F(RetrofitCredits, OtherCreditsComeOffTheTaxFirst) {
  FixTax(700'000);
  // The housing loan credit, 250,000.
  CJyutakuKojyo1 loan;
  CJyutakuKojyo2 balances;
  loan.SetKSyutoku(Yen(30'000'000));
  loan.SetKMen(Yen(100));
  loan.SetKUtiMen(Yen(100));
  loan.SetKDate(Ymd(2019, 6, 15));
  balances.SetZandaka1(1, Yen(25'000'000));
  ASSERT_EQ(loan.Kojyo(), Yen(250'000));
  seismic.SetKeiyakuKubun(2);  // 100,000
  seismic.SetHiyo(Yen(1'000'000));
  seismic.SetHyojun(Yen(1'000'000));
  current.SetTaisinHiyou(Yen(500'000));  // the current form: 50,000
  current.SetTaisinGendo(Yen(500'000));
  CertifiedHouse("120");  // limit 543,600

  // 700,000 - 250,000 - 100,000 - 50,000 = 300,000 on the current form.
  EXPECT_EQ(mNinteiTyoukiT::TaxAvailable(), Yen(300'000));
  EXPECT_EQ(certified.Kojyo(), Yen(300'000));
  EXPECT_EQ(certified.Kurikosi(), Yen(243'600));
  // The earlier form leaves the current renovation credit out.
  certified.SetYousiType(1);
  EXPECT_EQ(mNinteiTyoukiT::TaxAvailable(), Yen(350'000));

  // Other credits above the tax leave nothing: the whole limit is carried.
  certified.SetYousiType(2);
  FixTax(300'000);
  certified.Calc();
  EXPECT_EQ(certified.Kojyo(), Yen(0));
  EXPECT_EQ(certified.Kurikosi(), Yen(543'600));
}

TEST_F(RetrofitCredits, EarlierCertifiedFormPricesTheAreasKouzouSelects) {
  FixTax(1'000'000);
  certified.SetKDate(Ymd(2013, 6, 1));
  certified.SetYousiType(1);
  certified.SetMen(Yen(100));
  certified.SetMen2(Yen(50));
  certified.SetUtiMen(Yen(150));
  certified.SetKouzou(4);  // 4 And 19 is 0: the second area is not priced
  EXPECT_EQ(certified.Hyoujun(), Yen(3'630'000));
  EXPECT_EQ(certified.M2Hyoujun(), Yen(24'200));  // 3,630,000 / 150
  EXPECT_EQ(certified.Gendo(), Yen(363'000));
  certified.SetKouzou(1);
  EXPECT_EQ(certified.Hyoujun(), Yen(1'650'000));
  EXPECT_EQ(certified.M2Hyoujun(), Yen(11'000));
  certified.SetKouzou(5);  // both, at most 5,000,000 of residential cost
  certified.SetMen(Yen(150));
  EXPECT_EQ(certified.Hyoujun(), Yen(7'095'000));
  EXPECT_EQ(certified.M2Hyoujun(), Yen(35'475));
  EXPECT_EQ(certified.Hiyou(), Yen(5'000'000));
  EXPECT_EQ(certified.Gendo(), Yen(500'000));
  certified.SetMen(Decimal("100.01"));  // 5,280,363 / 150.01 = 35,200.07: rounded half up
  EXPECT_EQ(certified.M2Hyoujun(), Yen(35'200));
}

TEST_F(RetrofitCredits, NoFormTypeNoCertifiedCredit) {
  FixTax(1'000'000);
  certified.SetMen(Yen(120));
  certified.SetUtiMen(Yen(120));
  EXPECT_EQ(certified.Kojyo(), Yen(0));
  EXPECT_EQ(certified.Hyoujun(), Yen(0));
  EXPECT_EQ(certified.Gendo(), Yen(0));
  EXPECT_EQ(certified.Kurikosi(), Yen(0));
}

// Each class's Reflect writes the credits it knows and their kind code; the
// tax computation then makes the amount the sum of all five.
TEST_F(RetrofitCredits, EachReflectComposesTheRowAndItsKindCode) {
  FixTax(2'000'000);
  seismic.SetKeiyakuKubun(2);
  seismic.SetHiyo(Yen(1'000'000));
  seismic.SetHyojun(Yen(1'000'000));  // 100,000
  earlier.SetYousiType(3);
  earlier.SetHyojun2(Yen(600'000));
  earlier.SetHiyou2(Yen(600'000));  // 60,000
  current.SetTaisinHiyou(Yen(700'000));
  current.SetTaisinGendo(Yen(700'000));  // 70,000
  current.SetHyojun1(Yen(800'000));
  current.SetHiyou1(Yen(800'000));  // 80,000
  CertifiedHouse("100");  // limit 453,000

  using housing::RetrofitComposer;
  struct Case {
    RetrofitComposer by;
    std::int64_t amount;
    Long code;
  };
  const Case cases[] = {
      {RetrofitComposer::Seismic, 453'000 + 60'000 + 100'000, 7},
      {RetrofitComposer::Renovation, 453'000 + 60'000 + 100'000, 7},
      {RetrofitComposer::CurrentRenovation, 453'000 + 70'000 + 80'000 + 60'000, 7},
      {RetrofitComposer::Certified, 453'000 + 100'000 + 70'000 + 60'000 + 80'000, 7},
  };
  for (const Case& c : cases) {
    const housing::RetrofitRow row = housing::ComposeRetrofitRow(c.by);
    EXPECT_EQ(row.amount, Yen(c.amount));
    EXPECT_EQ(row.kindCode, c.code);
  }
  seismic.Reflect();
  EXPECT_EQ(Code403(), "7");
  EXPECT_EQ(Row403(), Yen(763'000));  // the computation adds all five
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Yen(2'000'000 - 763'000));

  // Without the earlier renovation credit the seismic composition has no
  // renovation; the current form's own composition still has one.
  earlier.SetYousiType(0);
  seismic.Reflect();
  EXPECT_EQ(Code403(), "5");
  current.Reflect();
  EXPECT_EQ(Code403(), "7");
  EXPECT_EQ(housing::ComposeRetrofitRow(RetrofitComposer::Seismic).kindCode, 5);
  EXPECT_EQ(housing::ComposeRetrofitRow(RetrofitComposer::Renovation).kindCode, 5);
  // Without the seismic credit only the current form's seismic part makes
  // flag 1, for its own composition and the certified one.
  seismic.SetKeiyakuKubun(0);
  EXPECT_EQ(housing::ComposeRetrofitRow(RetrofitComposer::Seismic).kindCode, 4);
  EXPECT_EQ(housing::ComposeRetrofitRow(RetrofitComposer::CurrentRenovation).kindCode, 7);
  certified.Reflect();
  EXPECT_EQ(Code403(), "7");
  EXPECT_EQ(Row403(), Yen(453'000 + 70'000 + 80'000));
}

TEST_F(RetrofitCredits, CertifiedAloneIsCodeFourAndWithSeismicFive) {
  FixTax(300'000);
  CertifiedHouse("120");  // limit 543,600, of which 300,000 absorbed
  seismic.Reflect();
  EXPECT_EQ(Code403(), "4");
  EXPECT_EQ(Row403(), Yen(300'000));
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Yen(0));

  FixTax(500'000);
  seismic.SetKeiyakuKubun(1);
  seismic.SetHiyo(Yen(1'500'000));
  seismic.SetHyojun(Yen(1'500'000));  // 150,000, which comes off the tax first
  seismic.Reflect();
  EXPECT_EQ(Code403(), "5");
  EXPECT_EQ(certified.Kojyo(), Yen(350'000));
  EXPECT_EQ(certified.Kurikosi(), Yen(193'600));
  EXPECT_EQ(Row403(), Yen(500'000));

  // A carried credit alone keeps flag 4; no credit at all is code 0.
  certified.SetMen(0);
  certified.SetMisumiKojyo(Yen(10'000));
  certified.Reflect();
  EXPECT_EQ(Code403(), "5");
  seismic.SetKeiyakuKubun(0);
  certified.SetMisumiKojyo(0);
  certified.Reflect();
  EXPECT_EQ(Code403(), "0");
  EXPECT_EQ(Row403(), Yen(0));
}

// The tax computation recomposes the amount on every run, the kind code
// staying as the last Reflect wrote it; on form B the row is line 45.
TEST_F(RetrofitCredits, TheTaxComputationFollowsTheCreditsOnEitherForm) {
  UseFormB();
  mSK_SinkokusyoT::ResetRows(kDecID);
  form.SetSinkokuBAutoCount(layout::FormB::kTaxOnTaxable, 1);
  form.SetSinkokuB(layout::FormB::kTaxOnTaxable, Yen(400'000));
  current.SetTaisinHiyou(Yen(1'000'000));
  current.SetTaisinGendo(Yen(1'000'000));
  current.Reflect();
  EXPECT_EQ(form.SinkokuB(layout::FormB::kHousingRetrofitCredit), Yen(100'000));
  EXPECT_EQ(form.SinkokuBKubun(layout::FormB::kHousingRetrofitCredit), "1");
  EXPECT_EQ(form.SinkokuB(layout::FormB::kNetTax), Yen(300'000));

  earlier.SetYousiType(3);
  earlier.SetHyojun1(Yen(1'000'000));
  earlier.SetHiyou1(Yen(1'000'000));  // 100,000 more, without a Reflect
  form.SetSinkokuB(layout::FormB::kDisasterReduction, Yen(1));  // any change reruns the computation
  EXPECT_EQ(form.SinkokuB(layout::FormB::kHousingRetrofitCredit), Yen(200'000));
  EXPECT_EQ(form.SinkokuBKubun(layout::FormB::kHousingRetrofitCredit), "1");
  EXPECT_EQ(form.SinkokuB(layout::FormB::kNetTax), Yen(200'000));
}

}  // namespace
}  // namespace rudoru21
