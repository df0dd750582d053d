// The housing schedules in the data file: every record survives a save and a
// reload, alone and through the whole-return walk; stored areas and ratios
// come back rounded as the entry screens keep them; the balance certificates
// line by line with their display list.
#include <gtest/gtest.h>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/mDeclarationT.h"
#include "frame/ClassFactory.h"
#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuKojyo3.h"
#include "housing/CJyutakuKojyoSai.h"
#include "housing/CJyutakuSyomeisyoT.h"
#include "HousingDataFile.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 9;

Currency Decimal(const char* text) { return Currency::Parse(text); }

class HousingStore : public test::HousingDataFile {
 protected:
  HousingStore() : HousingDataFile(kDecID) {}
  // Certificate line `n` with a name and a balance, saved.
  void SaveLine(Long n, const std::string& name, std::int64_t balance) {
    CJyutakuSyomeisyoT c;
    c.SetSyoriGyoNumber(n);
    c.Clear();
    c.SetName(name);
    c.SetZandaka(Currency(balance));
    ASSERT_EQ(c.Save(), 0);
  }
};

TEST_F(HousingStore, TheMainRecordSurvivesSaveAndReload) {
  CJyutakuKojyo1 k;
  EXPECT_EQ(k.Create(), 0);
  // The default record: a new house of the general kind, bought with consumption tax.
  EXPECT_EQ(k.DecID(), kDecID);
  EXPECT_EQ(k.ShintikuFlg(), 1);
  EXPECT_EQ(k.SanmenFlg(), 1);
  EXPECT_EQ(k.KojyoNo(), 1);
  EXPECT_EQ(k.Opt4Flg(), 1);
  EXPECT_EQ(k.TokuteiSyutoku(), 1);

  k.SetKName1("山田 花子");
  k.SetKDate(Date::FromYmd(2019, 6, 15));
  k.SetKSyutoku(Currency(30'000'000));
  k.SetTSyutoku(Currency(10'000'000));
  k.SetKMen(Decimal("100.25"));
  k.SetKUtiMen(Decimal("100.25"));
  k.SetTokubetuTokutei(1);
  k.SetHojyoDate3(Date::FromYmd(2021, 3, 1));
  k.SetHojyokin4(Currency(500'000));
  k.SetFudosanNo4("1234567890123");
  k.SetNyukyoTien(1);
  k.SetEditFlg(1);
  k.SetKojyo(Currency(123'400));
  ASSERT_EQ(k.Save(), 0);
  EXPECT_EQ(Rows("JyutakuKojyo1TBL"), 1);
  EXPECT_EQ(Count("SELECT TKSyutoku FROM JyutakuKojyo1TBL WHERE DecID=?", {Variant(kDecID)}), 10'000'000);
  ASSERT_EQ(k.Save(), 0);
  EXPECT_EQ(Rows("JyutakuKojyo1TBL"), 1);

  Forget();
  EXPECT_EQ(k.Create(), 1);
  EXPECT_EQ(k.KName1(), "山田 花子");
  EXPECT_EQ(k.KDate(), Date::FromYmd(2019, 6, 15));
  EXPECT_EQ(k.TSyutoku(), Currency(10'000'000));
  EXPECT_EQ(k.KMen(), Decimal("100.25"));
  EXPECT_EQ(k.TokubetuTokutei(), 1);
  EXPECT_EQ(k.HojyoDate3(), Date::FromYmd(2021, 3, 1));
  EXPECT_EQ(k.Hojyokin4(), Currency(500'000));
  EXPECT_EQ(k.FudosanNo4(), "1234567890123");
  EXPECT_EQ(k.NyukyoTien(), 1);
  EXPECT_EQ(k.EditFlg(), 1);
  EXPECT_EQ(k.Kojyo(), Currency(123'400));

  ASSERT_EQ(k.ReMove(), 0);
  EXPECT_EQ(Rows("JyutakuKojyo1TBL"), 0);
}

TEST_F(HousingStore, StoredAreasAndRatiosComeBackRounded) {
  Db().Execute("INSERT INTO JyutakuKojyo1TBL (DecID, Opt1, Opt2, KMen, KUtiMen, ZMen) VALUES (?, 1, 1, ?, ?, ?)",
               {Variant(kDecID), Variant(Decimal("12.345")), Variant(Decimal("12.3449")), Variant(Decimal("99.995"))});
  for (Long n = 1; n <= 4; ++n) {
    Db().Execute("INSERT INTO JyutakuKojyo2TBL (DecID, GyoNumber, FutanWariai, KyojyuWariai) VALUES (?, ?, ?, ?)",
                 {Variant(kDecID), Variant(n), Variant(Decimal("33.335")), Variant(Decimal("89.95"))});
    Db().Execute("INSERT INTO JyutakuKojyo3TBL (DecID, GyoNumber, FutanWariaiCalc, FutanWariai) VALUES (?, ?, ?, ?)",
                 {Variant(kDecID), Variant(n), Variant(Decimal("66.6666")), Variant(Decimal("33.3349"))});
  }
  CJyutakuKojyo1 k;
  CJyutakuKojyo2 b;
  CJyutakuKojyo3 j;
  EXPECT_EQ(k.Create(), 1);
  EXPECT_EQ(b.Create(), 4);
  EXPECT_EQ(j.Create(), 4);
  EXPECT_EQ(k.KMen(), Decimal("12.35"));
  EXPECT_EQ(k.KUtiMen(), Decimal("12.34"));
  EXPECT_EQ(k.ZMen(), Decimal("100"));
  EXPECT_EQ(b.FutanWariai(2), Decimal("33.34"));
  EXPECT_EQ(b.KyojyuWariai(2), Decimal("90"));
  EXPECT_EQ(j.FutanWariaiCalc(3), Decimal("66.67"));
  EXPECT_EQ(j.FutanWariai(3), Decimal("33.33"));
}

TEST_F(HousingStore, TheTablesOfRowsSurviveSaveAndReload) {
  CJyutakuKojyo1 k;
  CJyutakuKojyo2 b;
  CJyutakuKojyo3 j;
  CJyutakuKojyoSai sai;
  ASSERT_EQ(k.Create(), 0);
  ASSERT_EQ(b.Create(), 0);
  ASSERT_EQ(j.Create(), 0);
  ASSERT_EQ(sai.Create(), 0);
  k.SetKSyutoku(Currency(30'000'000));
  k.SetKMen(Currency(100));
  k.SetKUtiMen(Currency(100));
  k.SetKDate(Date::FromYmd(2019, 6, 15));
  b.SetBunsi(1, Currency(1));
  b.SetBunbo(1, Currency(2));
  b.SetZandaka1(1, Currency(12'000'000));
  j.SetName(1, "山田 太郎");
  j.SetKBunsi(1, Currency(1));
  j.SetKBunbo(1, Currency(2));
  j.SetRentaiSaimu(4, Currency(20'000'000));
  j.SetFutanWariai(1, Decimal("62.5"));
  sai.SetTenKyoDate(Date::FromYmd(2020, 4, 1));
  sai.SetSaiKyojyuJyusyo1("東京都千代田区");
  sai.SetTenkyoYotoAkiya(1);
  ASSERT_EQ(k.Kojyo(), Currency(120'000));
  ASSERT_EQ(k.Save(), 0);
  ASSERT_EQ(b.Save(), 0);
  ASSERT_EQ(j.Save(), 0);
  ASSERT_EQ(sai.Save(), 0);
  EXPECT_EQ(Rows("JyutakuKojyo2TBL"), 4);
  EXPECT_EQ(Rows("JyutakuKojyo3TBL"), 4);
  EXPECT_EQ(Rows("JyutakuKojyoSaiTBL"), 1);

  Forget();
  EXPECT_EQ(k.Create(), 1);
  EXPECT_EQ(b.Create(), 4);
  EXPECT_EQ(j.Create(), 4);
  EXPECT_EQ(sai.Create(), 1);
  EXPECT_EQ(b.Taika2(1), Currency(15'000'000));
  EXPECT_EQ(b.Zandaka3(1), Currency(12'000'000));
  EXPECT_EQ(b.Total(4), Currency(12'000'000));
  EXPECT_EQ(k.Zandaka(), Currency(12'000'000));
  EXPECT_EQ(k.Kojyo(), Currency(120'000));
  EXPECT_EQ(j.Name(1), "山田 太郎");
  EXPECT_EQ(j.KTaika2(1), Currency(15'000'000));
  EXPECT_EQ(j.FutanWariaiCalc(1), Currency(75));
  EXPECT_EQ(j.FutanWariai(1), Decimal("62.5"));
  EXPECT_EQ(sai.TenKyoDate(), Date::FromYmd(2020, 4, 1));
  EXPECT_EQ(sai.SaiKyojyuJyusyo1(), "東京都千代田区");
  EXPECT_EQ(sai.TenkyoYotoAkiya(), 1);

  ASSERT_EQ(b.ReMove(), 0);
  ASSERT_EQ(j.ReMove(), 0);
  ASSERT_EQ(sai.ReMove(), 0);
  EXPECT_EQ(Rows("JyutakuKojyo2TBL") + Rows("JyutakuKojyo3TBL") + Rows("JyutakuKojyoSaiTBL"), 0);
}

TEST_F(HousingStore, NothingIsWrittenForNoReturn) {
  mDeclarationT::Current().DeclarationID = 0;
  CJyutakuKojyo1 k;
  CJyutakuKojyo2 b;
  ASSERT_EQ(k.Create(), 0);
  ASSERT_EQ(b.Create(), 0);
  EXPECT_EQ(k.Save(), 0);
  EXPECT_EQ(b.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuKojyo1TBL") + Count("SELECT COUNT(*) FROM JyutakuKojyo2TBL"), 0);
}

// The whole-return walk reaches the housing classes through the class table.
TEST_F(HousingStore, TheWholeReturnWalkSavesAndLoadsTheHousingSchedules) {
  Db().Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear, UsedFlg, B_Type) VALUES (3, 2021, 0, 0)");
  const Long id = static_cast<Long>(Db().LastInsertId());
  CDeclarationT d;
  d.SetKumiaiID(3);
  d.SetDecYear(2021);
  d.SetUsedFlg(true);  // claimed, as a front end opens a return it saves
  ASSERT_EQ(d.Create(), 1);
  ASSERT_NE(d.CreateAllData(), -1);
  CJyutakuKojyo1 k;
  CJyutakuKojyo2 b;
  CJyutakuKojyo3 j;
  CJyutakuKojyoSai sai;
  k.SetKDate(Date::FromYmd(2021, 4, 1));
  k.SetKSyutoku(Currency(40'000'000));
  k.SetKMen(Currency(90));
  k.SetKUtiMen(Currency(90));
  b.SetZandaka1(1, Currency(30'000'000));
  j.SetRentaiZandaka(4, Currency(1'000'000));
  sai.SetSonota("親族に貸与");
  ASSERT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuKojyo1TBL WHERE DecID=?", {Variant(id)}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuKojyo2TBL WHERE DecID=?", {Variant(id)}), 4);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuKojyo3TBL WHERE DecID=?", {Variant(id)}), 4);

  ResetReturnState();
  CDeclarationT again;
  again.SetKumiaiID(3);
  again.SetDecYear(2021);
  ASSERT_EQ(again.Create(), 1);
  ASSERT_NE(again.CreateAllData(), -1);
  EXPECT_EQ(k.Kojyo(), Currency(300'000));
  EXPECT_EQ(k.KojyoNo(), 66);
  EXPECT_EQ(b.Zandaka1(1), Currency(30'000'000));
  EXPECT_EQ(j.RentaiZandaka(4), Currency(1'000'000));
  EXPECT_EQ(sai.Sonota(), "親族に貸与");

  ASSERT_EQ(again.ReMoveAllData(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuKojyo1TBL WHERE DecID=?", {Variant(id)}), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuKojyo2TBL WHERE DecID=?", {Variant(id)}), 0);
}

TEST_F(HousingStore, TheClassesAreCreatableByName) {
  for (const char* name :
       {"CJyutakuKojyo1", "CJyutakuKojyo2", "CJyutakuKojyo3", "CJyutakuKojyoSai", "CJyutakuSyomeisyoT"}) {
    SCOPED_TRACE(name);
    auto object = CreateObject(std::string("RUDORU21.") + name);
    EXPECT_EQ(object->Create(), 0);
    EXPECT_EQ(object->Save(), 0);
    EXPECT_EQ(object->ReMove(), 0);
  }
}

TEST_F(HousingStore, CertificateLinesOneByOne) {
  CJyutakuSyomeisyoT c;
  EXPECT_EQ(c.GyoNumberMax(), 6);
  EXPECT_EQ(c.ListCreate(), 0);
  // Without lines the list shows one empty entry of the return.
  EXPECT_EQ(c.ListCnt(), 1);
  EXPECT_EQ(c.LastGyoNumber(), 1);
  EXPECT_EQ(c.DispList(1).DecID, kDecID);
  EXPECT_EQ(c.DispList(1).Name, "");
  EXPECT_EQ(c.DispList(0).DecID, 0);
  EXPECT_EQ(c.DispList(7).DecID, 0);

  // Nothing is stored while no line is in process.
  c.Clear();
  c.SetName("どこにも");
  EXPECT_EQ(c.Save(), 0);
  EXPECT_EQ(Rows("JyutakuSyomeisyoTBL"), 0);

  SaveLine(1, "A銀行", 20'000'000);
  SaveLine(2, "B信用金庫", 5'000'000);
  SaveLine(5, "C銀行", 1'000'000);
  EXPECT_EQ(c.ListCreate(), 3);
  EXPECT_EQ(c.ListCnt(), 3);
  EXPECT_EQ(c.LastGyoNumber(), 6);
  EXPECT_EQ(c.DispList(2).Name, "B信用金庫");
  EXPECT_EQ(c.DispList(2).GyoNumber, 2);
  EXPECT_EQ(c.DispList(2).Zandaka, Currency(0));  // the list shows names only
  EXPECT_EQ(c.SyoriGyoNumber(), 0);

  // A line is read back whole.
  c.SetSyoriGyoNumber(2);
  c.Clear();
  c.SetUtiwake(3);
  c.SetKubun1("住宅及び土地等");
  c.SetName("B信用金庫");
  c.SetZandaka(Currency(4'800'000));
  c.SetTosyoDate(Date::FromYmd(2019, 5, 31));
  c.SetTosyoKingaku(Currency(6'000'000));
  c.SetStartDate(Date::FromYmd(2019, 6, 27));
  c.SetEndDate(Date::FromYmd(2044, 5, 27));
  c.SetYear(25);
  c.SetMonth(0);
  c.SetSyomeiDate(Date::FromYmd(2022, 1, 10));
  c.SetAddress("大阪市北区");
  ASSERT_EQ(c.Save(), 0);
  Forget();
  c.SetSyoriGyoNumber(2);
  EXPECT_EQ(c.Create(), 1);
  EXPECT_EQ(c.GyoNumber(), 2);
  EXPECT_EQ(c.Utiwake(), 3);
  EXPECT_EQ(c.Kubun1(), "住宅及び土地等");
  EXPECT_EQ(c.Zandaka(), Currency(4'800'000));
  EXPECT_EQ(c.TosyoDate(), Date::FromYmd(2019, 5, 31));
  EXPECT_EQ(c.TosyoKingaku(), Currency(6'000'000));
  EXPECT_EQ(c.EndDate(), Date::FromYmd(2044, 5, 27));
  EXPECT_EQ(c.Year(), 25);
  EXPECT_EQ(c.SyomeiDate(), Date::FromYmd(2022, 1, 10));
  EXPECT_EQ(c.Address(), "大阪市北区");
  EXPECT_EQ(Rows("JyutakuSyomeisyoTBL"), 3);

  // Line 2 removed alone; the list is read again.
  c.SetSyoriGyoNumber(2);
  EXPECT_EQ(c.ListReMove(), 0);
  EXPECT_EQ(c.SyoriGyoNumber(), 0);
  EXPECT_EQ(c.ListCnt(), 2);
  EXPECT_EQ(c.DispList(2).Name, "C銀行");
  EXPECT_EQ(c.Name(), "");
  // Then every line.
  EXPECT_EQ(c.ListReMove(), 0);
  EXPECT_EQ(Rows("JyutakuSyomeisyoTBL"), 0);
  EXPECT_EQ(c.ListCnt(), 0);
}

TEST_F(HousingStore, TheListHoldsTheFirstSixLines) {
  for (Long n = 7; n >= 1; --n) SaveLine(n, "line " + std::to_string(n), n);
  CJyutakuSyomeisyoT c;
  EXPECT_EQ(c.ListCreate(), 7);
  EXPECT_EQ(c.ListCnt(), 6);
  EXPECT_EQ(c.DispList(1).Name, "line 1");
  EXPECT_EQ(c.DispList(6).Name, "line 6");
  EXPECT_EQ(c.LastGyoNumber(), 7);
  EXPECT_EQ(c.ReMove(), 0);
  EXPECT_EQ(Rows("JyutakuSyomeisyoTBL"), 0);
}

// A line is stored under the number in process, whatever number it carried.
TEST_F(HousingStore, ACertificateLineTakesTheNumberInProcess) {
  CJyutakuSyomeisyoT c;
  c.SetSyoriGyoNumber(3);
  c.Clear();  // GyoNumber 0
  c.SetName("D銀行");
  ASSERT_EQ(c.Save(), 0);
  SaveLine(3, "D銀行 (再)", 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuSyomeisyoTBL WHERE GyoNumber=3"), 1);
  EXPECT_EQ(c.ListCreate(), 1);
  EXPECT_EQ(c.DispList(1).GyoNumber, 3);
  EXPECT_EQ(c.DispList(1).Name, "D銀行 (再)");
}

}  // namespace
}  // namespace rudoru21
