// Loading, saving and removing the return form rows in the data file.
#include <gtest/gtest.h>

#include "core/Variant.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "income/mSK_SyotokuT.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "support/CurrencyPrinter.h"
#include "support/TestInstallation.h"
#include "taxcalc/mZei.h"

namespace rudoru21 {
namespace {

class SinkokusyoStore : public ::testing::Test {
 protected:
  void SetUp() override {
    store::Database::OpenOptions options;
    options.password = "629";
    db_ = store::Database::Open(install_.DataFile(), options);
    CDB().SetMyDataBase(db_);
    mZei::BuildFormTables();
    mDeclarationT::Current() = {};
    mDeclarationT::Current().DeclarationID = 5;
  }
  void TearDown() override { CDB().SetMyDataBase(nullptr); }

  long long Count(std::string_view where = "DecID=5") {
    std::string sql = "SELECT COUNT(*) FROM SK_SinkokusyoTBL WHERE ";
    sql.append(where);
    return db_->Lookup(sql).ToLong();
  }

  test::TestInstallation install_;
  std::shared_ptr<store::Database> db_;
  CSK_SinkokusyoT form;
};

TEST_F(SinkokusyoStore, CreateWithoutStoredRowsGivesLabelledEmptyRows) {
  EXPECT_EQ(form.Create(), 0);
  EXPECT_EQ(mSK_SinkokusyoT::RowA(14)->RecName, "所得金額合計");
  EXPECT_EQ(mSK_SinkokusyoT::RowB(67)->RecName, "延納の届出額");
  EXPECT_EQ(mSK_SinkokusyoT::RowThird(46)->DecID, 5);
  EXPECT_EQ(form.SinkokuB(24), Currency(0));
}

TEST_F(SinkokusyoStore, SavedRowsComeBack) {
  ASSERT_EQ(form.Create(), 0);
  mSK_SinkokusyoT::RowA(1)->Kingaku = Currency::Parse("5000000.5");
  form.SetSinkokuAKubun(1, std::string(1, '3'));
  mSK_SinkokusyoT::RowB(42)->AutoCount = 1;
  form.SetSinkokuBName(42, "投資税額等");
  mSK_SinkokusyoT::RowThird(46)->Kingaku = Currency(-12'345);
  EXPECT_EQ(form.Save(), 0);
  EXPECT_EQ(Count(), 162);

  mSK_SinkokusyoT::ResetRows(0);
  EXPECT_EQ(form.Create(), 162);
  EXPECT_EQ(form.SinkokuA(1), Currency::Parse("5000000.5"));
  EXPECT_EQ(form.SinkokuAKubun(1), "3");
  EXPECT_EQ(form.SinkokuBAutoCount(42), 1);
  EXPECT_EQ(form.SinkokuBName(42), "投資税額等");
  EXPECT_EQ(mSK_SinkokusyoT::RowB(42)->RecName, "投資税額等");
  EXPECT_EQ(form.Sinkoku(3402), Currency(-12'345));
  EXPECT_EQ(mSK_SinkokusyoT::RowA(2)->Check, "0");
}

TEST_F(SinkokusyoStore, SaveAddsExactlyTheMissingRows) {
  ASSERT_EQ(form.Create(), 0);
  ASSERT_EQ(form.Save(), 0);
  db_->Execute("DELETE FROM SK_SinkokusyoTBL WHERE DecID=5 AND ((SType=2 AND GyoNumber IN (1, 30, 67)) OR SType=3)");
  ASSERT_EQ(Count(), 162 - 3 - 46);

  EXPECT_EQ(form.Create(), 162 - 3 - 46);
  mSK_SinkokusyoT::RowB(30)->Kingaku = Currency(270'000);
  mSK_SinkokusyoT::RowB(31)->Kingaku = Currency(380'000);
  EXPECT_EQ(form.Save(), 0);
  EXPECT_EQ(Count(), 162);
  EXPECT_EQ(Count("DecID=5 AND SType=2 AND GyoNumber=30"), 1);
  EXPECT_EQ(db_->Lookup("SELECT Kingaku FROM SK_SinkokusyoTBL WHERE DecID=5 AND SType=2 AND GyoNumber=31").ToCurrency(),
            Currency(380'000));
  EXPECT_EQ(form.Create(), 162);
  EXPECT_EQ(form.SinkokuB(30), Currency(270'000));
}

TEST_F(SinkokusyoStore, ARowStoredTwiceDoesNotHideTheRowsAfterItAndGoesOnSave) {
  ASSERT_EQ(form.Create(), 0);
  mSK_SinkokusyoT::RowA(10)->Kingaku = Currency(10);
  mSK_SinkokusyoT::RowA(11)->Kingaku = Currency(11);
  ASSERT_EQ(form.Save(), 0);
  db_->Execute("INSERT INTO SK_SinkokusyoTBL (DecID, SType, GyoNumber, Kingaku) VALUES (5, 1, 10, 99)");

  EXPECT_EQ(form.Create(), 163);
  EXPECT_EQ(form.SinkokuA(10), Currency(10));  // the first stored row of a line wins
  EXPECT_EQ(form.SinkokuA(11), Currency(11));
  ASSERT_EQ(form.Save(), 0);
  EXPECT_EQ(Count(), 162);  // the repeated row is gone, nothing added twice
  EXPECT_EQ(form.Create(), 162);
  EXPECT_EQ(form.SinkokuA(10), Currency(10));
}

TEST_F(SinkokusyoStore, RowsOfOtherReturnsAreLeftAlone) {
  mDeclarationT::Current().DeclarationID = 6;
  ASSERT_EQ(form.Create(), 0);
  ASSERT_EQ(form.Save(), 0);
  mDeclarationT::Current().DeclarationID = 5;
  ASSERT_EQ(form.Create(), 0);
  ASSERT_EQ(form.Save(), 0);

  EXPECT_EQ(form.ReMove(), 0);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Count("DecID=6"), 162);
}

TEST_F(SinkokusyoStore, SaveWritesUnderTheReturnTheRowsWereLoadedFor) {
  ASSERT_EQ(form.Create(), 0);
  mDeclarationT::Current().DeclarationID = 6;  // another return chosen, rows not reloaded
  ASSERT_EQ(form.Save(), 0);
  EXPECT_EQ(Count("DecID=5"), 162);
  EXPECT_EQ(Count("DecID=6"), 0);
}

TEST_F(SinkokusyoStore, NothingLoadedSavesNothing) {
  mSK_SinkokusyoT::ResetRows(0);
  EXPECT_EQ(form.Save(), 0);
  EXPECT_EQ(Count("1=1"), 0);
}

TEST_F(SinkokusyoStore, WithoutADatabaseTheOperationsFail) {
  CDB().SetMyDataBase(nullptr);
  EXPECT_EQ(form.Create(), -1);
  mSK_SinkokusyoT::ResetRows(5);
  EXPECT_EQ(form.Save(), -1);
  EXPECT_EQ(form.ReMove(), -1);
}

TEST_F(SinkokusyoStore, FailedRemovalIsReported) {
  db_->Close();
  EXPECT_EQ(form.ReMove(), -1);
}

}  // namespace
}  // namespace rudoru21
