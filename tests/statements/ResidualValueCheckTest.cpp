// The residual-value data check of last year's data file and its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Text.h"
#include "platform/MessageBox.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/GenkaRows.h"
#include "store/Database.h"
#include "support/DataFileTest.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21 {
namespace {

namespace M = mKS_GenkaCalcT::Method;
using platform::MsgAnswer;

// Fixture whose installation includes a previous-year data file. Each test fills that file and
// runs the check against it, with the report written to check.txt at the installation root.
class ResidualValueCheckTest : public test::DataFileTest {
 protected:
  // The options have to exist before DataFileTest builds the installation, so a static helper
  // supplies them to the base constructor.
  ResidualValueCheckTest() : DataFileTest(Options()) {}
  static test::TestInstallation::Options Options() {
    test::TestInstallation::Options o;
    o.withPreviousYear = true;
    return o;
  }

  void SetUp() override {
    DataFileTest::SetUp();
    prev_ = install_.PreviousYear()->dataFile;
    report_ = install_.Root() + "/check.txt";
  }

  // Opens the previous-year file with the password the tests use. Each caller closes it again
  // before the check reads the same file.
  std::shared_ptr<store::Database> OpenPrevious() {
    store::Database::OpenOptions o;
    o.password = "629";
    return store::Database::Open(prev_, o);
  }

  // A taxpayer of group (noKyoNo, sisyoNo) with a return of 2020; its DecID.
  Long AddTaxpayer(store::Database& db, Long noKyoNo, Long sisyoNo, const std::string& number, const std::string& name) {
    // Each insert's LastInsertId becomes the key of the next insert, so the group, member and
    // declaration rows form one chain.
    db.Execute("INSERT INTO GroupTBL (NoKyoNo, SisyoNo) VALUES (?, ?)", {Variant(noKyoNo), Variant(sisyoNo)});
    const Long group = static_cast<Long>(db.LastInsertId());
    db.Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo, UserName) VALUES (?, ?, ?)",
               {Variant(group), Variant(number), Variant(name)});
    const Long taxpayer = static_cast<Long>(db.LastInsertId());
    db.Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear) VALUES (?, 2020)", {Variant(taxpayer)});
    return static_cast<Long>(db.LastInsertId());
  }

  // Builds a depreciation row that sets only the fields the check compares: kind, acquisition
  // date, method, cost, residual value and residual limit.
  static statements::GenkaTBLRow Asset(Long id, const char* name, Long kind, Date acquired, Long method, long long cost,
                                       long long residual, long long limit) {
    statements::GenkaTBLRow row;
    row.ShokyakuID = id;
    row.Name1 = name;
    row.asset.GSisanCombo = kind;
    row.asset.GSyutokuDate = acquired;
    row.asset.GHouhouComb = method;
    row.asset.NSyutokuG = Currency(cost);
    row.asset.NZanGendoG = Currency(residual);
    row.asset.NGendoG = Currency(limit);
    return row;
  }

  // The report is read as raw bytes and decoded from CP932, so the expected text is compared after
  // decoding, CRLF line ends included.
  std::string ReportText() {
    std::ifstream in(report_, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return text::FromCp932(bytes.str());
  }

  std::string prev_;
  std::string report_;
};

Date D(int y, int m, int d) { return Date::FromYmd(y, m, d); }

TEST_F(ResidualValueCheckTest, FlaggedAssetsAreReportedUnderTheirTaxpayer) {
  {
    auto db = OpenPrevious();
    const Long yamada = AddTaxpayer(*db, 123, 4, "1001", "山田 太郎");
    // Asset 1 has a limit of 40,000 against 5 % of 1,000,000, which is 50,000, so it is reported;
    // asset 3 has exactly 50,000 and is not. The cow (kind 9) has a limit of 150,000, which
    // differs from its residual of 100,000 and is above 100,000, so it gives two lines. Assets 4,
    // 5 and 6 never appear in the report.
    std::vector<statements::GenkaTBLRow> farm{
        Asset(1, "倉庫", 1, D(2005, 4, 1), M::kStraightLine, 1'000'000, 100'000, 40'000),  // not 5 %
        Asset(2, "乳牛", 9, D(2006, 1, 1), M::kDeclining, 2'000'000, 100'000, 150'000),    // cattle: both checks
        Asset(3, "納屋", 1, D(2006, 1, 1), M::kStraightLine, 1'000'000, 100'000, 50'000),   // right
        Asset(4, "温室", 1, D(2007, 4, 15), M::kStraightLine, 1'000'000, 0, 1),             // later
        Asset(5, "果樹", 8, D(2003, 1, 1), M::kStraightLine, 1'000'000, 100'000, 1),        // kind 8
        Asset(6, "水路", 1, D(2004, 1, 1), M::kEqualShares, 1'000'000, 0, 1),               // method 3
    };
    statements::ReplaceGenkaRows(*db, yamada, mKS_GenkaCalcT::kAgricultureStatement, farm);
    const Long suzuki = AddTaxpayer(*db, 123, 5, "88", "鈴木 一");
    std::vector<statements::GenkaTBLRow> letting{
        Asset(1, "アパート", 1, D(1999, 3, 31), M::kStraightLine, 30'000'000, 3'000'000, 1'000'000)};
    statements::ReplaceGenkaRows(*db, suzuki, mKS_GenkaCalcT::kRealEstateStatement, letting);
    db->Close();
  }
  test::MessageBoxRecorder boxes;
  CKS_GenkaCalcT calculator;
  // -1 means findings were written to the report. No box appears because the report file did not
  // exist yet.
  EXPECT_EQ(calculator.ResidualValueCheck(prev_, report_), -1);
  EXPECT_EQ(boxes.Count(), 0u);
  // Each taxpayer block opens with 80 dashes and a header of padded codes and name, followed by
  // one line per finding with the asset name padded to a fixed column.
  const std::string rule(80, '-');
  const std::string expected =
      rule + "\r\n" + "農協コード：  123 支所コード：    4 組合員コード：        1001 氏名：山田 太郎           \r\n" +
      "倉庫                                     残存限度額が取得価額の５％相当額ではありません。\r\n" +
      "乳牛                                     資産の種類が牛馬ですが残存限度額が残存価額と等しくありません。\r\n" +
      "乳牛                                     資産の種類が牛馬ですが残存限度額が10万円を超えています。\r\n" + rule +
      "\r\n" + "農協コード：  123 支所コード：    5 組合員コード：          88 氏名：鈴木 一             \r\n" +
      "アパート                                 残存限度額が取得価額の５％相当額ではありません。\r\n";
  EXPECT_EQ(ReportText(), expected);

  // An existing report is overwritten only when the user agrees.
  boxes.QueueAnswers({MsgAnswer::No});
  // Shrinking the report to 3 bytes lets the size check below prove that answering No leaves the
  // file untouched.
  std::filesystem::resize_file(report_, 3);
  // Declining the overwrite prompt makes the check return 1 without writing.
  EXPECT_EQ(calculator.ResidualValueCheck(prev_, report_), 1);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Requests()[0].text, report_ + "\r\nこのﾌｧｲﾙはすでに存在します。\r\n\r\n上書きしますか？");
  EXPECT_EQ(boxes.Requests()[0].caption, "年次更新");
  EXPECT_EQ(boxes.Requests()[0].defaultButton, platform::MsgDefault::Second);
  EXPECT_EQ(std::filesystem::file_size(report_), 3u);
  boxes.QueueAnswers({MsgAnswer::Yes});
  // After Yes, the report is rewritten in full and matches the first run.
  EXPECT_EQ(calculator.ResidualValueCheck(prev_, report_), -1);
  EXPECT_EQ(ReportText(), expected);
}

TEST_F(ResidualValueCheckTest, NothingFlaggedWritesNoReport) {
  {
    auto db = OpenPrevious();
    const Long decID = AddTaxpayer(*db, 1, 1, "5", "佐藤");
    // Nothing here is flagged. The cow's limit of 80,000 equals its residual and is not above
    // 100,000. The barn's limit of 49,999 passes against 5 % of 999,999, which is 49,999.95.
    std::vector<statements::GenkaTBLRow> rows{
        Asset(1, "牛", 9, D(2006, 1, 1), M::kStraightLine, 800'000, 80'000, 80'000),
        Asset(2, "納屋", 1, D(2006, 1, 1), M::kStraightLine, 999'999, 99'999, 49'999)};
    statements::ReplaceGenkaRows(*db, decID, mKS_GenkaCalcT::kAgricultureStatement, rows);
    db->Close();
  }
  // 0 means no findings, and no report file is created.
  EXPECT_EQ(CKS_GenkaCalcT().ResidualValueCheck(prev_, report_), 0);
  EXPECT_FALSE(std::filesystem::exists(report_));
}

TEST_F(ResidualValueCheckTest, AFileThatCannotBeReadOrWrittenGivesOne) {
  test::MessageBoxRecorder boxes;
  // A data file that does not exist gives 1 and shows no message box.
  EXPECT_EQ(CKS_GenkaCalcT().ResidualValueCheck(install_.Root() + "/none.mdb", report_), 1);
  EXPECT_EQ(boxes.Count(), 0u);
  {
    auto db = OpenPrevious();
    const Long decID = AddTaxpayer(*db, 1, 1, "5", "佐藤");
    // A limit of 0 against a cost of 1,000,000 guarantees a finding, so the check must try to
    // create the report.
    std::vector<statements::GenkaTBLRow> rows{Asset(1, "納屋", 1, D(2006, 1, 1), M::kStraightLine, 1'000'000, 0, 0)};
    statements::ReplaceGenkaRows(*db, decID, mKS_GenkaCalcT::kAgricultureStatement, rows);
    db->Close();
  }
  // The report's folder does not exist, so creating the report fails. The check returns 1, and the
  // second of the two recorded boxes is the exclamation message about the file that could not be
  // created.
  EXPECT_EQ(CKS_GenkaCalcT().ResidualValueCheck(prev_, install_.Root() + "/no-folder/check.txt"), 1);
  ASSERT_EQ(boxes.Count(), 2u);
  EXPECT_EQ(boxes.Texts()[1], "指定されたファイルを作成できません。\r\n同じ名前のファイルを開いている場合は、ファイルを閉じてください。");
  EXPECT_EQ(boxes.Requests()[1].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(boxes.Requests()[1].caption, "年次更新");
}

}  // namespace
}  // namespace rudoru21
