// Amendments of a return: the slot workflow (sort, latest, add, delete), the
// copy of the return into an amendment, the increases over the latest
// amendment, and the rows, lines and slots in the data file.
#include <gtest/gtest.h>

#include <string>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/ClassFactory.h"
#include "income/InMemoryReturn.h"
#include "losses/CSK_SonsituT.h"
#include "losses/CSK_SyuseiSinkokuT.h"
#include "losses/mSK_SyuseiSinkokuT.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"
#include "taxcalc/mZei.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

constexpr Long kDecID = 7;

// Marks slot `slot` used, started on the given day.
void UseSlot(Long slot, Long syuseiNo, Date day) {
  auto& s = mSK_SyuseiSinkokuT::Data();
  s.slots[static_cast<std::size_t>(slot)] = {kDecID, syuseiNo, day};
}

class AmendmentWorkflow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
    mSK_SyuseiSinkokuT::ResetWorkflow();
  }
  CSK_SyuseiSinkokuT amended;
};

TEST_F(AmendmentWorkflow, SortPutsUsedSlotsFirstByDayAndTheLatestIsTheLastOfThem) {
  UseSlot(1, 1, Date::FromYmd(2022, 3, 20));
  UseSlot(3, 3, Date::FromYmd(2022, 3, 1));
  mSK_SyuseiSinkokuT::Data().SyuseiCnt = 2;
  amended.SyuseiSort();
  EXPECT_EQ(amended.SyuseiList(1).SyuseiNo, 3);
  EXPECT_EQ(amended.SyuseiList(2).SyuseiNo, 1);
  EXPECT_TRUE(amended.SyuseiList(3).CreateDate.IsZero());
  EXPECT_EQ(amended.LastSyuseiNo(), 1);
  EXPECT_EQ(amended.SyuseiList(0).SyuseiNo, 0) << "entry 0 is not a slot";
  EXPECT_EQ(amended.SyuseiList(4).SyuseiNo, 0);
}

TEST_F(AmendmentWorkflow, WithEverySlotUsedNoneStartsAndADeleteWithoutTheDataFileFails) {
  UseSlot(1, 1, Date::FromYmd(2022, 3, 1));
  UseSlot(2, 2, Date::FromYmd(2022, 3, 10));
  UseSlot(3, 3, Date::FromYmd(2022, 3, 20));
  mSK_SyuseiSinkokuT::Data().SyuseiCnt = 3;
  EXPECT_FALSE(amended.CanSyuseiAdd());
  amended.SyuseiAdd();
  EXPECT_EQ(amended.SyuseiNo(), 0) << "no free slot";

  amended.SetSyuseiNo(2);
  // No data file: the stored rows cannot be deleted and the slot stays used.
  EXPECT_EQ(amended.SyuseiDelete(), -1);
  EXPECT_EQ(amended.SyuseiCnt(), 3);
}

TEST_F(AmendmentWorkflow, TwoAmendmentsOfOneDayKeepTheirSlotOrder) {
  UseSlot(1, 2, Date::FromYmd(2022, 3, 1));
  UseSlot(2, 1, Date::FromYmd(2022, 3, 1));
  mSK_SyuseiSinkokuT::Data().SyuseiCnt = 2;
  EXPECT_EQ(amended.LastSyuseiNo(), 1);
  amended.SetSyuseiNo(2);
  EXPECT_FALSE(amended.IsSyuseiEditable());
  amended.SetSyuseiNo(1);
  EXPECT_TRUE(amended.IsLastSyusei());
}

TEST_F(AmendmentWorkflow, RowAndLinePropertiesOutsideTheirRangeAreInert) {
  mSK_SyuseiSinkokuT::ResetRows(0);
  mSK_SyuseiSinkokuT::ResetDetails(0);
  amended.SetKingaku(54, Currency(5));
  EXPECT_EQ(amended.Kingaku(54), Currency(0));
  EXPECT_EQ(amended.Name(0), "");
  amended.SetSYOTOKU_Kind(3, "x");
  EXPECT_EQ(amended.SYOTOKU_Kind(3), "");
  amended.SetKOJYO_Kind(3, "医療費控除");
  EXPECT_EQ(amended.KOJYO_Kind(3), "医療費控除") << "deductions have three lines";
  amended.SetJYUMINJIGYO_Kifukingaku(5, Currency(9));
  EXPECT_EQ(amended.JYUMINJIGYO_Kifukingaku(5), Currency(0));
  amended.SetJYUMINJIGYO_Kifukingaku(4, Currency(40));
  EXPECT_EQ(amended.JYUMINJIGYO_Kifukingaku(4), Currency(40));
  EXPECT_EQ(mSK_SyuseiSinkokuT::Detail(mSK_SyuseiSinkokuT::RType::kResidentTaxAmounts, 4)->Kingaku2, Currency(40));
  amended.SetZEIRISI_Law332(1);
  EXPECT_EQ(amended.ZEIRISI_Law332(), 1);
  amended.SetName(12, "合計");
  EXPECT_EQ(mSK_SyuseiSinkokuT::Row(12)->RecName, "合計");
}

// ---- The copy of the return ----

class AmendmentCopy : public test::InMemoryReturnTest {
 protected:
  AmendmentCopy() : InMemoryReturnTest(kDecID) {}
  void Start(Long bType) {
    mDeclarationT::Current().B_Type = bType;
    mSK_SyuseiSinkokuT::ResetWorkflow();
    amended.SyuseiAdd();
    ASSERT_EQ(amended.SyuseiNo(), 1);
  }
  CSK_SinkokusyoT form;
  CSK_SyuseiSinkokuT amended;
};

TEST_F(AmendmentCopy, FormAReturnKeepsEveryRowEmptyWithItsLabel) {
  Start(0);
  form.SetSinkokuA(layout::FormA::kTotalIncome, Currency(3'000'000));
  amended.CopySinkokuToSyusei();
  for (Long n = 1; n <= 53; ++n) EXPECT_EQ(amended.Kingaku(n), Currency(0)) << n;
  EXPECT_EQ(mSK_SyuseiSinkokuT::Row(12)->RecName, "所得金額合計");
  EXPECT_EQ(mSK_SyuseiSinkokuT::Row(52)->RecName, "");
  EXPECT_EQ(mSK_SyuseiSinkokuT::Row(1)->Check, "0");
}

TEST_F(AmendmentCopy, FormBFiguresAndMarksAreCopied) {
  Start(BType::kFormB);
  form.SetSinkokuB(24, Currency(4'000'000));
  form.SetSinkokuBKubun(31, "1");
  form.SetSinkokuBKubun1(31, "配偶者");
  form.SetSinkokuBKubun(42, "1");
  form.SetSinkokuBAutoCount(52, 1);
  form.SetSinkokuB(52, Currency(100'000));
  CDeclarationT().SetMen("災害減免");
  amended.CopySinkokuToSyusei();
  EXPECT_EQ(amended.Kingaku(12), Currency(4'000'000));
  EXPECT_EQ(amended.Kingaku(23), Currency(480'000));  // 基礎控除
  EXPECT_EQ(amended.Kingaku(29), form.SinkokuB(39));
  EXPECT_EQ(amended.Kingaku(32), form.SinkokuB(40));
  EXPECT_EQ(amended.Kingaku(47), Currency(100'000));
  EXPECT_EQ(amended.Kingaku(48), form.SinkokuB(53));
  EXPECT_EQ(amended.Kingaku(51), form.SinkokuB(56));
  EXPECT_EQ(amended.Kubun(21), "1");
  EXPECT_EQ(amended.Kubun1(21), "配偶者");
  EXPECT_EQ(amended.Name(37), "投資税額等");
  EXPECT_EQ(amended.Name(41), "災害減免");
  EXPECT_EQ(amended.Kingaku(35), amended.Kingaku(32)) << "３１～３３合計";
  EXPECT_EQ(amended.Kingaku(52), Currency(0)) << "the copy is the return itself: no increase";
}

TEST_F(AmendmentCopy, SeparatelyTaxedKindsGoToTheFirstLineAndTheOthers) {
  struct Case {
    std::vector<std::pair<Long, std::int64_t>> bun;
    std::string first, other;
    std::int64_t firstIncome, otherIncome;
  };
  const Case cases[] = {
      {{{14, 2'000'000}, {20, 300'000}}, "長期譲渡", "先物取引", 2'000'000, 300'000},
      {{{14, 2'000'000}, {20, 300'000}, {21, 50'000}}, "長期譲渡", "その他", 2'000'000, 350'000},
      {{{17, -400'000}, {18, 100'000}}, "株式等の譲渡等", "", 100'000, 0},
  };
  for (const Case& c : cases) {
    ResetReturnState();
    SetUp();
    Start(BType::kFormB | BType::kBunri);
    for (const auto& [line, yen] : c.bun) form.SetSinkokuBun(line, Currency(yen));
    amended.CopySinkokuToSyusei();
    EXPECT_EQ(amended.Name(13), c.first);
    EXPECT_EQ(amended.Kingaku(13), Currency(c.firstIncome));
    EXPECT_EQ(amended.Name(14), c.other);
    EXPECT_EQ(amended.Kingaku(14), Currency(c.otherIncome));
  }
}

TEST_F(AmendmentCopy, LossReturnTakesItsSeparateKindsFromTheLossSchedule) {
  Start(BType::kFormB | BType::kSonsitu);
  CSK_SonsituT losses;
  losses.SetSoneki_2(6, 4, Variant(Currency(700'000)));  // 山林
  amended.CopySinkokuToSyusei();
  EXPECT_EQ(amended.Name(13), "山林");
  EXPECT_EQ(amended.Kingaku(13), Currency(700'000));
}

// The amendment's figures are the return as it was; a changed return shows
// the increases over them.
TEST_F(AmendmentCopy, IncreasesOverTheSnapshot) {
  Start(BType::kFormB);
  mKumiaiT::Current().SyuseiMode = mKumiaiT::kSyuseiModeBit | 2;
  amended.CopySinkokuToSyusei();
  amended.SetKingaku(48, Currency(-30'000));  // 申告納税額
  amended.SetKingaku(50, Currency(0));        // 納める税金
  amended.SetKingaku(51, Currency(30'000));   // 還付される税金
  mSK_SyuseiSinkokuT::FollowNewFigures(Currency(12'345), Currency(12'345), Currency(0));
  EXPECT_EQ(amended.Kingaku(52), Currency(42'345));
  EXPECT_EQ(amended.Kingaku(53), Currency(42'300));
}

// ---- In the data file ----

class AmendmentStore : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
    mDeclarationT::Current().B_Type = BType::kFormB;
    mSK_SinkokusyoT::ResetRows(kDecID);
    mZei::BuildFormTables();
  }
  Long Stored(const char* table) {
    return Count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE DecID=?", {Variant(kDecID)});
  }
  Currency StoredAmount(Long syuseiNo, Long gyo) {
    return Db().Lookup("SELECT Kingaku FROM SK_SyuseiSinkokuTBL WHERE DecID=? AND SyuseiNo=? AND GyoNumber=?",
                       {Variant(kDecID), Variant(syuseiNo), Variant(gyo)})
        .ToCurrency();
  }
  // A front end starts an amendment of the return as it stands and stores it.
  void StartAmendment() {
    amended.SyuseiAdd();
    amended.CopySinkokuToSyusei();
    ASSERT_EQ(amended.SyuseiWrite().ToLong(), 0);
    ASSERT_EQ(amended.Save(), 0);
  }
  void Reopen() {
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = kDecID;
    mDeclarationT::Current().B_Type = BType::kFormB;
  }
  CSK_SinkokusyoT form;
  CSK_SyuseiSinkokuT amended;
};

TEST_F(AmendmentStore, AnAmendmentSurvivesReloadWithItsLinesAndComparedFigures) {
  ASSERT_EQ(amended.Create(), 0);
  form.SetSinkokuBAutoCount(52, 1);
  form.SetSinkokuB(52, Currency(30'000));  // withholding, refunded in full
  StartAmendment();
  amended.SetSYOTOKU_Kind(1, "給与");
  amended.SetSYOTOKU_Syunyu(2, Currency(500'000));
  amended.SetSYOTOKU_Reason("源泉徴収票の再発行");
  amended.SetZEIRISI_Name("税理士 一郎");
  ASSERT_EQ(amended.SyuseiWrite().ToLong(), 53);
  EXPECT_EQ(Stored("SK_SyuseiSinkokuNoTBL"), 3);
  EXPECT_EQ(Stored("SK_SyuseiSinkokuTBL"), 53);
  EXPECT_EQ(Stored("SK_SyuseiSinkokuMeisaiTBL"), 17) << "the lines in use of the seven kinds";

  Reopen();
  ASSERT_EQ(amended.Create(), 3);
  EXPECT_EQ(amended.SyuseiCnt(), 1);
  EXPECT_EQ(amended.LastSyuseiNo(), 1);
  EXPECT_EQ(mSK_SyuseiSinkokuT::Data().prevRefund, Currency(30'000));
  amended.SetSyuseiNo(1);
  ASSERT_EQ(amended.SyuseiRead().ToLong(), 53);
  EXPECT_EQ(amended.Kingaku(51), Currency(30'000));
  EXPECT_EQ(amended.SYOTOKU_Kind(1), "給与");
  EXPECT_EQ(amended.SYOTOKU_Syunyu(2), Currency(500'000));
  EXPECT_EQ(amended.SYOTOKU_Reason(), "源泉徴収票の再発行");
  EXPECT_EQ(amended.ZEIRISI_Name(), "税理士 一郎");
}

TEST_F(AmendmentStore, TheComputationStoresTheIncreasesOfTheLatestAmendment) {
  ASSERT_EQ(amended.Create(), 0);
  form.SetSinkokuBAutoCount(52, 1);
  form.SetSinkokuB(52, Currency(30'000));
  StartAmendment();
  mKumiaiT::Current().SyuseiMode = mKumiaiT::kSyuseiModeBit | 2;
  // Another day: the return is opened again, not showing the amendment.
  Reopen();
  mKumiaiT::Current().SyuseiMode = mKumiaiT::kSyuseiModeBit | 2;
  ASSERT_EQ(amended.Create(), 3);
  mSK_SinkokusyoT::ResetRows(kDecID);
  form.SetSinkokuBAutoCount(52, 1);
  form.SetSinkokuB(52, Currency(30'000));
  mSK_SyotokuT::Head().GoukeiSyotoku = Currency(2'000'000);
  form.SetSinkokuB(24, Currency(2'000'000));  // taxable 1,520,000: 76,000 + 1,596 = 77,596
  EXPECT_EQ(form.SinkokuB(55), Currency(47'500));
  EXPECT_EQ(StoredAmount(1, 52), Currency(77'500)) << "declared tax 47,500 against -30,000";
  EXPECT_EQ(StoredAmount(1, 53), Currency(77'500));
  EXPECT_EQ(amended.Kingaku(52), Currency(0)) << "the amendment shown (none) is not the latest";
}

TEST_F(AmendmentStore, DeletingTheSecondOfThreeLeavesTwoByDayAndReusesItsNumber) {
  ASSERT_EQ(amended.Create(), 0);
  for (Long n = 1; n <= 3; ++n) StartAmendment();
  auto& slots = mSK_SyuseiSinkokuT::Data().slots;
  slots[1].CreateDate = Date::FromYmd(2022, 3, 1);
  slots[2].CreateDate = Date::FromYmd(2022, 3, 10);
  slots[3].CreateDate = Date::FromYmd(2022, 3, 20);
  amended.SetSyuseiNo(2);
  ASSERT_EQ(amended.SyuseiDelete(), 0);
  EXPECT_EQ(amended.SyuseiCnt(), 2);
  EXPECT_EQ(amended.SyuseiList(1).SyuseiNo, 1);
  EXPECT_EQ(amended.SyuseiList(2).SyuseiNo, 3);
  EXPECT_EQ(amended.LastSyuseiNo(), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SyuseiSinkokuTBL WHERE DecID=? AND SyuseiNo=2", {Variant(kDecID)}), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SyuseiSinkokuTBL WHERE DecID=? AND SyuseiNo=3", {Variant(kDecID)}), 53);

  amended.SyuseiAdd();
  EXPECT_EQ(amended.SyuseiNo(), 2) << "the freed slot's number";
  EXPECT_EQ(amended.LastSyuseiNo(), 2);
  ASSERT_EQ(amended.Save(), 0);
  Reopen();
  ASSERT_EQ(amended.Create(), 3);
  EXPECT_EQ(amended.SyuseiCnt(), 3);
}

TEST_F(AmendmentStore, ReMoveDeletesEveryAmendmentOfTheReturn) {
  ASSERT_EQ(amended.Create(), 0);
  StartAmendment();
  std::unique_ptr<AutomationObject> object = CreateObject("RUDORU21.CSK_SyuseiSinkokuT");
  ASSERT_NE(object->As<CSK_SyuseiSinkokuT>(), nullptr);
  EXPECT_EQ(object->ReMove(), 0);
  for (const char* table : {"SK_SyuseiSinkokuNoTBL", "SK_SyuseiSinkokuTBL", "SK_SyuseiSinkokuMeisaiTBL"}) {
    EXPECT_EQ(Stored(table), 0) << table;
  }
  EXPECT_EQ(amended.SyuseiCnt(), 0);
  EXPECT_EQ(amended.LastSyuseiNo(), 0);
}

}  // namespace
}  // namespace rudoru21
