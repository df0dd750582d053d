// The income breakdown on a data file: entries written one by one, the totals
// per kind, the withholding totals and the rows they fill, the reports and
// the counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/mDeclarationT.h"
#include "income/CSK_SyotokuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "income/mSyotokuUtiwakeT.h"
#include "core/VariantArray.h"
#include "frame/ClassFactory.h"
#include "frame/ResumeNext.h"
#include "store/CDB.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::test {
namespace {

struct Entry {
  Long kind;
  std::int64_t receipts;
  std::int64_t tax = 0;
  Long subKind = 0;
  std::int64_t expenses = 0;
  std::int64_t unpaid = 0;
};

class BreakdownTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    id_ = AddReturnRow(5, 2021, false, 0);
    Open(0);
  }

  // Loads the return whole on form type `bType` (0 form A).
  void Open(Long bType) {
    db_->Execute("UPDATE DeclarationTbl SET B_Type=? WHERE DeclarationID=?", {Variant(bType), Variant(id_)});
    CDeclarationT d;
    d.SetKumiaiID(5);
    d.SetDecYear(2021);
    ASSERT_EQ(d.Create(), 1);
    d.CreateAllData();
  }

  // Adds an entry as the front end does; its number.
  Long Add(const Entry& e) {
    b.ClearRec();
    b.SetrSyuruiID(e.kind);
    b.SetrSyubetu(e.subKind);
    b.SetrSyunyu(Currency(e.receipts));
    b.SetrKeihi(Currency(e.expenses));
    b.SetrTax(Currency(e.tax));
    b.SetrTaxUti(Currency(e.unpaid));
    EXPECT_EQ(b.AddRec(), 0);
    return b.rGyoNumber();
  }

  Long StoredEntries() { return Count("SELECT COUNT(*) FROM SyotokuUtiwakeTBL WHERE DecID=?", {Variant(id_)}); }

  Long id_ = 0;
  CSyotokuUtiwakeT b;
  CSK_SinkokusyoT form;
};

TEST_F(BreakdownTest, TwoSalaryStatementsGiveTheKindTotalAndTheWithholding) {
  Add({6, 3'000'000, 100'000});
  Add({6, 1'200'000, 20'000});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.Syunyu(6), Currency(4'200'000));
  EXPECT_EQ(b.Gensen(6), Currency(120'000));
  EXPECT_EQ(b.GensenA(), Currency(120'000));
  EXPECT_EQ(b.GensenB(), Currency(120'000));
  EXPECT_EQ(b.GensenItijiA(), Currency(0));
  EXPECT_EQ(b.Syunyu(0), Currency(0));
  EXPECT_EQ(b.Syunyu(16), Currency(0));
}

// Which withholding total an entry's tax reaches, by kind and form.
TEST_F(BreakdownTest, WithholdingTotalsByKindAndForm) {
  struct Case {
    Entry entry;
    bool formB;
    std::int64_t allA, allB, itijiA, itijiB, minoA, minoB;
  };
  const Case cases[] = {
      {{6, 100, 10, 0, 0, 4}, false, 10, 10, 0, 0, 4, 4},
      {{7, 100, 10, 1}, false, 10, 10, 10, 10, 0, 0},
      {{7, 100, 10, 0}, false, 0, 0, 0, 0, 0, 0},  // pensions are totalled for sub-kind 1 only
      {{8, 100, 10}, false, 10, 10, 10, 10, 0, 0},
      {{11, 100, 10}, true, 10, 10, 10, 10, 0, 0},
      {{22, 100, 10}, false, 10, 10, 10, 10, 0, 0},
      {{5, 100, 10}, false, 10, 10, 0, 0, 0, 0},
      {{1, 100, 10}, false, 0, 0, 0, 0, 0, 0},  // not a form A kind: ignored on form A
      {{1, 100, 10, 0, 0, 3}, true, 0, 10, 0, 0, 0, 3},
      {{18, 0, 10}, true, 0, 10, 0, 10, 0, 0},
      {{21, 100, 10}, true, 0, 10, 0, 10, 0, 0},
      {{14, 100, 10}, true, 0, 0, 0, 0, 0, 0},  // a kind without a total counts nowhere
  };
  for (const Case& c : cases) {
    mSyotokuUtiwakeT::DeleteEntries(*db_, id_);
    mDeclarationT::Current().B_Type = c.formB ? 1 : 0;
    Add(c.entry);
    ASSERT_EQ(b.ReFresh(), 0);
    const std::string at = "kind " + std::to_string(c.entry.kind) + (c.formB ? " form B" : " form A");
    EXPECT_EQ(b.GensenA(), Currency(c.allA)) << at;
    EXPECT_EQ(b.GensenB(), Currency(c.allB)) << at;
    EXPECT_EQ(b.GensenItijiA(), Currency(c.itijiA)) << at;
    EXPECT_EQ(b.GensenItijiB(), Currency(c.itijiB)) << at;
    EXPECT_EQ(b.GensenMinoA(), Currency(c.minoA)) << at;
    EXPECT_EQ(b.GensenMinoB(), Currency(c.minoB)) << at;
  }
}

TEST_F(BreakdownTest, EntriesAreNumberedInStepsOfAHundredAndRewrittenByNumber) {
  EXPECT_EQ(Add({6, 100}), 100);
  EXPECT_EQ(Add({8, 200}), 200);
  // The current entry keeps its number: writing it again rewrites it.
  b.SetrSyunyu(Currency(250));
  EXPECT_EQ(b.WriteRec(), 0);
  EXPECT_EQ(StoredEntries(), 2);
  EXPECT_EQ(Count("SELECT Syunyu FROM SyotokuUtiwakeTBL WHERE DecID=? AND GyoNumber=200", {Variant(id_)}), 250);
  // A number given by the front end names the entry written.
  b.ClearRec();
  b.SetrGyoNumber(100);
  b.SetrSyuruiID(6);
  b.SetrSyunyu(Currency(999));
  EXPECT_EQ(b.WriteRec(), 0);
  EXPECT_EQ(StoredEntries(), 2);
  EXPECT_EQ(Count("SELECT Syunyu FROM SyotokuUtiwakeTBL WHERE DecID=? AND GyoNumber=100", {Variant(id_)}), 999);
  EXPECT_EQ(Add({5, 1}), 300);
}

TEST_F(BreakdownTest, AnEntryOfNoReturnIsNotWritten) {
  b.ClearRec();
  b.SetrSyunyu(Currency(5));
  mSyotokuUtiwakeT::Current().DecID = 0;
  EXPECT_EQ(b.WriteRec(), 0);
  EXPECT_EQ(b.AddRec(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SyotokuUtiwakeTBL"), 0);
}

TEST_F(BreakdownTest, EveryFieldSurvivesTheTable) {
  b.ClearRec();
  b.SetrSyuruiID(21);
  b.SetrSyumoku("退職金");
  b.SetrJyusyo1("東京都千代田区");
  b.SetrJyusyo2("O'Brien & Co.");
  b.SetrTel("03-0000-0000");
  b.SetrSuryo(Currency(3));
  b.SetrSyunyu(Currency(10'000'000));
  b.SetrTax(Currency::Parse("1234.5678"));
  b.SetrNengetu(Date::FromYmd(2021, 3, 31));
  b.SetrKeihi(Currency(-7));
  b.SetrSyubetu(2);
  b.SetrTaisyokuKingaku3(Currency(33));
  b.SetrTaisyokuDofuken2(Currency(22));
  b.SetrSyusyokuDate(Date::FromYmd(1990, 4, 1));
  b.SetrKinzoku(31);
  b.SetrZatuTax4(Currency(44));
  b.SetrSyunyuUti(Currency(55));
  b.SetrZatuKingakuUti1(Currency(66));
  b.SetrKyuTekiyoKbn2("住");
  b.SetrKyuKariireZan1(Currency(77));
  b.SetrKinzokuYakuin(4);
  b.SetrKyuTokutei2(9);
  ASSERT_EQ(b.AddRec(), 0);
  const mSyotokuUtiwakeTBL written = mSyotokuUtiwakeT::Current();

  const auto stored = mSyotokuUtiwakeT::LoadEntries(*db_, id_, false);
  ASSERT_EQ(stored.size(), 1u);
  mSyotokuUtiwakeTBL read = stored[0];
  mSyotokuUtiwakeTBL expected = written;
  // Compare column by column through the visitor.
  std::vector<std::string> differences;
  std::vector<Variant> a, e;
  read.ForEachColumn([&](std::string_view, auto& m) { a.emplace_back(m); });
  expected.ForEachColumn([&](std::string_view, auto& m) { e.emplace_back(m); });
  ASSERT_EQ(a.size(), e.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].ToString(), e[i].ToString()) << "column " << i;
  EXPECT_EQ(db_->Lookup("SELECT Jusyo2 FROM SyotokuUtiwakeTBL WHERE DecID=?", {Variant(id_)}).ToString(), "O'Brien & Co.");
}

TEST_F(BreakdownTest, TheSecondTableListsUpToFourEntriesInNumberOrder) {
  Add({8, 400, 1});
  Add({6, 100});
  Add({5, 300});
  Add({11, 0});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.RptUtiwakeCount(), 4);
  EXPECT_EQ(b.RptSyurui(1), 8);
  EXPECT_EQ(b.RptSyunyu(1), Currency(400));
  EXPECT_EQ(b.RptTax(1), Currency(1));
  EXPECT_EQ(b.RptSyurui(4), 11);
  EXPECT_EQ(b.RptSyurui(5), 0);

  // A fifth entry without receipts leaves four with receipts: still listed.
  Add({22, 0});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.RptUtiwakeCount(), 3);
  EXPECT_EQ(b.RptSyurui(3), 5);

  // Five entries with receipts: counted, none listed.
  Add({22, 7});
  Add({7, 9, 0, 1});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.RptUtiwakeCount(), 5);
  for (Long row = 1; row <= 4; ++row) EXPECT_EQ(b.RptSyurui(row), 0) << row;
}

TEST_F(BreakdownTest, TheCapitalGainsReportFeedsTheIncomeSummary) {
  Open(1);
  Add({9, 1'000, 0, 0, 300});
  Add({9, 500, 0, 0, 100});
  Add({11, 900, 0, 0, 1'000});
  Add({6, 5'000});
  ASSERT_EQ(b.ReFresh(), 0);
  CSK_SyotokuT summary;
  EXPECT_EQ(summary.RptUtiwakeCount(), 3);
  EXPECT_EQ(summary.RptSyunyu(1), Currency(1'500));
  EXPECT_EQ(summary.RptKeihi(1), Currency(400));
  EXPECT_EQ(summary.RptSasihiki(3), Currency(0));  // floored
}

TEST_F(BreakdownTest, DescriptionsComeFromTheFirstEntryOfTheKind) {
  b.ClearRec();
  b.SetrSyuruiID(8);
  b.SetrSyunyu(Currency(300'000));
  b.SetrSyumoku("講演料");
  b.SetrJyusyo1("東京 ");
  b.SetrJyusyo2("  協会  ");
  b.AddRec();
  b.ClearRec();
  b.SetrSyuruiID(8);
  b.SetrSyunyu(Currency(1));
  b.SetrSyumoku("second");
  b.AddRec();
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(mSyotokuUtiwakeT::Total(8)->Syumoku, "");
  ASSERT_EQ(b.ReFreshALL(), 0);
  EXPECT_EQ(mSyotokuUtiwakeT::Total(8)->Syumoku, "講演料");
  CSK_SyotokuT summary;
  EXPECT_EQ(summary.ImportSyotokuUtiwake(), 0);
  EXPECT_EQ(summary.SyumokuA(3), "講演料 東京 協会");
}

TEST_F(BreakdownTest, CountsOfTotalsWithReceipts) {
  Add({6, 1});
  Add({5, 1, 0, 1});
  Add({1, 1});
  Add({18, 0, 5});
  Add({21, 1});
  Add({9, 1});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.SyotokuCnt(), 2);      // form A: salary and the dividends of sub-kind 1
  EXPECT_EQ(b.SyotokuCnt2(), 1);
  EXPECT_EQ(b.GensenSyotokuCnt(), 2);
  EXPECT_TRUE(!b.IsExistsSinkokuBunriHaito());
  Open(1);
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.SyotokuCnt(), 4);      // salary, dividends, business, short-term gains; never 21
  EXPECT_EQ(b.SyotokuCnt2(), 2);     // dividends, short-term gains (18 has no receipts)
  EXPECT_EQ(b.GensenSyotokuCnt(), 5);  // salary, dividends, business, 21, and 18 by its withholding
}

TEST_F(BreakdownTest, SeparatelyTaxedDividendsWithWithholdingAreFlagged) {
  Open(1);
  Add({5, 1'000, 0, 1});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_FALSE(b.IsExistsSinkokuBunriHaito());
  Add({5, 1'000, 153, 1});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_TRUE(b.IsExistsSinkokuBunriHaito());
}

TEST_F(BreakdownTest, DeleteRecRemovesOneKindAndReMoveTheReturn) {
  Add({6, 1});
  Add({8, 1});
  Add({8, 2});
  const Long other = AddReturnRow(6, 2021);
  db_->Execute("INSERT INTO SyotokuUtiwakeTBL (DecID, CyohyoID, GyoNumber, Syurui) VALUES (?, 1, 100, 8)",
               {Variant(other)});
  EXPECT_EQ(b.DeleteRec(8), 0);
  EXPECT_EQ(StoredEntries(), 1);
  EXPECT_EQ(b.ReMove(), 0);
  EXPECT_EQ(StoredEntries(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SyotokuUtiwakeTBL WHERE DecID=?", {Variant(other)}), 1);
}

TEST_F(BreakdownTest, ReadJyotoLoadsTheFirstListedShareTransfer) {
  EXPECT_EQ(b.SyotokuUtiwakeReadJyoto(), 0);
  EXPECT_EQ(b.rSyuruiID(), 18);
  EXPECT_EQ(b.rGyoNumber(), 0);
  Add({18, 700});
  Add({18, 800});
  Add({6, 1});
  b.ClearRec();
  EXPECT_EQ(b.SyotokuUtiwakeReadJyoto(), 2);
  EXPECT_EQ(b.rSyunyu(), Currency(700));
  EXPECT_EQ(b.rGyoNumber(), 100);
}

TEST_F(BreakdownTest, QueryTextsRunThroughTheFrontEndGateway) {
  Add({1, 1});
  Add({6, 2});
  Add({8, 3});
  const std::string id = std::to_string(id_);
  EXPECT_EQ(b.DBSource(), "SELECT * FROM SyotokuUtiwakeTBL  WHERE DecID = " + id +
                              " AND ( Syurui = 5 OR Syurui = 6 OR Syurui = 7 OR Syurui = 8 OR Syurui = 11 OR Syurui = "
                              "22 )  ORDER BY GyoNumber ; ");
  EXPECT_EQ(b.DBSourceSpec(8), "SELECT * FROM SyotokuUtiwakeTBL  WHERE DecID = " + id +
                                   " AND ( Syurui = 8 )  ORDER BY GyoNumber ; ");
  VariantArray rows;
  rows.ReDim(10, 70);
  CDB cdb;
  EXPECT_EQ(cdb.DBGetData(b.DBSource(), rows), 2);  // form A: kind 1 is not listed
  EXPECT_EQ(cdb.DBGetData(b.DBSourceKey(), rows), 2);
  EXPECT_EQ(cdb.DBGetData(b.DBSourceSpec(0), rows), 3);
  Open(1);
  EXPECT_EQ(cdb.DBGetData(b.DBSource(), rows), 3);
}

TEST_F(BreakdownTest, ExecuteProcWritesTheWithholdingRowsOfTheForm) {
  Add({6, 1'000, 500, 0, 0, 40});
  Add({8, 1'000, 300});
  Add({4, 1'000, 200});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(form.SinkokuA(41), Currency(800));
  EXPECT_EQ(form.SinkokuA(46), Currency(300));
  EXPECT_EQ(form.SinkokuA(47), Currency(40));

  Open(1);
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(form.SinkokuB(52), Currency(1'000));
  EXPECT_EQ(form.SinkokuB(61), Currency(300));
  EXPECT_EQ(form.SinkokuB(62), Currency(40));
  // The payment follows the withholding.
  EXPECT_EQ(form.SinkokuB(56), Currency(1'000) - form.SinkokuB(50));
}

TEST_F(BreakdownTest, ExecuteProcKeepsARowEnteredByHandAndZeroesATotalOutOfRange) {
  Add({6, 1'000, 500});
  ASSERT_EQ(b.ReFresh(), 0);
  form.SetSinkokuAAutoCount(41, 1);
  form.SetSinkokuA(41, Currency(7'777));
  EXPECT_EQ(b.ExecuteProc().ToLong(), 0);
  EXPECT_EQ(form.SinkokuA(41), Currency(7'777));

  form.SetSinkokuAAutoCount(41, 0);
  mSyotokuUtiwakeT::Data().gensen.AllA = Currency(100'000'000'000);
  mSyotokuUtiwakeT::Data().gensen.MinoA = Currency(-10'000'000'000);
  EXPECT_EQ(b.ExecuteProc().ToLong(), 1);
  EXPECT_EQ(form.SinkokuA(41), Currency(0));
  EXPECT_EQ(form.SinkokuA(47), Currency(0));
}

TEST_F(BreakdownTest, ThirdTableReturnAsksTheSeparatelyTaxedDividends) {
  Open(1 | 4);
  Add({6, 1'000, 500});
  ASSERT_EQ(b.ReFresh(), 0);
  EXPECT_EQ(b.ExecuteProc().ToLong(), 0);
  // The separately taxed dividends schedule has no withholding entered.
  EXPECT_EQ(form.SinkokuB(52), Currency(500));
  EXPECT_EQ(EventLog().find("not built: CSK_BunriHaitouT"), std::string::npos);
}

TEST_F(BreakdownTest, ReflectCarriesTheEntriesOntoTheReturn) {
  Add({6, 5'500'000, 180'300});
  b.ClearRec();
  b.SetrSyuruiID(7);
  b.SetrSyubetu(1);
  b.SetrSyunyu(Currency(600'000));
  b.SetrTax(Currency(1'000));
  b.AddRec();
  EXPECT_EQ(b.Reflect(), 0);
  EXPECT_EQ(form.SinkokuA(1), Currency(5'500'000));
  EXPECT_EQ(form.SinkokuA(2), Currency(600'000));
  EXPECT_EQ(form.SinkokuA(7), Currency(3'960'000));
  EXPECT_EQ(form.SinkokuA(41), Currency(181'300));
  EXPECT_EQ(form.SinkokuA(46), Currency(1'000));

  // Late-bound, as the form change reaches it.
  ASSERT_EQ(b.DeleteRec(7), 0);
  EXPECT_EQ(CreateObject("RUDORU21.CSyotokuUtiwakeT")->Invoke("Reflect"), 0);
  EXPECT_EQ(form.SinkokuA(2), Currency(0));
  EXPECT_EQ(form.SinkokuA(41), Currency(180'300));
}

TEST_F(BreakdownTest, AFormChangeKeepsTheWithholdingOfTheEntries) {
  Add({6, 5'500'000, 180'300});
  Add({8, 300'000, 30'630});
  ASSERT_EQ(b.Reflect(), 0);
  ASSERT_EQ(form.SinkokuA(41), Currency(210'930));
  CDeclarationT d;
  d.SetTypeOfB_Type(1);
  d.TypeChgReCalc(0);
  EXPECT_EQ(form.SinkokuB(52), Currency(210'930));
  EXPECT_EQ(form.SinkokuB(61), Currency(30'630));
  EXPECT_EQ(form.SinkokuB(6), Currency(5'500'000));
  d.SetTypeOfB_Type(0);
  d.TypeChgReCalc(1);
  EXPECT_EQ(form.SinkokuA(41), Currency(210'930));
  EXPECT_EQ(form.SinkokuA(46), Currency(30'630));
}

TEST_F(BreakdownTest, AFailedRefreshReportsMinusOne) {
  Add({6, 1});
  db_->Execute("DROP TABLE SyotokuUtiwakeTBL");
  EXPECT_EQ(b.ReFresh(), -1);
  EXPECT_EQ(b.Syunyu(6), Currency(0));
  EXPECT_EQ(b.WriteRec(), -1);
  EXPECT_EQ(b.Reflect(), -1);
  EXPECT_GT(SwallowedErrors().failures, 0);
}

}  // namespace
}  // namespace rudoru21::test
