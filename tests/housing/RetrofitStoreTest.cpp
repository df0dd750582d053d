// The credits of the housing credits row in the data file: each record
// survives a save and a reload, alone and through the whole-return walk; the
// two renovation classes keep their own rows of one table; a stored date sets
// the form type; the certified credit's carried part is stored for the next
// year; the composed row keeps its kind code.
#include <gtest/gtest.h>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/mDeclarationT.h"
#include "frame/ClassFactory.h"
#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"
#include "HousingDataFile.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 12;

Currency Yen(std::int64_t yen) { return Currency(yen); }
Date Ymd(int y, int m, int d) { return Date::FromYmd(y, m, d); }

class RetrofitStore : public test::HousingDataFile {
 protected:
  RetrofitStore() : HousingDataFile(kDecID) {}
};

TEST_F(RetrofitStore, TheSeismicRecordSurvivesSaveAndReload) {
  CJyutakuTaisin s;
  EXPECT_EQ(s.Create(), 0);
  EXPECT_EQ(s.DecID(), kDecID);
  EXPECT_EQ(s.KeiyakuKubun(), 0);
  s.SetHiyo(Yen(2'000'000));
  s.SetHyojun(Yen(1'500'000));
  s.SetHojokin(Yen(300'000));
  s.SetKeiyakuKubun(2);
  ASSERT_EQ(s.Kojyo(), Yen(120'000));
  ASSERT_EQ(s.Save(), 0);
  ASSERT_EQ(s.Save(), 0);
  EXPECT_EQ(Rows("JyutakuTaisinTBL"), 1);

  Forget();
  EXPECT_EQ(s.Create(), 1);
  EXPECT_EQ(s.Hiyo(), Yen(2'000'000));
  EXPECT_EQ(s.Hyojun(), Yen(1'500'000));
  EXPECT_EQ(s.Hojokin(), Yen(300'000));
  EXPECT_EQ(s.KeiyakuKubun(), 2);
  EXPECT_EQ(s.Kojyo(), Yen(120'000));
  ASSERT_EQ(s.ReMove(), 0);
  EXPECT_EQ(Rows("JyutakuTaisinTBL"), 0);

  // Nothing is written for no return.
  mDeclarationT::Current().DeclarationID = 0;
  ASSERT_EQ(s.Create(), 0);
  s.SetHiyo(Yen(1));
  EXPECT_EQ(s.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuTaisinTBL"), 0);
}

TEST_F(RetrofitStore, TheCertifiedCreditKeepsItsCarriedPartForTheNextYear) {
  CNinteiTyoukiT n;
  ASSERT_EQ(n.Create(), 0);
  n.SetKName1("山田 花子");
  n.SetFudosanNo3("0123456789012");
  n.SetKDate(Ymd(2021, 3, 1));
  n.SetYousiType(2);
  n.SetMen(Currency::Parse("120.55"));
  n.SetUtiMen(Currency::Parse("120.55"));
  n.SetBunsi(Yen(1));
  n.SetBunbo(Yen(2));
  // 45,300 x 120.55 = 5,460,915; half of it rounded up 2,730,458; limit 273,000.
  ASSERT_EQ(n.Gendo(), Yen(273'000));
  ASSERT_EQ(n.Kojyo(), Yen(0));  // no tax on this return
  ASSERT_EQ(n.Kurikosi(), Yen(273'000));
  ASSERT_EQ(n.Save(), 0);
  EXPECT_EQ(Rows("NinteiTyoukiTBL"), 1);
  EXPECT_EQ(Count("SELECT Kurikosi FROM NinteiTyoukiTBL WHERE DecID=?", {Variant(kDecID)}), 273'000);

  Forget();
  EXPECT_EQ(n.Create(), 1);
  EXPECT_EQ(n.YousiType(), 2);  // from the stored date
  EXPECT_EQ(n.KDate(), Ymd(2021, 3, 1));
  EXPECT_EQ(n.KName1(), "山田 花子");
  EXPECT_EQ(n.FudosanNo3(), "0123456789012");
  EXPECT_EQ(n.Men(), Currency::Parse("120.55"));
  EXPECT_EQ(n.Motibun(), Yen(2'730'458));
  EXPECT_EQ(n.Gendo(), Yen(273'000));
  EXPECT_EQ(n.Kurikosi(), Yen(273'000));

  // A stored date up to March 2014 is the earlier form; without a date the
  // form type is none.
  Db().Execute("UPDATE NinteiTyoukiTBL SET Date='2014-03-31 00:00:00'");
  Forget();
  EXPECT_EQ(n.Create(), 1);
  EXPECT_EQ(n.YousiType(), 1);
  Db().Execute("UPDATE NinteiTyoukiTBL SET Date=NULL");
  Forget();
  EXPECT_EQ(n.Create(), 1);
  EXPECT_EQ(n.YousiType(), 0);
  ASSERT_EQ(n.ReMove(), 0);
  EXPECT_EQ(Rows("NinteiTyoukiTBL"), 0);
}

TEST_F(RetrofitStore, TheTwoRenovationClassesKeepTheirOwnRows) {
  CJyutakuTokuteiT earlier;
  CJyutakuTokuteiT2 current;
  ASSERT_EQ(earlier.Create(), 0);
  ASSERT_EQ(current.Create(), 0);
  EXPECT_EQ(earlier.Kubun(), 1);
  EXPECT_EQ(earlier.YousiType(), 0);
  EXPECT_EQ(current.YousiType(), 4);

  earlier.SetKDate(Ymd(2016, 4, 1));
  earlier.SetYousiType(3);
  earlier.SetSName("山田 一郎");
  earlier.SetSZokugara("父");
  earlier.SetHyojun2(Yen(1'000'000));
  earlier.SetHiyou2(Yen(1'000'000));
  current.SetKName2("山田 次郎");
  current.SetTaisinHiyou(Yen(1'000'000));
  current.SetTaisinGendo(Yen(1'000'000));
  current.SetTaikyuHiyou3(Yen(900'000));
  current.SetTaikyuGend3(Yen(900'000));
  current.SetTokuteiFudosanNo2("9876543210987");
  ASSERT_EQ(earlier.Koujo(), Yen(100'000));
  ASSERT_EQ(current.Koujo(), Yen(90'000));
  ASSERT_EQ(earlier.Save(), 0);
  ASSERT_EQ(current.Save(), 0);
  ASSERT_EQ(earlier.Save(), 0);
  EXPECT_EQ(Rows("JyutakuTokuteiTBL"), 2);

  Forget();
  EXPECT_EQ(earlier.Create(), 1);
  EXPECT_EQ(current.Create(), 1);
  EXPECT_EQ(earlier.YousiType(), 3);
  EXPECT_EQ(earlier.SName(), "山田 一郎");
  EXPECT_EQ(earlier.Koujo(), Yen(100'000));
  EXPECT_EQ(earlier.KName2(), "");
  EXPECT_EQ(current.KName2(), "山田 次郎");
  EXPECT_EQ(current.TaisinKoujyo(), Yen(100'000));
  EXPECT_EQ(current.TaikyuKoujyo3(), Yen(90'000));
  EXPECT_EQ(current.Koujo(), Yen(90'000));
  EXPECT_EQ(current.TokuteiFudosanNo2(), "9876543210987");

  // A form type the class does not hold is stored as none, and the current
  // form's row keeps form type 4: neither row passes into the other class.
  earlier.SetYousiType(4);
  current.SetYousiType(2);
  ASSERT_EQ(earlier.Save(), 0);
  ASSERT_EQ(current.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuTokuteiTBL WHERE DecID=? AND YousiType=4", {Variant(kDecID)}), 1);
  Forget();
  EXPECT_EQ(current.Create(), 1);
  EXPECT_EQ(current.KName2(), "山田 次郎");
  EXPECT_EQ(earlier.Create(), 1);
  EXPECT_EQ(earlier.SName(), "山田 一郎");

  // Removing either class's rows removes both.
  ASSERT_EQ(current.ReMove(), 0);
  EXPECT_EQ(Rows("JyutakuTokuteiTBL"), 0);
}

TEST_F(RetrofitStore, AStoredDateOfTheWorkDecidesTheEarlierFormType) {
  struct Case {
    const char* date;  // column Date, or nullptr
    Long stored;
    Integer loaded;
  };
  const Case cases[] = {
      {"2014-04-01 00:00:00", 3, 2}, {"2016-03-31 00:00:00", 1, 2}, {"2016-04-01 00:00:00", 2, 3},
      {"2014-03-31 00:00:00", 2, 0}, {"2013-05-01 00:00:00", 1, 0}, {nullptr, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date ? c.date : "no date");
    Db().Execute("DELETE FROM JyutakuTokuteiTBL");
    Db().Execute("INSERT INTO JyutakuTokuteiTBL (DecID, Date, YousiType, Hiyou1, Hyojun1, Koujo) VALUES (?, ?, ?, ?, ?, ?)",
                 {Variant(kDecID), c.date ? Variant(std::string(c.date)) : Variant::Null(), Variant(c.stored),
                  Variant(Yen(400'000)), Variant(Yen(400'000)), Variant(Yen(40'000))});
    Forget();
    CJyutakuTokuteiT earlier;
    EXPECT_EQ(earlier.Create(), 1);
    EXPECT_EQ(earlier.YousiType(), c.loaded);
    EXPECT_EQ(earlier.Koujo(), Yen(40'000));  // as stored: loading does not recompute
    earlier.Calc();
    // Form type 1 credits 10 % of the cost above 300,000; forms 2 and 3 need
    // more than 500,000.
    EXPECT_EQ(earlier.Koujo(), Yen(c.loaded == 1 ? 40'000 : 0));
  }
}

// The whole-return walk reaches the four classes through the class table,
// and the return form keeps the row's kind code.
TEST_F(RetrofitStore, TheWholeReturnWalkSavesAndLoadsTheCredits) {
  Db().Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear, UsedFlg, B_Type) VALUES (4, 2021, 0, 0)");
  const Long id = static_cast<Long>(Db().LastInsertId());
  CDeclarationT d;
  d.SetKumiaiID(4);
  d.SetDecYear(2021);
  d.SetUsedFlg(true);  // claimed, as a front end opens a return it saves
  ASSERT_EQ(d.Create(), 1);
  ASSERT_NE(d.CreateAllData(), -1);
  CJyutakuTaisin s;
  CJyutakuTokuteiT2 current;
  CNinteiTyoukiT n;
  CSK_SinkokusyoT form;
  form.SetSinkokuAAutoCount(layout::FormA::kTaxOnTaxable, 1);
  form.SetSinkokuA(layout::FormA::kTaxOnTaxable, Yen(400'000));
  s.SetKeiyakuKubun(2);
  s.SetHiyo(Yen(1'000'000));
  s.SetHyojun(Yen(1'000'000));  // 100,000
  current.SetHyojun2(Yen(1'000'000));
  current.SetHiyou2(Yen(1'000'000));  // 100,000
  n.SetKDate(Ymd(2021, 3, 1));
  n.SetYousiType(2);
  n.SetMen(Yen(100));
  n.SetUtiMen(Yen(100));  // limit 453,000; 200,000 left by the tax
  n.Reflect();
  ASSERT_EQ(n.Kojyo(), Yen(200'000));
  ASSERT_EQ(n.Kurikosi(), Yen(253'000));
  ASSERT_EQ(form.Sinkoku(layout::RowId::kHousingRetrofitCredit), Yen(400'000));
  ASSERT_EQ(form.SinkokuKubun(layout::RowId::kHousingRetrofitCredit), "7");
  ASSERT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NinteiTyoukiTBL WHERE DecID=?", {Variant(id)}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuTaisinTBL WHERE DecID=?", {Variant(id)}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuTokuteiTBL WHERE DecID=?", {Variant(id)}), 2);
  EXPECT_EQ(Count("SELECT Kurikosi FROM NinteiTyoukiTBL WHERE DecID=?", {Variant(id)}), 253'000);

  ResetReturnState();
  CDeclarationT again;
  again.SetKumiaiID(4);
  again.SetDecYear(2021);
  ASSERT_EQ(again.Create(), 1);
  ASSERT_NE(again.CreateAllData(), -1);
  EXPECT_EQ(s.Kojyo(), Yen(100'000));
  EXPECT_EQ(current.Koujo(), Yen(100'000));
  EXPECT_EQ(n.YousiType(), 2);
  EXPECT_EQ(n.Kojyo(), Yen(200'000));
  EXPECT_EQ(n.Kurikosi(), Yen(253'000));
  EXPECT_EQ(form.Sinkoku(layout::RowId::kHousingRetrofitCredit), Yen(400'000));
  EXPECT_EQ(form.SinkokuKubun(layout::RowId::kHousingRetrofitCredit), "7");
  EXPECT_EQ(form.SinkokuA(layout::FormA::kNetTax), Yen(0));

  ASSERT_EQ(again.ReMoveAllData(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NinteiTyoukiTBL WHERE DecID=?", {Variant(id)}), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuTaisinTBL WHERE DecID=?", {Variant(id)}), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JyutakuTokuteiTBL WHERE DecID=?", {Variant(id)}), 0);
}

TEST_F(RetrofitStore, TheClassesAreCreatableByName) {
  for (const char* name : {"CJyutakuTaisin", "CJyutakuTokuteiT", "CJyutakuTokuteiT2", "CNinteiTyoukiT"}) {
    SCOPED_TRACE(name);
    auto object = CreateObject(std::string("RUDORU21.") + name);
    EXPECT_EQ(object->Create(), 0);
    EXPECT_EQ(object->Invoke("Calc"), 0);
    EXPECT_EQ(object->Invoke("Reflect"), 0);
    EXPECT_EQ(object->Save(), 0);
    EXPECT_EQ(object->ReMove(), 0);
  }
}

}  // namespace
}  // namespace rudoru21
