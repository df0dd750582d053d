/*
 * Tests CPastDataT against a test data file. The tests cover building a head summary from the
 * current return's form rows, writing, reading and deleting a year's past-data rows, and repairing
 * 2006 head rows from an earlier year's file. PastDataTest works on return 7, and
 * RepairFromEarlierFileTest also installs the earlier file beside this year's file. The tests seed
 * table rows directly and then read the results back with SQL counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"
#include "support/LastYearData.h"
#include "support/TestData.h"
#include "store/Transaction.h"
#include "yeartransition/CPastDataT.h"

namespace rudoru21 {
namespace {

// Serves as both the DeclarationID of the current return and the DecID of every row the tests seed
// or count.
constexpr Long kDecID = 7;

// The current return is return 7 of this year's file, without form rows.
class PastDataTest : public test::DataFileTest {
 protected:
  // Sets up a current return with B_Type 0 before every test. Tests that need another type call
  // MakeCurrent again.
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
    // Runs after every insert, so the loaded form rows include all of them.
    CSK_SinkokusyoT().Create();
  }

  // Counts the PastDataTBL rows of return 7 for one report year.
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
    // Clears the previous case's form rows, so only this case's payment or refund is seen.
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
  // The same 100000 and 50000 of separately taxed income must add up to 150000 only when bit 4 is
  // set in B_Type. With B_Type 1 alone the result is 0.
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
  // A second WriteHead for the same year edits the existing row rather than adding one. One row
  // remains, and its Kingaku2 column holds 200, the second SogoSyotoku.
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
  // Returns 3 for the head, revenue and income rows of 2020, and leaves the 2019 row in place.
  // ReMove then returns 1 for that remaining row.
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
  // In these reads, 1 means another row of the year follows and 0 means the last row was read.
  // After the last row, a further read returns -1.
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
  // With only a head row in the year, ReadHead returns 0 and leaves B_Type at 0 rather than the 3
  // that was written. No read stays open afterwards.
  EXPECT_EQ(past_.ReadHead(read), 0);
  EXPECT_EQ(read.B_Type, 0);
  mPastDataTBL row;
  EXPECT_EQ(past_.ReadSyunyu(row), -1);
}

// This year's file holds taxpayers 1 to 5 with returns 11 to 15, each with
// a 2006 head row (Kingaku6 111, Kingaku8 222, no mark); the earlier file
// beside it holds the same taxpayers, by group and number, with returns 1 to 5.
class RepairFromEarlierFileTest : public test::DataFileTest {
 protected:
  static test::TestInstallation::Options WithEarlierFile() {
    test::TestInstallation::Options o;
    o.withPreviousYear = true;
    return o;
  }
  RepairFromEarlierFileTest() : DataFileTest(WithEarlierFile()) {}

  // Gives the path of the earlier file that the installation created beside this year's file.
  std::string EarlierFile() const { return install_.PreviousYear()->dataFile; }

  // Inserts a taxpayer in group 1 numbered "no" plus the id. The earlier file reuses the same
  // group and number for the same person.
  static void Taxpayer(store::Database& db, Long kumiaiID, const std::string& name, const Date& birthday, Long bType) {
    test::InsertRow(db, "KumiaiTbl", {{"GroupID", Variant(Long{1})}, {"KumiaiNo", Variant("no" + std::to_string(kumiaiID))},
                                      {"KumiaiID", Variant(kumiaiID)}, {"UserName", Variant(name)},
                                      {"BirthDay", Variant(birthday)}, {"B_Type", Variant(bType)}});
  }

  CPastDataT past_;

  // Reads one column of return decID's 2006 head row, the row with TotalID 1, and treats NULL as
  // 0.
  Long Head(Long decID, int column) {
    return Count("SELECT IFNULL(Kingaku" + std::to_string(column) + ", 0)" +
                     " FROM PastDataTBL WHERE DecID = ? AND ReportYear = 2006 AND TotalID = 1",
                 {Variant(decID)});
  }
};

TEST_F(RepairFromEarlierFileTest, TheSameTaxpayersHeadTakesTheEarlierFormsTaxFigures) {
  struct Case {
    const char* what;
    std::string earlierName;
    Date earlierBirthday;
    Long earlierBType;
    std::vector<std::pair<Long, long long>> rows;  // of the form sheet of earlierBType
    Long netTax, taxDue, mark;                     // the head afterwards
  };
  const Date birthday = Date::FromYmd(1960, 2, 3);
  // A match needs the same name and birthday. On a match, the net tax goes to column 6 and the tax
  // due to column 8, and column 10 becomes 1. Form A's refund of 12000 gives -12000 even when an
  // amount to pay of 7000 is present. A different name or birthday leaves 111, 222 and 0.
  const std::vector<Case> cases = {
      {"form B", "納税者", birthday, 1, {{layout::Form2006::kNetTaxB, 80000}, {layout::Form2006::kDeclaredTaxB, 45000}},
       80000, 45000, 1},
      {"form A with a refund", "納税者", birthday, 0,
       {{layout::Form2006::kNetTaxA, 50000}, {layout::Form2006::kAmountToPayA, 7000}, {layout::Form2006::kRefundA, 12000}},
       50000, -12000, 1},
      {"form A paying", "納税者", birthday, 0,
       {{layout::Form2006::kNetTaxA, 50000}, {layout::Form2006::kAmountToPayA, 30000}}, 50000, 30000, 1},
      {"another name", "別人", birthday, 1, {{layout::Form2006::kNetTaxB, 80000}}, 111, 222, 0},
      {"another birthday", "納税者", Date::FromYmd(1960, 2, 4), 1, {{layout::Form2006::kNetTaxB, 80000}}, 111, 222, 0},
  };
  store::Database::OpenOptions o;
  o.password = "629";
  auto earlier = store::Database::Open(EarlierFile(), o);
  // Both files get a transaction that is committed before the earlier file is closed, so the
  // seeded rows are on disk when the repair opens the file.
  store::Transaction hereTx(Db()), earlierTx(*earlier);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const Long id = static_cast<Long>(i) + 1;
    Taxpayer(Db(), id, "納税者", birthday, 1);
    test::InsertRow(Db(), "DeclarationTbl", {{"DeclarationID", Variant(id + 10)}, {"KumiaiID", Variant(id)}});
    test::InsertRow(Db(), "PastDataTBL", {{"DecID", Variant(id + 10)}, {"ReportYear", Variant(Long{2006})},
                                          {"TotalID", Variant(Long{1})}, {"Kingaku6", Variant(Currency(111))},
                                          {"Kingaku8", Variant(Currency(222))}});
    Taxpayer(*earlier, id, c.earlierName, c.earlierBirthday, c.earlierBType);
    test::InsertRow(*earlier, "DeclarationTbl", {{"DeclarationID", Variant(id)}, {"KumiaiID", Variant(id)}});
    // A B_Type of 0 reads sheet 1 and any other B_Type reads sheet 2. The other sheet, 3 - sheet,
    // gets the decoy rows.
    const Long sheet = c.earlierBType == 0 ? 1 : 2;
    for (const auto& [gyo, amount] : c.rows) {
      // The other sheet's row of the same number, ten times the amount, must not be read.
      for (const Long s : {sheet, 3 - sheet}) {
        test::InsertRow(*earlier, "SK_SinkokusyoTBL", {{"DecID", Variant(id)}, {"SType", Variant(s)},
                                                       {"GyoNumber", Variant(gyo)},
                                                       {"Kingaku", Variant(Currency(s == sheet ? amount : 10 * amount))}});
      }
    }
  }
  hereTx.Commit();
  earlierTx.Commit();
  earlier->Close();
  // Snapshots the earlier file, so the test can show that the repair only reads it.
  const std::string earlierBytes = test::FileBytes(EarlierFile());

  // Returns 0 when the earlier file opens and the repair runs through.
  ASSERT_EQ(past_.ReTryBeforeYearPastData(EarlierFile()), 0);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const Long decID = static_cast<Long>(i) + 11;
    EXPECT_EQ(Head(decID, 6), c.netTax) << c.what;
    EXPECT_EQ(Head(decID, 8), c.taxDue) << c.what;
    EXPECT_EQ(Head(decID, 10), c.mark) << c.what;
  }
  EXPECT_EQ(test::FileBytes(EarlierFile()), earlierBytes) << "the earlier file changed";
}

TEST_F(RepairFromEarlierFileTest, AFileThatDoesNotOpenChangesNothing) {
  Taxpayer(Db(), 1, "納税者", Date::FromYmd(1960, 2, 3), 1);
  test::InsertRow(Db(), "DeclarationTbl", {{"DeclarationID", Variant(Long{11})}, {"KumiaiID", Variant(Long{1})}});
  test::InsertRow(Db(), "PastDataTBL", {{"DecID", Variant(Long{11})}, {"ReportYear", Variant(Long{2006})},
                                        {"TotalID", Variant(Long{1})}, {"Kingaku6", Variant(Currency(111))}});
  const std::string notAFile = install_.Root() + "/not-a-data-file.mdb";
  // Creates a file that exists but is not a data file, so opening it fails just as a missing path
  // does.
  std::ofstream(notAFile) << "plain text";
  for (const std::string& path : {install_.Root() + "/missing.mdb", notAFile}) {
    // Both failures return -1 and leave the head's 111 and its 0 mark untouched.
    EXPECT_EQ(past_.ReTryBeforeYearPastData(path), -1) << path;
    EXPECT_EQ(Head(11, 6), 111) << path;
    EXPECT_EQ(Head(11, 10), 0) << path;
  }
}

}  // namespace
}  // namespace rudoru21
