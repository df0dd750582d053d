// The statement figures the return reads (CKS_NSyusiT, CKS_FSyusiT), the
// depreciation rows of GenkaTBL and their carry into the next year.
#include <gtest/gtest.h>

#include "declaration/mDeclarationT.h"
#include "frame/ClassFactory.h"
#include "statements/CKS_FSyusiT.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/CKS_NSyusiT.h"
#include "statements/GenkaRows.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

using mKS_SyusiT::FamilyEmployeeLine;
using mKS_SyusiT::StatementEntry;
namespace M = mKS_GenkaCalcT::Method;

// The return that SetUp makes current; the statement classes read this return's rows.
constexpr Long kDecID = 7;
// A second return whose rows must stay out of the current return's figures and must be carried
// forward separately.
constexpr Long kOtherDecID = 8;

class StatementFiguresTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    // The statement classes read the current declaration, so data written under kDecID is what
    // they see.
    mDeclarationT::Current().DeclarationID = kDecID;
  }
  // Writes one statement's lines for a return, always for year 2021.
  void Write(Long decID, const mKS_SyusiT::StatementLines& lines, const StatementEntry& entry) {
    mKS_SyusiT::WriteStatement(Db(), decID, lines, entry, 2021);
  }
  // Inserts one agriculture family-employee list row (CyohyoID 501, SerialNO 4) directly into
  // OtherKeihiTBL, with the name in Text1 and the months in Number2.
  void AddListRow(Long no, const char* name, Long months) {
    Db().Execute("INSERT INTO OtherKeihiTBL (DecID, CyohyoID, SerialNO, No, Text1, Text2, Number2) VALUES (?,?,?,?,?,?,?)",
                 {Variant(kDecID), Variant(Long{501}), Variant(Long{4}), Variant(no), Variant(name), Variant("子"),
                  Variant(months)});
  }
  // Depreciation row with only the fields these tests vary; every other field keeps its default.
  static statements::GenkaTBLRow Row(Long id, const char* name, Long method, Date acquired, long long cost) {
    statements::GenkaTBLRow row;
    row.ShokyakuID = id;
    row.Name1 = name;
    row.asset.GHouhouComb = method;
    row.asset.GSyutokuDate = acquired;
    row.asset.NSyutokuG = Currency(cost);
    return row;
  }
};

TEST_F(StatementFiguresTest, AReturnWithoutStatementDataReadsNothing) {
  CKS_NSyusiT agriculture;
  ASSERT_EQ(agriculture.Initial(true), 0);
  // With nothing stored, Create reads no rows and returns 0, every figure is zero, and UmuFlg is 1
  // because there is no family-employee list.
  EXPECT_EQ(agriculture.Create(), 0);
  EXPECT_EQ(agriculture.Syunyu(), Currency(0));
  EXPECT_EQ(agriculture.Syotoku(), Currency(0));
  EXPECT_EQ(agriculture.SenjyuKojyo(), Currency(0));
  EXPECT_EQ(agriculture.SenjyuRow(), 0);
  EXPECT_EQ(agriculture.UmuFlg(), 1);
  EXPECT_FALSE(agriculture.KessanDataExist());
  EXPECT_FALSE(agriculture.GenkaDataExist());
}

TEST_F(StatementFiguresTest, EachStatementReadsItsOwnLines) {
  StatementEntry farm;
  farm.revenue = Currency(6'000'000);
  farm.familyEmployeeDeduction = Currency(860'000);
  farm.income = Currency(1'500'000);
  farm.employees = {FamilyEmployeeLine{"山田 花子", "妻", 58, 12}, FamilyEmployeeLine{"山田 一郎", "子", 30, 8}};
  Write(kDecID, mKS_SyusiT::kAgriculture, farm);
  StatementEntry letting;
  letting.revenue = Currency(2'400'000);
  letting.income = Currency(900'000);
  Write(kDecID, mKS_SyusiT::kRealEstate, letting);
  StatementEntry otherReturn;
  otherReturn.revenue = Currency(1);
  Write(kOtherDecID, mKS_SyusiT::kAgriculture, otherReturn);

  CKS_NSyusiT agriculture;
  ASSERT_EQ(agriculture.Initial(true), 0);
  // Create returns the number of rows read, 3 + 3 = 6 here; the single line written under
  // kOtherDecID is not counted.
  EXPECT_EQ(agriculture.Create(), 3 + 3);  // three lines, two employees and the months row
  EXPECT_EQ(agriculture.Syunyu(), Currency(6'000'000));
  EXPECT_EQ(agriculture.Syotoku(), Currency(1'500'000));
  EXPECT_EQ(agriculture.SenjyuKojyo(), Currency(860'000));
  EXPECT_EQ(agriculture.UmuFlg(), 0);
  EXPECT_EQ(agriculture.SenjyuRow(), 2);
  // The months figure is 12 + 8 = 20 for the two employees.
  EXPECT_EQ(agriculture.SenjyuMonth(), 20);
  EXPECT_EQ(agriculture.Senjyu(0, 0), "山田 花子");
  EXPECT_EQ(agriculture.Senjyu(0, 1), "妻");
  EXPECT_EQ(agriculture.Senjyu(1, 2), "8");
  // A row index past the list reads as an empty string.
  EXPECT_EQ(agriculture.Senjyu(21, 0), "");
  EXPECT_TRUE(agriculture.KessanDataExist());

  // A fresh CKS_NSyusiT, never given Initial, later still reports 6,000,000 after this real-estate
  // read. The figures are therefore held per class, not per object, and the two classes do not
  // overwrite each other.
  CKS_FSyusiT realEstate;
  ASSERT_EQ(realEstate.Initial(false), 0);  // the work data file: the data file when stand-alone
  EXPECT_EQ(realEstate.Create(), 3);
  EXPECT_EQ(realEstate.Syunyu(), Currency(2'400'000));
  EXPECT_EQ(realEstate.Syotoku(), Currency(900'000));
  EXPECT_EQ(realEstate.UmuFlg(), 1);  // no family-employee list
  // The agriculture figures are the agriculture class's own.
  EXPECT_EQ(CKS_NSyusiT().Syunyu(), Currency(6'000'000));
}

TEST_F(StatementFiguresTest, TheListFillsOneRowPastItsEmployees) {
  AddListRow(1, "長男", 12);
  AddListRow(2, "長女", 6);
  // Row 99 carries the months figure: SenjyuMonth reads its 12, not the 12 + 6 of the two
  // employees.
  AddListRow(99, "", 12);
  CKS_NSyusiT agriculture;
  ASSERT_EQ(agriculture.Initial(true), 0);
  // Create counts the two employees and the months row.
  EXPECT_EQ(agriculture.Create(), 3);
  EXPECT_EQ(agriculture.SenjyuRow(), 2);
  EXPECT_EQ(agriculture.SenjyuMonth(), 12);
  EXPECT_EQ(agriculture.Senjyu(0, 0), "長男");
  EXPECT_EQ(agriculture.Senjyu(1, 2), "6");
  // The row just after the last employee reads back with an empty name, an empty relation and "0"
  // months.
  EXPECT_EQ(agriculture.Senjyu(2, 0), "");
  EXPECT_EQ(agriculture.Senjyu(2, 1), "");
  EXPECT_EQ(agriculture.Senjyu(2, 2), "0");
}

TEST_F(StatementFiguresTest, AListLongerThanTheTableFailsAndKeepsWhatItRead) {
  // Create rejects 21 list rows and returns -1, but it keeps what it read, so SenjyuRow is 21 and
  // row 20 is still readable.
  for (Long no = 1; no <= 21; ++no) AddListRow(no, "従業員", 12);
  CKS_NSyusiT agriculture;
  ASSERT_EQ(agriculture.Initial(true), 0);
  EXPECT_EQ(agriculture.Create(), -1);
  EXPECT_EQ(agriculture.SenjyuRow(), 21);
  EXPECT_EQ(agriculture.Senjyu(20, 0), "従業員");
}

TEST_F(StatementFiguresTest, WithoutADataFileNothingIsRead) {
  CKS_NSyusiT agriculture;
  // Before Initial there is no data file, so Create returns -1 and the flags keep their no-data
  // values.
  EXPECT_EQ(agriculture.Create(), -1);
  EXPECT_EQ(agriculture.UmuFlg(), 1);
  EXPECT_FALSE(agriculture.KessanDataExist());
  EXPECT_FALSE(agriculture.GenkaDataInput());
  ASSERT_EQ(agriculture.Initial(true), 0);
  // Release drops the data file that Initial opened, and MyDataBase reports false afterwards.
  agriculture.Release();
  EXPECT_FALSE(agriculture.MyDataBase());
}

TEST_F(StatementFiguresTest, DepreciationEnteredAsAPrintHidesTheDepreciationRows) {
  StatementEntry farm;
  // With depreciation entered as a print, GenkaDataInput is true and GenkaDataExist is false, even
  // though a GenkaTBL row exists.
  farm.depreciationFormat = mKS_SyusiT::kDepreciationEnteredAsPrint;
  Write(kDecID, mKS_SyusiT::kAgriculture, farm);
  std::vector<statements::GenkaTBLRow> rows{Row(1, "トラクター", M::kStraightLine, Date::FromYmd(2021, 4, 1), 100)};
  statements::ReplaceGenkaRows(Db(), kDecID, mKS_GenkaCalcT::kAgricultureStatement, rows);
  CKS_NSyusiT agriculture;
  ASSERT_EQ(agriculture.Initial(true), 0);
  EXPECT_TRUE(agriculture.GenkaDataInput());
  EXPECT_FALSE(agriculture.GenkaDataExist());
  // Changing the print-format column directly flips both flags, so they are read from KessanTBL on
  // each call rather than fixed at Initial.
  Db().Execute("UPDATE KessanTBL SET 減価償却印刷形式=1");
  EXPECT_FALSE(agriculture.GenkaDataInput());
  EXPECT_TRUE(agriculture.GenkaDataExist());
  // The real-estate statement has neither.
  CKS_FSyusiT realEstate;
  ASSERT_EQ(realEstate.Initial(true), 0);
  EXPECT_FALSE(realEstate.GenkaDataExist());
}

TEST_F(StatementFiguresTest, RemovingAStatementLeavesTheOtherOne) {
  Write(kDecID, mKS_SyusiT::kAgriculture, StatementEntry{});
  Write(kDecID, mKS_SyusiT::kRealEstate, StatementEntry{});
  std::vector<statements::GenkaTBLRow> rows{Row(1, "倉庫", M::kStraightLine, Date::FromYmd(2010, 1, 1), 100)};
  statements::ReplaceGenkaRows(Db(), kDecID, mKS_GenkaCalcT::kAgricultureStatement, rows);
  // Removing agriculture deletes its KessanTBL lines (CyohyoID 501) and its GenkaTBL row. The
  // three real-estate lines under CyohyoID 502 stay in PLTBL.
  mKS_SyusiT::RemoveStatement(Db(), kDecID, mKS_SyusiT::kAgriculture);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KessanTBL WHERE CyohyoID=501"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GenkaTBL"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PLTBL WHERE CyohyoID=502"), 3);
}

TEST_F(StatementFiguresTest, TheClassesAreCreatableByName) {
  // Each class is registered under the prefixed name that CreateObject accepts.
  for (const char* name : {"RUDORU21.CKS_NSyusiT", "RUDORU21.CKS_FSyusiT", "RUDORU21.CKS_GenkaCalcT"}) {
    EXPECT_TRUE(IsClassRegistered(name)) << name;
  }
  auto statement = CreateObject("RUDORU21.CKS_NSyusiT");
  ASSERT_NE(statement->As<CKS_NSyusiT>(), nullptr);
  EXPECT_EQ(statement->Create(), -1);  // no data file opened by Initial
}

TEST_F(StatementFiguresTest, GenkaRowsKeepEveryColumnOfTheRecord) {
  // Fields are set on both the row and its asset, so a dropped column shows up as a mismatch after
  // the reload.
  statements::GenkaTBLRow row = Row(3, "牛舎", M::kDeclining, Date::FromYmd(2019, 7, 1), 2'000'000);
  row.Name2 = "（北）";
  row.asset.NKisyuZan = Currency(960'000);
  row.asset.NSyokyakuR = Currency::Parse("0.4");
  row.asset.HosyoRate = 0.108;
  row.asset.KaiteiFlag = true;
  row.asset.GTekiyou1 = "償却済み";
  row.asset.imdGenka1 = Date::FromYmd(2021, 6, 30);
  row.KichuZoka = Currency(5);
  std::vector<statements::GenkaTBLRow> rows{row};
  // The row never sets CyohyoID, yet it comes back as the real-estate constant, so the statement
  // argument supplies that column.
  statements::ReplaceGenkaRows(Db(), kDecID, mKS_GenkaCalcT::kRealEstateStatement, rows);
  const auto loaded = statements::LoadGenkaRows(Db(), kDecID);
  ASSERT_EQ(loaded.size(), 1u);
  const statements::GenkaTBLRow& back = loaded[0];
  EXPECT_EQ(back.ShokyakuID, 3);
  EXPECT_EQ(back.Name2, "（北）");
  EXPECT_EQ(back.asset.CyohyoID, mKS_GenkaCalcT::kRealEstateStatement);
  EXPECT_EQ(back.asset.NKisyuZan, Currency(960'000));
  EXPECT_EQ(back.asset.NSyokyakuR, Currency::Parse("0.4"));
  EXPECT_DOUBLE_EQ(back.asset.HosyoRate, 0.108);
  EXPECT_TRUE(back.asset.KaiteiFlag);
  EXPECT_EQ(back.asset.GTekiyou1, "償却済み");
  EXPECT_EQ(back.asset.imdGenka1, Date::FromYmd(2021, 6, 30));
  EXPECT_EQ(back.KichuZoka, Currency(5));
}

TEST_F(StatementFiguresTest, TheYearTransitionCarriesEveryRowIntoTheNewYear) {
  // Two rows of 2020 as the front end stored them: straight line bought
  // 15 April 2020 (9 months: 90,000), declining balance bought 2019.
  statements::GenkaTBLRow line = Row(1, "トラクター", M::kStraightLine, Date::FromYmd(2020, 4, 15), 1'200'000);
  // Straight line: 1,200,000 × 0.1 = 120,000 a year. The nine months of 2020 gave 90,000, which
  // leaves NMisyoukyaku at 1,110,000.
  line.asset.NTaiyoYear = 10;
  line.asset.NSyokyakuR = Currency::Parse("0.1");
  line.asset.NKasituke = Currency(100);
  line.asset.NMisyoukyaku = Currency(1'110'000);
  statements::GenkaTBLRow declining = Row(2, "乾燥機", M::kDeclining, Date::FromYmd(2019, 7, 1), 2'000'000);
  declining.asset.NTaiyoYear = 5;
  declining.asset.NSyokyakuR = Currency::Parse("0.4");
  declining.asset.NKasituke = Currency(50);
  // For declining balance, 960,000 is the 2020 closing value that becomes the base for 2021.
  declining.asset.NMisyoukyaku = Currency(960'000);
  declining.asset.HosyoGaku = Currency(216'000);
  declining.asset.KaiteiRate = Currency::Parse("0.5");
  std::vector<statements::GenkaTBLRow> farm{line};
  std::vector<statements::GenkaTBLRow> letting{declining};
  statements::ReplaceGenkaRows(Db(), kDecID, mKS_GenkaCalcT::kAgricultureStatement, farm);
  statements::ReplaceGenkaRows(Db(), kOtherDecID, mKS_GenkaCalcT::kRealEstateStatement, letting);

  CKS_GenkaCalcT calculator;
  // Carries the rows of both returns, kDecID and kOtherDecID, whichever declaration is current.
  calculator.NextYearGenkaCalc();

  const auto first = statements::LoadGenkaRows(Db(), kDecID);
  ASSERT_EQ(first.size(), 1u);
  // The opening value takes last year's closing 1,110,000, and a full 12 months at 120,000 leaves
  // 990,000.
  EXPECT_EQ(first[0].asset.NKisyuZan, Currency(1'110'000));
  EXPECT_EQ(first[0].asset.GKikanNum, 12);
  EXPECT_EQ(first[0].asset.NTouki, Currency(120'000));
  EXPECT_EQ(first[0].asset.NMisyoukyaku, Currency(990'000));
  EXPECT_EQ(first[0].Name1, "トラクター");
  const auto second = statements::LoadGenkaRows(Db(), kOtherDecID);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].asset.NKisoG, Currency(960'000));
  // 960,000 × 0.4 = 384,000. NKeihi is half of that, matching NKasituke 50, and KaiteiFlag is
  // false while 384,000 stays above HosyoGaku 216,000.
  EXPECT_EQ(second[0].asset.NTouki, Currency(384'000));
  EXPECT_EQ(second[0].asset.NKeihi, Currency(192'000));
  EXPECT_EQ(second[0].asset.Cyoseimae, Currency(384'000));
  EXPECT_FALSE(second[0].asset.KaiteiFlag);

  // The import of one return carries that return's rows only.
  EXPECT_EQ(statements::CarryGenkaRowsForward(Db(), kOtherDecID), 1);
  EXPECT_EQ(statements::LoadGenkaRows(Db(), kDecID)[0].asset.NKisyuZan, Currency(1'110'000));
  // The opening value becomes 960,000 − 384,000 = 576,000, while kDecID keeps 1,110,000 from the
  // first carry.
  EXPECT_EQ(statements::LoadGenkaRows(Db(), kOtherDecID)[0].asset.NKisyuZan, Currency(576'000));
}

}  // namespace
}  // namespace rudoru21
