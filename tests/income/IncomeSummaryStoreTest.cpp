#include <gtest/gtest.h>

#include "declaration/mDeclarationT.h"
#include "frame/CSYS.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_SyotokuT.h"
#include "store/CDB.h"
#include "support/CurrencyPrinter.h"
#include "support/TestInstallation.h"
#include "taxcalc/CSonekiTsusanT.h"
#include "taxcalc/mSonekiTsusanT.h"

namespace rudoru21 {
namespace {

using test::TestInstallation;

constexpr Long kDecID = 31;

// A started installation with its data file open as the process-wide database
// and a current return.
class IncomeSummaryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sys_.Initial(), 0);
    ASSERT_EQ(cdb_.Initial(&sys_).ToLong(), 0);
    ASSERT_EQ(cdb_.DBOpen(), 0);
    mDeclarationT::Current() = mDeclarationTBL{};
    mDeclarationT::Current().DeclarationID = kDecID;
  }
  void TearDown() override { cdb_.DBClose(); }

  void UseFormB() { mDeclarationT::Current().B_Type = BType::kFormB; }
  Long Count(const std::string& table) const {
    return cdb_.MyDataBase()->Lookup("SELECT COUNT(*) FROM " + table + " WHERE DecID=?", {Variant(kDecID)}).ToLong();
  }
  Variant StoredSyunyu(Long kind) const {
    return cdb_.MyDataBase()->Lookup("SELECT Syunyu FROM SK_SyotokuTBL WHERE DecID=? AND CyohyoID<>0 AND Syurui=?",
                                     {Variant(kDecID), Variant(kind)});
  }
  void Insert(Long cyohyo, Long kind, long long syunyu) {
    cdb_.MyDataBase()->Execute(
        "INSERT INTO SK_SyotokuTBL (DecID, CyohyoID, GyoNumber, Syurui, Syunyu) VALUES (?, ?, ?, ?, ?)",
        {Variant(kDecID), Variant(cyohyo), Variant(kind), Variant(kind), Variant(Currency(syunyu))});
  }

  TestInstallation inst_;
  CSYS sys_;
  CDB cdb_;
  CSK_SyotokuT summary;
};

TEST_F(IncomeSummaryStoreTest, CreateWithoutRecordsGivesAClearedSummaryWithKindNames) {
  EXPECT_EQ(summary.Create(), 0);
  EXPECT_EQ(summary.DecID(1), kDecID);
  EXPECT_EQ(summary.SyuruiName(6), "給与");
  EXPECT_EQ(summary.SyuruiName(21), "退職");
  EXPECT_EQ(summary.SyuruiNameA(4), "配当");
  EXPECT_EQ(summary.SyuruiNameA(6), "雑（業務）");
  EXPECT_EQ(summary.AutoCountTusan(), 1);
  EXPECT_EQ(summary.AutoCountHaitoKojyo(), 1);
  EXPECT_EQ(summary.Syunyu(6), Currency(0));
}

TEST_F(IncomeSummaryStoreTest, SaveDoesNothingBeforeCreate) {
  mSK_SyotokuT::ClearRecords(0);
  EXPECT_EQ(summary.Save(), 0);
  EXPECT_EQ(Count("SK_SyotokuTBL"), 0);
}

TEST_F(IncomeSummaryStoreTest, FormARoundTripStoresUnderTheFormBKinds) {
  ASSERT_EQ(summary.Create(), 0);
  summary.SetSyunyuA(1, 5000000);
  summary.SetSyumokuA(1, "株式会社'テスト\"; --");
  summary.SetSyunyuA(2, 1200000);
  summary.SetSyunyuA(3, 300000);
  summary.SetSyunyuA(4, 400000);
  summary.SetSyunyuA(5, 700000);
  summary.SetSyunyuA(6, 60000);
  summary.SetTaisyoku(250000);
  summary.SetKyuyoTokutei(1);
  const Currency salaryIncome = summary.KakuSyotokuA(1);
  ASSERT_EQ(summary.Save(), 0);
  EXPECT_EQ(Count("SK_SyotokuTBL"), 23);
  EXPECT_EQ(StoredSyunyu(6).ToCurrency(), Currency(5000000));
  EXPECT_EQ(StoredSyunyu(5).ToCurrency(), Currency(400000));
  EXPECT_EQ(StoredSyunyu(22).ToCurrency(), Currency(60000));

  mSK_SyotokuT::ClearRecords(0);
  EXPECT_EQ(summary.Create(), 23);
  EXPECT_EQ(summary.SyunyuA(1), Currency(5000000));
  EXPECT_EQ(summary.SyumokuA(1), "株式会社'テスト\"; --");
  EXPECT_EQ(summary.SyunyuA(4), Currency(400000));
  EXPECT_EQ(summary.SyunyuA(6), Currency(60000));
  EXPECT_EQ(summary.KakuSyotokuA(1), salaryIncome);
  EXPECT_EQ(summary.Taisyoku(), Currency(250000));
  EXPECT_EQ(summary.KyuyoTokutei(), 1);
  EXPECT_EQ(summary.AutoCountTusan(), 1);
}

TEST_F(IncomeSummaryStoreTest, FormBRoundTripKeepsRowsAndHead) {
  UseFormB();
  ASSERT_EQ(summary.Create(), 0);
  summary.SetSyunyu(1, 8000000);
  summary.SetKakuSyotoku(1, 2500000);
  summary.SetSyunyu(9, 900000);
  summary.SetKeihi(9, 100000);
  summary.SetKurikosiKojyoSogo(300000);
  summary.SetFusaiRisi(40000);
  summary.SetAutoCountTusan(0);
  summary.SetSyumoku(15, "分離");
  const Currency total = summary.GoukeiSyotoku();
  const Currency jyotoKojyo = summary.JyotoKojyo(9);
  ASSERT_EQ(summary.Save(), 0);
  // A second save edits the same records.
  ASSERT_EQ(summary.Save(), 0);
  EXPECT_EQ(Count("SK_SyotokuTBL"), 23);

  mSK_SyotokuT::ClearRecords(0);
  EXPECT_EQ(summary.Create(), 23);
  EXPECT_EQ(summary.KakuSyotoku(1), Currency(2500000));
  EXPECT_EQ(summary.Keihi(9), Currency(100000));
  EXPECT_EQ(summary.JyotoKojyo(9), jyotoKojyo);
  EXPECT_EQ(summary.KurikosiKojyoSogo(), Currency(300000));
  EXPECT_EQ(summary.FusaiRisi(), Currency(40000));
  EXPECT_EQ(summary.AutoCountTusan(), 0);
  EXPECT_EQ(summary.GoukeiSyotoku(), total);
  EXPECT_EQ(summary.Syumoku(15), "分離");
  EXPECT_EQ(summary.SyuruiName(15), "分離長期譲渡（特定分）");
}

TEST_F(IncomeSummaryStoreTest, SaveAddsExactlyTheMissingRecords) {
  UseFormB();
  ASSERT_EQ(summary.Create(), 0);
  Insert(2, 1, 10);
  Insert(2, 6, 60);
  summary.SetSyunyu(3, 333);
  ASSERT_EQ(summary.Save(), 0);
  EXPECT_EQ(Count("SK_SyotokuTBL"), 23);
  EXPECT_EQ(StoredSyunyu(3).ToCurrency(), Currency(333));
  EXPECT_EQ(StoredSyunyu(6).ToCurrency(), Currency(0));
}

TEST_F(IncomeSummaryStoreTest, ARecordStoredOutOfOrderIsReadIntoTheRowOfItsKind) {
  Insert(0, 0, 0);
  Insert(2, 1, 100);
  Insert(2, 6, 600);
  Insert(3, 5, 500);  // kind 5 stored after kind 6, with the separately taxed kinds
  EXPECT_EQ(summary.Create(), 4);
  EXPECT_EQ(summary.Syunyu(1), Currency(100));
  EXPECT_EQ(summary.Syunyu(5), Currency(500));
  EXPECT_EQ(summary.Syunyu(6), Currency(600));
}

TEST_F(IncomeSummaryStoreTest, CreateFailsWithoutTheKindTable) {
  cdb_.MyDataBase()->Execute("DELETE FROM SyuruiTBL WHERE SyuruiID=22");
  EXPECT_EQ(summary.Create(), -1);
}

TEST_F(IncomeSummaryStoreTest, ReMoveDeletesTheRecordsButKeepsMemory) {
  ASSERT_EQ(summary.Create(), 0);
  summary.SetSyunyuA(1, 5000000);
  ASSERT_EQ(summary.Save(), 0);
  EXPECT_EQ(summary.ReMove(), 0);
  EXPECT_EQ(Count("SK_SyotokuTBL"), 0);
  EXPECT_EQ(summary.SyunyuA(1), Currency(5000000));
}

TEST_F(IncomeSummaryStoreTest, OperationsFailWithoutAnOpenDatabase) {
  ASSERT_EQ(cdb_.DBClose(), 0);
  EXPECT_EQ(summary.Create(), -1);
  mSK_SyotokuT::ClearRecords(kDecID);
  EXPECT_EQ(summary.Save(), -1);
  EXPECT_EQ(summary.ReMove(), -1);
  CSonekiTsusanT schedule;
  EXPECT_EQ(schedule.Create(), -1);
}

// ---- The loss-offset schedule ----

TEST_F(IncomeSummaryStoreTest, OffsetScheduleRoundTrip) {
  CSonekiTsusanT schedule;
  EXPECT_EQ(schedule.Create(), 0);
  EXPECT_EQ(schedule.GyoNumber(12), 12);
  EXPECT_EQ(schedule.DecID(1), kDecID);
  schedule.SetKingaku1(4, 300000);
  schedule.SetKingaku1(8, 400000);
  schedule.SetSogoTokuKojyo(0);
  schedule.SetAutoCountTusan(1);
  ASSERT_EQ(schedule.Save(), 0);
  EXPECT_EQ(Count("SonekiTsusanTBL"), 12);
  schedule.SetKingaku1(4, 1);
  ASSERT_EQ(schedule.Save(), 0);
  EXPECT_EQ(Count("SonekiTsusanTBL"), 12);

  mSonekiTsusanT::ClearRows(0);
  EXPECT_EQ(schedule.Create(), 12);
  EXPECT_EQ(schedule.Kingaku1(4), Currency(1));
  EXPECT_EQ(schedule.Kingaku1(8), Currency(400000));
  EXPECT_EQ(schedule.AutoCountTusan(), 1);
  EXPECT_EQ(schedule.ReMove(), 0);
  EXPECT_EQ(Count("SonekiTsusanTBL"), 0);
}

TEST_F(IncomeSummaryStoreTest, OffsetScheduleSaveKeepsRowsBeyondAShortSetOfRecords) {
  for (Long n = 1; n <= 5; ++n) {
    cdb_.MyDataBase()->Execute("INSERT INTO SonekiTsusanTBL (DecID, GyoNumber, Kingaku1) VALUES (?, ?, ?)",
                               {Variant(kDecID), Variant(n), Variant(Currency(n * 100))});
  }
  CSonekiTsusanT schedule;
  ASSERT_EQ(schedule.Create(), 5);
  schedule.SetStopCalc(true);
  schedule.SetKingaku1(2, 222);
  schedule.SetKingaku1(10, 1000);
  schedule.SetAutoCountTusan(1);
  ASSERT_EQ(schedule.Save(), 0);
  EXPECT_EQ(Count("SonekiTsusanTBL"), 12);

  mSonekiTsusanT::ClearRows(0);
  EXPECT_EQ(schedule.Create(), 12);
  EXPECT_EQ(schedule.Kingaku1(1), Currency(100));
  EXPECT_EQ(schedule.Kingaku1(2), Currency(222));
  EXPECT_EQ(schedule.Kingaku1(10), Currency(1000));
  EXPECT_EQ(schedule.GyoNumber(10), 10);
  EXPECT_EQ(schedule.AutoCountTusan(), 1);
}

TEST_F(IncomeSummaryStoreTest, OffsetScheduleSaveNeedsALoadedReturn) {
  mSonekiTsusanT::ClearRows(0);
  CSonekiTsusanT schedule;
  EXPECT_EQ(schedule.Save(), 0);
  EXPECT_EQ(Count("SonekiTsusanTBL"), 0);
}

}  // namespace
}  // namespace rudoru21
