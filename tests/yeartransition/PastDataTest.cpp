#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/Currency.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"
#include "support/LastYearData.h"
#include "yeartransition/CPastDataT.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 7;

// The current return is return 7 of this year's file, without form rows.
class PastDataTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    MakeCurrent(0);
  }

  void MakeCurrent(Long bType) {
    CDeclarationT d;
    d.Clear();
    d.SetDeclarationID(kDecID);
    d.SetDecYear(2020);
    d.SetB_Type(bType);
  }

  // Form rows of the current return: (SType, GyoNumber, amount), then loaded.
  void Rows(const std::vector<std::tuple<Long, Long, long long>>& rows) {
    for (const auto& [sType, gyo, amount] : rows) {
      test::InsertRow(Db(), "SK_SinkokusyoTBL", {{"DecID", Variant(kDecID)}, {"SType", Variant(sType)},
                                                 {"GyoNumber", Variant(gyo)}, {"Kingaku", Variant(Currency(amount))}});
    }
    CSK_SinkokusyoT().Create();
  }

  Long Rows(Long year) {
    return Count("SELECT COUNT(*) FROM PastDataTBL WHERE DecID = ? AND ReportYear = ?", {Variant(kDecID), Variant(year)});
  }

  CPastDataT past_;
};

TEST_F(PastDataTest, FormATaxDueIsThePaymentOrTheRefundNegated) {
  struct Case {
    long long pay, refund, nozei;
  };
  for (const Case& c : {Case{0, 35000, -35000}, Case{12000, 0, 12000}}) {
    Db().Execute("DELETE FROM SK_SinkokusyoTBL");
    Rows({{1, layout::FormA::kTotalIncome, 3000000},
          {1, layout::FormA::kAmountToPay, c.pay},
          {1, layout::FormA::kRefund, c.refund}});
    mPastDataHeadTBL head;
    past_.GetCurHead(head);
    EXPECT_EQ(head.SogoSyotoku, Currency(3000000));
    EXPECT_EQ(head.Nozei, Currency(c.nozei)) << "pay " << c.pay << ", refund " << c.refund;
  }
}

TEST_F(PastDataTest, SeparatelyTaxedIncomeCountsOnlyWithTheThirdTable) {
  for (Long bType : {Long{1}, Long{1 | 4}}) {
    MakeCurrent(bType);
    Db().Execute("DELETE FROM SK_SinkokusyoTBL");
    Rows({{3, layout::ThirdTable::kShortGeneralIncome, 100000}, {3, layout::ThirdTable::kRetirementIncome, 50000}});
    mPastDataHeadTBL head;
    past_.GetCurHead(head);
    EXPECT_EQ(head.BunriSyotoku, Currency(bType == 1 ? 0 : 150000)) << "B_Type " << bType;
  }
}

TEST_F(PastDataTest, WritesEditTheYearsRowsAndDeleteRecRemovesThem) {
  mPastDataHeadTBL head;
  head.SogoSyotoku = Currency(100);
  ASSERT_EQ(past_.WriteHead(head, 2020), 0);
  head.SogoSyotoku = Currency(200);
  ASSERT_EQ(past_.WriteHead(head, 2020), 0);
  EXPECT_EQ(Rows(2020), 1);
  EXPECT_EQ(Count("SELECT Kingaku2 FROM PastDataTBL WHERE DecID = ?", {Variant(kDecID)}), 200);
  mPastDataTBL row;
  row.Kingaku[6] = Currency(5000000);
  ASSERT_EQ(past_.WriteSyunyu(row, 2020), 0);
  ASSERT_EQ(past_.WriteSyotoku(row, 2020), 0);
  ASSERT_EQ(past_.WriteHead(head, 2019), 0);
  EXPECT_EQ(past_.DeleteRec(2020), 3);
  EXPECT_EQ(Rows(2020), 0);
  EXPECT_EQ(Rows(2019), 1);
  EXPECT_EQ(past_.ReMove(), 1);
  EXPECT_EQ(Rows(2019), 0);
}

TEST_F(PastDataTest, ReadingAYearGivesItsRowsInOrder) {
  mPastDataHeadTBL head;
  head.B_Type = 3;
  head.Nozei = Currency(-35000);
  mPastDataTBL revenue, income;
  revenue.Kingaku[6] = Currency(5000000);
  income.Kingaku[6] = Currency(3560000);
  ASSERT_EQ(past_.WriteHead(head, 2020), 0);
  ASSERT_EQ(past_.WriteSyunyu(revenue, 2020), 0);
  ASSERT_EQ(past_.WriteSyotoku(income, 2020), 0);

  mPastDataHeadTBL readHead;
  readHead.ReportYear = 2020;
  mPastDataTBL readRevenue, readIncome;
  EXPECT_EQ(past_.ReadHead(readHead), 1);
  EXPECT_EQ(past_.ReadSyunyu(readRevenue), 1);
  EXPECT_EQ(past_.ReadSyotoku(readIncome), 0);
  EXPECT_EQ(readHead.B_Type, 3);
  EXPECT_EQ(readHead.Nozei, Currency(-35000));
  EXPECT_EQ(readRevenue.Kingaku[6], Currency(5000000));
  EXPECT_EQ(readIncome.Kingaku[6], Currency(3560000));
  EXPECT_EQ(past_.ReadSyunyu(readRevenue), -1) << "no read is open any more";
}

TEST_F(PastDataTest, AYearWithOnlyItsHeadReadsNothing) {
  mPastDataHeadTBL head;
  head.B_Type = 3;
  ASSERT_EQ(past_.WriteHead(head, 2020), 0);
  mPastDataHeadTBL read;
  read.ReportYear = 2020;
  EXPECT_EQ(past_.ReadHead(read), 0);
  EXPECT_EQ(read.B_Type, 0);
  mPastDataTBL row;
  EXPECT_EQ(past_.ReadSyunyu(row), -1);
}

}  // namespace
}  // namespace rudoru21
