// The depreciation calculator: each method and rate worked by hand, the
// earlier rules' residual values, limits and five-year rule, months of use,
// the revised rate of the declining balance, the notes and the calculation
// levels.
#include <gtest/gtest.h>

#include <optional>

#include "frame/mSYS.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/DepreciationTables2021.h"
#include "statements/mKS_GenkaCalcT.h"
#include "support/CurrencyPrinter.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21 {
namespace {

using namespace mKS_GenkaCalcT;
namespace M = mKS_GenkaCalcT::Method;

Date D(int y, int m, int d) { return Date::FromYmd(y, m, d); }
Currency Rate(const char* text) { return Currency::Parse(text); }

Settings Year2021(bool era = false) { return Settings{D(2021, 1, 1), D(2021, 12, 31), era}; }

// An asset in use on the real-estate statement, all of it taken into the
// statement's expenses.
mKS_GenkaCalcTBL Asset(Long method, Date acquired, long long cost, long long opening, Long life, const char* rate) {
  mKS_GenkaCalcTBL r;
  r.CyohyoID = kRealEstateStatement;
  r.GSisanCombo = 1;
  r.GHouhouComb = method;
  r.GSyutokuDate = acquired;
  r.NSyutokuG = Currency(cost);
  r.NKisyuZan = Currency(opening);
  r.NTaiyoYear = life;
  r.NSyokyakuR = Rate(rate);
  r.NKasituke = Currency(100);
  return r;
}

// Earlier rules: residual value 10 %, limit 5 %.
mKS_GenkaCalcTBL EarlierAsset(Long method, Date acquired, long long cost, long long opening, Long life, const char* rate) {
  mKS_GenkaCalcTBL r = Asset(method, acquired, cost, opening, life, rate);
  r.NGendoP = Currency(10);
  r.NZanzonP = Currency(5);
  return r;
}

struct Expected {
  Long months;
  long long residual, limit, base, ordinary, yearEnd;
  const char* note1;
};

void ExpectRow(mKS_GenkaCalcTBL r, const Expected& e, const char* what) {
  GenkaCalc(r, Year2021(), Variant(false));
  EXPECT_EQ(r.GKikanNum, e.months) << what;
  EXPECT_EQ(r.NZanGendoG, Currency(e.residual)) << what;
  EXPECT_EQ(r.NGendoG, Currency(e.limit)) << what;
  EXPECT_EQ(r.NKisoG, Currency(e.base)) << what;
  EXPECT_EQ(r.NTouki, Currency(e.ordinary)) << what;
  EXPECT_EQ(r.NSyoTotal, Currency(e.ordinary)) << what;
  EXPECT_EQ(r.NKeihi, Currency(e.ordinary)) << what;
  EXPECT_EQ(r.NMisyoukyaku, Currency(e.yearEnd)) << what;
  EXPECT_EQ(r.GTekiyou1, e.note1) << what;
}

TEST(DepreciationMethodsTest, EachMethodAgreesWithTheHandComputation) {
  struct Case {
    const char* what;
    mKS_GenkaCalcTBL asset;
    Expected expected;
  };
  const Case cases[] = {
      // 1,200,000 x 0.100 = 120,000 a year; 9 months (April to December): 90,000.
      {"straight line bought 15 April 2021", Asset(M::kStraightLine, D(2021, 4, 15), 1'200'000, 0, 10, "0.100"),
       {9, 0, 0, 1'200'000, 90'000, 1'110'000, ""}},
      // 3,000,000 x 0.046 = 138,000; the opening value is the book value of 2020.
      {"straight line bought 2015", Asset(M::kStraightLine, D(2015, 1, 10), 3'000'000, 2'172'000, 22, "0.046"),
       {12, 0, 0, 3'000'000, 138'000, 2'034'000, ""}},
      // Last year: 100,000 of depreciation would leave 0; 1 yen stays.
      {"straight line in its last year", Asset(M::kStraightLine, D(2012, 1, 1), 1'000'000, 100'000, 10, "0.100"),
       {12, 0, 0, 1'000'000, 99'999, 1, "償却済み"}},
      // 200 %, 5 years: 960,000 x 0.400 = 384,000 (above the guarantee 216,000).
      {"declining balance before its revision", Asset(M::kDeclining, D(2019, 7, 1), 2'000'000, 960'000, 5, "0.400"),
       {12, 0, 0, 960'000, 384'000, 576'000, ""}},
      // 2,000,000 bought 1 October 2021: 800,000 a year, 3 months.
      {"declining balance bought October 2021", Asset(M::kDeclining, D(2021, 10, 1), 2'000'000, 0, 5, "0.400"),
       {3, 0, 0, 2'000'000, 200'000, 1'800'000, ""}},
      // Earlier rules, 1,000,000 at 0.050 on 900,000 (residual 100,000): 45,000
      // would leave 25,000, below the limit of 50,000: cut to 20,000.
      {"earlier straight line down to its limit", EarlierAsset(M::kStraightLine, D(2000, 5, 1), 1'000'000, 70'000, 20, "0.050"),
       {12, 100'000, 50'000, 900'000, 20'000, 50'000, ""}},
      // The same asset at its limit: (50,000 - 1) x 12 / 60 = 9,999.8, rounded up.
      {"earlier straight line under the five-year rule", EarlierAsset(M::kStraightLine, D(2000, 5, 1), 1'000'000, 50'000, 20, "0.050"),
       {12, 100'000, 50'000, 900'000, 10'000, 40'000, ""}},
      // Five-year rule in its last year: 9,000 left, 1 yen stays.
      {"earlier straight line, five-year rule's last year", EarlierAsset(M::kStraightLine, D(1990, 5, 1), 1'000'000, 9'000, 20, "0.050"),
       {12, 100'000, 50'000, 900'000, 8'999, 1, "償却済み"}},
      // Earlier declining balance: 500,000 x 0.206 = 103,000.
      {"earlier declining balance", EarlierAsset(M::kDeclining, D(2005, 1, 20), 2'000'000, 500'000, 10, "0.206"),
       {12, 200'000, 100'000, 500'000, 103'000, 397'000, ""}},
      // Equal shares over 8 years: 800,000 / 8 = 100,000; the rate becomes 0.125.
      {"equal shares", Asset(M::kEqualShares, D(2019, 1, 10), 800'000, 600'000, 8, "0"),
       {12, 0, 0, 800'000, 100'000, 500'000, ""}},
      // Equal shares in the year after its life: the rest goes.
      {"equal shares after its life", Asset(M::kEqualShares, D(2012, 1, 10), 800'000, 3'000, 8, "0"),
       {12, 0, 0, 800'000, 3'000, 0, "償却済み"}},
      // One third: 300,000 / 3 in the first two years, always 12 months.
      {"one third, first year", Asset(M::kOneThird, D(2021, 11, 5), 300'000, 0, 0, "0"),
       {12, 0, 0, 300'000, 100'000, 200'000, ""}},
      {"one third, third year", Asset(M::kOneThird, D(2019, 2, 1), 300'000, 100'000, 0, "0"),
       {12, 0, 0, 300'000, 100'000, 0, "償却済み"}},
      {"one third, fourth year", Asset(M::kOneThird, D(2018, 2, 1), 300'000, 0, 0, "0"),
       {12, 0, 0, 300'000, 0, 0, "償却済み"}},
  };
  for (const Case& c : cases) ExpectRow(c.asset, c.expected, c.what);
}

TEST(DepreciationMethodsTest, EqualSharesTakeTheRateOfTheUsefulLife) {
  mKS_GenkaCalcTBL r = Asset(M::kEqualShares, D(2019, 1, 10), 800'000, 600'000, 8, "0");
  GenkaCalc(r, Year2021());
  EXPECT_EQ(r.NSyokyakuR, Rate("0.125"));
  mKS_GenkaCalcTBL seven = Asset(M::kEqualShares, D(2019, 1, 10), 700'000, 500'000, 7, "0");
  GenkaCalc(seven, Year2021());
  EXPECT_EQ(seven.NSyokyakuR, Rate("0.142"));  // 1 / 7 truncated to three decimals
}

TEST(DepreciationRevisionTest, TheRevisedRateTakesOverBelowTheGuaranteeAmount) {
  // 200 %, 5 years, 2,000,000: guarantee 0.10800, revised rate 0.500. An
  // opening book value of 345,600 (what is left after 400,000, 640,000,
  // 384,000 and 230,400 of a July start) puts the asset in the year the
  // revision begins: 345,600 x 0.400 = 138,240 is below 216,000.
  mKS_GenkaCalcTBL r = Asset(M::kDeclining, D(2019, 7, 1), 2'000'000, 345'600, 5, "0.400");
  r.HosyoGaku = depreciation2021::GuaranteeAmount(r.NSyutokuG, 10800);
  r.KaiteiRate = Rate("0.500");
  r.HosyoRate = 0.108;
  GenkaCalc(r, Year2021(), Variant(false));
  EXPECT_EQ(r.HosyoGaku, Currency(216'000));
  EXPECT_EQ(r.Cyoseimae, Currency(138'240));
  EXPECT_TRUE(r.KaiteiFlag);
  EXPECT_EQ(r.KaiteiSyutokuG, Currency(345'600));
  EXPECT_EQ(r.UseSyokyakuR, Rate("0.500"));
  EXPECT_EQ(r.NTouki, Currency(172'800));
  EXPECT_EQ(r.NMisyoukyaku, Currency(172'800));

  // The next year keeps the revised cost: 172,800 again would leave 0, so 1 yen stays.
  KurikosiCalc(r, Year2021());
  EXPECT_EQ(r.NKisyuZan, Currency(172'800));
  EXPECT_EQ(r.KaiteiSyutokuG, Currency(345'600));
  EXPECT_EQ(r.NTouki, Currency(172'799));
  EXPECT_EQ(r.NMisyoukyaku, Currency(1));
  EXPECT_EQ(r.GTekiyou1, "償却済み");
}

TEST(DepreciationRevisionTest, OnlyLaterDecliningAssetsKeepTheirGuarantee) {
  mKS_GenkaCalcTBL r = EarlierAsset(M::kDeclining, D(2005, 1, 20), 2'000'000, 500'000, 10, "0.206");
  r.HosyoGaku = Currency(99'999);
  r.KaiteiRate = Rate("0.250");
  r.Cyoseimae = Currency(5);
  r.HosyoRate = 0.0655;
  GenkaCalc(r, Year2021());
  EXPECT_FALSE(r.KaiteiFlag);
  EXPECT_EQ(r.HosyoGaku, Currency(0));
  EXPECT_EQ(r.KaiteiRate, Currency(0));
  EXPECT_EQ(r.Cyoseimae, Currency(0));
  EXPECT_EQ(r.HosyoRate, 0.0);
  EXPECT_EQ(r.NTouki, Currency(103'000));
}

TEST(DepreciationRulesTest, LaterAssetsCarryNoResidualValueOrLimit) {
  mKS_GenkaCalcTBL r = Asset(M::kStraightLine, D(2016, 3, 1), 500'000, 300'000, 10, "0.100");
  r.NGendoP = Currency(10);
  r.NZanzonP = Currency(5);
  r.NZanGendoG = Currency(50'000);
  r.NGendoG = Currency(25'000);
  GenkaCalc(r, Year2021());
  EXPECT_EQ(r.NGendoP, Currency(0));
  EXPECT_EQ(r.NZanzonP, Currency(0));
  EXPECT_EQ(r.NZanGendoG, Currency(0));
  EXPECT_EQ(r.NGendoG, Currency(0));
  EXPECT_EQ(r.NKisoG, Currency(500'000));
}

// The methods of assets acquired from 1 April 2007 apply from that day on;
// an asset without a date counts under the earlier rules.
TEST(DepreciationRulesTest, TheLaterRulesStartOnTheFirstOfApril2007) {
  struct Case {
    Date acquired;
    bool later;
  };
  const Case cases[] = {{D(2007, 3, 31), false}, {D(2007, 4, 1), true},  {D(2007, 4, 15), true},
                        {D(2007, 4, 30), true},  {D(2007, 5, 1), true},  {Date(), false}};
  for (const Case& c : cases) {
    mKS_GenkaCalcTBL r = EarlierAsset(M::kStraightLine, c.acquired, 1'000'000, 200'000, 20, "0.050");
    EXPECT_EQ(LaterRules(r), c.later) << c.acquired.Year() << "-" << c.acquired.Month() << "-" << c.acquired.Day();
    GenkaCalc(r, Year2021());
    // The earlier rules keep a residual value of 10 % of the cost.
    EXPECT_EQ(r.NZanGendoG, Currency(c.later ? 0 : 100'000)) << c.acquired.Month() << "/" << c.acquired.Day();
  }
}

TEST(DepreciationRulesTest, CattleRowsCapTheirResidualValueAndKeepItAsTheirFloor) {
  mKS_GenkaCalcTBL r = EarlierAsset(M::kStraightLine, D(2003, 6, 1), 1'500'000, 130'000, 6, "0.166");
  r.CyohyoID = kAgricultureStatement;
  r.GSisanCombo = kKindCattleAndHorses;
  r.NZanzonP = Currency(10);
  GenkaCalc(r, Year2021());
  // 1,500,000 x 10 % = 150,000, capped at 100,000; the floor is that limit.
  EXPECT_EQ(r.NZanGendoG, Currency(100'000));
  EXPECT_EQ(r.NGendoG, Currency(100'000));
  EXPECT_EQ(r.NKisoG, Currency(1'400'000));
  EXPECT_EQ(r.NTouki, Currency(30'000));
  EXPECT_EQ(r.NMisyoukyaku, Currency(100'000));
  // Kind 9 on the real-estate statement is no cattle row.
  r.CyohyoID = kRealEstateStatement;
  r.NZanzonP = Currency(5);
  GenkaCalc(r, Year2021());
  EXPECT_EQ(r.NZanGendoG, Currency(150'000));
}

TEST(DepreciationRulesTest, KindElevenHasNoResidualLimitOrFloor) {
  mKS_GenkaCalcTBL r = EarlierAsset(M::kStraightLine, D(2004, 1, 1), 1'000'000, 40'000, 5, "0.200");
  r.GSisanCombo = kKindWithoutResidual;
  GenkaCalc(r, Year2021());
  EXPECT_EQ(r.NZanGendoG, Currency(0));
  EXPECT_EQ(r.NGendoG, Currency(0));
  EXPECT_EQ(r.NTouki, Currency(40'000));
  EXPECT_EQ(r.NMisyoukyaku, Currency(0));
}

TEST(DepreciationRulesTest, ExpensesTakeTheirShareRoundedUp) {
  mKS_GenkaCalcTBL r = Asset(M::kStraightLine, D(2015, 1, 1), 0, 0, 10, "0.100");
  r.NTouki = Currency(1'000);
  r.NWarimasi = Currency(1);
  r.NKasituke = Currency(50);
  GenkaCalc(r, Year2021(), std::nullopt, Variant(Integer{mGenkaCALC_TOTAL}));
  EXPECT_EQ(r.NSyoTotal, Currency(1'001));
  EXPECT_EQ(r.NKeihi, Currency(501));
}

TEST(DepreciationMonthsTest, MonthsOfUseCountBothMonths) {
  struct Case {
    const char* what;
    Date acquired;
    Long disposal;
    Date disposed;
    Long method;
    Long months;
  };
  const Case cases[] = {
      {"bought 15 April, in use", D(2021, 4, 15), kAssetInUse, Date(), M::kStraightLine, 9},
      {"bought before, retired 15 June", D(2018, 1, 1), kRetired, D(2021, 6, 15), M::kStraightLine, 6},
      {"bought 1 March, sold 31 October", D(2021, 3, 1), kSold, D(2021, 10, 31), M::kDeclining, 8},
      {"bought before, in use", D(2018, 1, 1), kAssetInUse, Date(), M::kDeclining, 12},
      {"one third, bought in December", D(2021, 12, 1), kAssetInUse, Date(), M::kOneThird, 12},
  };
  for (const Case& c : cases) {
    mKS_GenkaCalcTBL r = Asset(c.method, c.acquired, 100'000, 100'000, 5, "0.200");
    r.GJyokyakuComb = c.disposal;
    r.imdGenka1 = c.disposed;
    GenkaCalc(r, Year2021());
    EXPECT_EQ(r.GKikanNum, c.months) << c.what;
  }
  EXPECT_EQ(Months(D(2021, 1, 1), D(2021, 12, 31)), 12);
  EXPECT_TRUE(InPeriod(Variant(D(2021, 12, 31)), Year2021()));
  EXPECT_FALSE(InPeriod(Variant(D(2020, 12, 31)), Year2021()));
  EXPECT_FALSE(InPeriod(Variant("no date"), Year2021()));
  EXPECT_FALSE(InPeriod(Variant(Date()), Year2021()));
  EXPECT_EQ(MonthStart(Variant("2021/06/15")), D(2021, 6, 1));
}

TEST(DepreciationNotesTest, ARetiredAssetShowsTheMonthAfterItsDisposalAndItsBookValue) {
  // Earlier rules at the limit, retired 30 June: 10,000 x 6 / 12 = 5,000;
  // 45,000 remains.
  for (const bool era : {false, true}) {
    mKS_GenkaCalcTBL r = EarlierAsset(M::kStraightLine, D(2000, 5, 1), 1'000'000, 50'000, 20, "0.050");
    r.GJyokyakuComb = kRetired;
    r.imdGenka1 = D(2021, 6, 30);
    GenkaCalc(r, Year2021(era), Variant(false));
    EXPECT_EQ(r.NTouki, Currency(5'000));
    EXPECT_EQ(r.wSyokyakuZan, Currency(45'000));
    EXPECT_EQ(r.NMisyoukyaku, Currency(0));
    EXPECT_EQ(r.GTekiyou2, era ? "令和03/07除却" : "2021/07除却");
    EXPECT_EQ(r.GTekiyou1, "簿価 45,000");
    EXPECT_EQ(r.imdGenka1, D(2021, 6, 30));
  }
  mKS_GenkaCalcTBL sold = Asset(M::kStraightLine, D(2018, 1, 1), 100'000, 40'000, 5, "0.200");
  sold.GJyokyakuComb = kSold;
  GenkaCalc(sold, Year2021(), Variant(false));
  EXPECT_EQ(sold.GTekiyou2, "売却");
}

TEST(DepreciationNotesTest, WithoutTheArgumentTheNotesStayAsTheyAre) {
  mKS_GenkaCalcTBL r = Asset(M::kStraightLine, D(2012, 1, 1), 1'000'000, 100'000, 10, "0.100");
  r.GTekiyou1 = "倉庫";
  r.GTekiyou2 = "2012/01除却";
  GenkaCalc(r, Year2021());
  EXPECT_EQ(r.NMisyoukyaku, Currency(1));
  EXPECT_EQ(r.GTekiyou1, "倉庫");
  EXPECT_EQ(r.GTekiyou2, "2012/01除却");
}

TEST(DepreciationNotesTest, AskingModeAsksBeforeItChangesNotes) {
  test::MessageBoxRecorder boxes(platform::MsgAnswer::No);
  // Fully depreciated under method 1: the upper note is set without a question.
  mKS_GenkaCalcTBL last = Asset(M::kStraightLine, D(2012, 1, 1), 1'000'000, 100'000, 10, "0.100");
  GenkaCalc(last, Year2021(), Variant(true));
  EXPECT_EQ(boxes.Count(), 0u);
  EXPECT_EQ(last.GTekiyou1, "償却済み");

  // An asset in use with a disposal word in its upper note: declining to
  // clear keeps both notes.
  mKS_GenkaCalcTBL inUse = Asset(M::kStraightLine, D(2018, 1, 1), 1'000'000, 600'000, 10, "0.100");
  inUse.GTekiyou1 = "2020/05除却";
  inUse.GTekiyou2 = "倉庫";
  GenkaCalc(inUse, Year2021(), Variant(true));
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Requests()[0].text, "摘要上段および下段をクリアしますか？");
  EXPECT_EQ(boxes.Requests()[0].caption, "減価償却費の計算（明細）");
  EXPECT_EQ(boxes.Requests()[0].defaultButton, platform::MsgDefault::Second);
  EXPECT_EQ(inUse.GTekiyou1, "2020/05除却");
  EXPECT_EQ(inUse.GTekiyou2, "倉庫");
  // Quiet mode clears them.
  GenkaCalc(inUse, Year2021(), Variant(false));
  EXPECT_EQ(inUse.GTekiyou1, "");
  EXPECT_EQ(inUse.GTekiyou2, "");

  // A disposed asset with notes: No keeps them.
  mKS_GenkaCalcTBL retired = Asset(M::kStraightLine, D(2018, 1, 1), 1'000'000, 600'000, 10, "0.100");
  retired.GJyokyakuComb = kRetired;
  retired.imdGenka1 = D(2021, 3, 31);
  retired.GTekiyou1 = "旧倉庫";
  GenkaCalc(retired, Year2021(), Variant(true));
  EXPECT_EQ(boxes.Texts().back(), "摘要に除却／売却の記述を上書きしますか？");
  EXPECT_EQ(retired.GTekiyou1, "旧倉庫");
  EXPECT_EQ(retired.GTekiyou2, "");

  // Equal shares fully depreciated with another upper note: Yes overwrites.
  boxes.QueueAnswers({platform::MsgAnswer::Yes});
  mKS_GenkaCalcTBL shares = Asset(M::kEqualShares, D(2012, 1, 10), 800'000, 3'000, 8, "0");
  shares.GTekiyou1 = "農機具";
  GenkaCalc(shares, Year2021(), Variant(true));
  EXPECT_EQ(boxes.Texts().back(), "摘要上段に「償却済み」の記述を上書きしますか？");
  EXPECT_EQ(shares.GTekiyou1, "償却済み");
  // Not fully depreciated any more: the mark goes.
  shares.NKisyuZan = Currency(600'000);
  shares.GSyutokuDate = D(2019, 1, 10);
  GenkaCalc(shares, Year2021(), Variant(true));
  EXPECT_EQ(shares.GTekiyou1, "");
}

TEST(DepreciationLevelsTest, ALaterLevelKeepsTheEnteredFiguresOfTheEarlierSteps) {
  mKS_GenkaCalcTBL r = EarlierAsset(M::kStraightLine, D(2000, 5, 1), 1'000'000, 300'000, 20, "0.050");
  r.NZanGendoG = Currency(80'000);
  r.NGendoG = Currency(40'000);
  r.GKikanNum = 6;
  r.NKisoG = Currency(920'000);
  GenkaCalc(r, Year2021(), std::nullopt, Variant(Integer{mGenkaCALC_TOKI}));
  EXPECT_EQ(r.NZanGendoG, Currency(80'000));
  EXPECT_EQ(r.NGendoG, Currency(40'000));
  EXPECT_EQ(r.GKikanNum, 6);
  EXPECT_EQ(r.NKisoG, Currency(920'000));
  EXPECT_EQ(r.NTouki, Currency(23'000));  // 920,000 x 0.050 x 6 / 12
  // A level that is no number starts from the first step.
  GenkaCalc(r, Year2021(), std::nullopt, Variant("all"));
  EXPECT_EQ(r.NZanGendoG, Currency(100'000));
  EXPECT_EQ(r.GKikanNum, 12);
}

TEST(DepreciationCalculatorTest, InstancesShareOneRecordAndTakeTheReportYear) {
  SysBlock().ReportYear = 2021;
  CKS_GenkaCalcT first;
  first.SetGHouhouComb(M::kStraightLine);
  first.SetGSyutokuDate(D(2021, 4, 15));
  first.SetNSyutokuG(Currency(1'200'000));
  first.SetNTaiyoYear(10);
  first.SetNSyokyakuR(Rate("0.100"));
  first.SetNKasituke(Currency(100));
  EXPECT_EQ(first.NTouki(), Currency(0));  // setting computes nothing
  CKS_GenkaCalcT second;
  second.GenkaCalc();
  EXPECT_EQ(first.GKikanNum(), 9);
  EXPECT_EQ(first.NTouki(), Currency(90'000));
  EXPECT_TRUE(second.CheckDateInKaikeiKikan(Variant(D(2021, 2, 1))));
  EXPECT_EQ(second.GetKeikaTuki(D(2021, 4, 15), D(2021, 12, 31)), 9);
  EXPECT_EQ(second.GetDateSerial(Variant(D(2021, 4, 15))), D(2021, 4, 1));

  // Another report year takes effect with the next instance.
  SysBlock().ReportYear = 2022;
  EXPECT_TRUE(second.CheckDateInKaikeiKikan(Variant(D(2021, 2, 1))));
  CKS_GenkaCalcT third;
  EXPECT_FALSE(second.CheckDateInKaikeiKikan(Variant(D(2021, 2, 1))));
}

TEST(DepreciationTablesTest, TheTablesGiveTheRatesOfTheUsefulLife) {
  using namespace depreciation2021;
  EXPECT_EQ(StraightLineRates(10)->rate, Rate("0.1"));
  EXPECT_EQ(StraightLineRates(47)->rate, Rate("0.022"));
  EXPECT_FALSE(StraightLineRates(1));
  EXPECT_FALSE(StraightLineRates(51));
  const Rates r200 = *DecliningRates(10, D(2012, 4, 1));
  EXPECT_EQ(r200.rate, Rate("0.2"));
  EXPECT_EQ(r200.revisedRate, Rate("0.25"));
  EXPECT_EQ(r200.guarantee, 6552);
  const Rates r250 = *DecliningRates(10, D(2012, 3, 31));
  EXPECT_EQ(r250.rate, Rate("0.25"));
  EXPECT_EQ(r250.revisedRate, Rate("0.334"));
  EXPECT_EQ(r250.guarantee, 4448);
  EXPECT_EQ(GuaranteeAmount(Currency(1'234'567), 6552), Currency(80'888));  // 80,888.82... down
  // The straight-line table is 1 / life rounded up to three decimals.
  for (int life = kFirstTabledLife; life <= kLastTabledLife; ++life) {
    const std::int64_t rate = kStraightLineRate[static_cast<std::size_t>(life - kFirstTabledLife)];
    EXPECT_EQ(rate, (kRateDenominator + life - 1) / life) << life;
  }
}

}  // namespace
}  // namespace rudoru21
