// The medical, personal status and casualty schedules through a whole-return
// save and reload, in the stand-alone and the shared layout, and the medical
// expense breakdown that the front end keeps in the work data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CIryoOmutuT.h"
#include "deductions/CIryoUtiwakeT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "deductions/CSK_ZatsusonRisaiT.h"
#include "deductions/CSK_ZatsusonSaigaiT.h"
#include "deductions/mIryoKojyoT.h"
#include "frame/ClassFactory.h"
#include "frame/mSYS.h"
#include "income/CSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21::test {
namespace {

// Opens the return of taxpayer 5 and loads it whole.
void OpenReturn() {
  CDeclarationT d;
  ClaimReturn(d, 5);
  ASSERT_NE(d.CreateAllData(), -1);
}

// A breakdown row as the front end enters it into the work data file.
void AddBreakdownRow(Long decID, Long row, long long paid, long long reimbursed) {
  mDeclarationT::WorkDataFile()->Execute(
      "INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber, Name, Siharaisaki, Siharai, Hoten) VALUES (?, ?, ?, ?, ?, ?)",
      {Variant(decID), Variant(row), Variant(std::string("山田 花子")), Variant(std::string("○○病院")),
       Variant(Currency(paid)), Variant(Currency(reimbursed))});
}

class DeductionStoreTest : public DeclarationFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  const char* Layout() const override { return GetParam(); }
  void SetUp() override {
    DeclarationFixture::SetUp();
    decID_ = AddReturnRow(5, 2021);
    OpenReturn();
  }
  Long decID_ = 0;
};

TEST_P(DeductionStoreTest, EverySchedulesEntriesSurviveSaveAndReload) {
  MessageBoxRecorder boxes;
  CDeclarationT d;
  d.SetIryoKubun(mIryoKojyoT::kRegimeOrdinary);
  AddBreakdownRow(decID_, 1, 120'000, 0);
  AddBreakdownRow(decID_, 2, 80'000, 30'000);
  EXPECT_EQ(CIryoUtiwakeT().Reflect(), 1);
  CIryoOmutuT certificates;
  certificates.SetSyomeiDate(1, Date::FromYmd(2021, 12, 1));
  certificates.SetSyomeisyo(1, "おむつ使用証明書");
  certificates.SetName(99, "山田 一郎");

  CSK_KinroSyogaiKojyoT student;
  // A working student's salary within the employment income deduction:
  // income from the student's own work, and a total income of 0.
  CSK_SyotokuT().SetSyunyu(layout::SummaryLineOfKind(IncomeKind::kSalary, true), Currency(500'000));
  student.SetKinro(1);
  student.SetSchool("夜間学校");
  student.SetName3("障害者 三");
  student.SetTokubetsu4(1);
  CSK_KafuKojyoT widow;
  widow.SetHitorioya(1);
  widow.SetFuyoSinzoku(1);

  CSK_ZatsusonKojyoT casualty;
  casualty.SetGenin("台風");
  casualty.SetSongaiDate(Date::FromYmd(2021, 9, 18));
  casualty.SetKind("住宅");
  casualty.SetSaigaiKingaku(Currency(300'000));
  casualty.SetHoten(Currency(200'000));
  casualty.SetKingaku(Currency(1'000'000));
  CSK_ZatsusonRisaiT().SetZatsusonRisai_Syomeisyo(3, "罹災証明書");
  CSK_ZatsusonSaigaiT payments;
  payments.SetShiharaiDate(2, Date::FromYmd(2021, 10, 1));
  payments.SetAddress(2, "東京都");
  payments.SetName(2, "撤去業者");
  payments.SetKingaku(2, Currency(300'000));
  ASSERT_EQ(d.CalculateAB(), 0);

  ASSERT_NE(d.SaveAllData(), -1);
  ASSERT_EQ(d.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM IryoUtiwakeTBL WHERE DecID=?", {Variant(decID_)}), 2)
      << "the breakdown reaches the data file";

  ResetReturnState();
  const std::size_t before = EventLog().size();
  OpenReturn();
  EXPECT_EQ(EventLog().substr(before).find("件数が正しくありません"), std::string::npos) << EventLog();
  EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Requests()[0].text : "");

  EXPECT_EQ(CIryoUtiwakeT().Iryohi(), Currency(200'000));
  EXPECT_EQ(CIryoUtiwakeT().Hoten(), Currency(30'000));
  EXPECT_EQ(CIryoKojyoT().Iryohi(), Currency(200'000));
  EXPECT_EQ(CIryoKojyoT().IryohiKojyo(), Currency(170'000));  // no income: no threshold
  EXPECT_EQ(CIryoOmutuT().SyomeiDate(1), Date::FromYmd(2021, 12, 1));
  EXPECT_EQ(CIryoOmutuT().Syomeisyo(1), "おむつ使用証明書");
  EXPECT_EQ(CIryoOmutuT().Name(99), "山田 一郎");

  EXPECT_EQ(CSK_KinroSyogaiKojyoT().School(), "夜間学校");
  EXPECT_EQ(CSK_KinroSyogaiKojyoT().Name3(), "障害者 三");
  EXPECT_EQ(CSK_KinroSyogaiKojyoT().Tokubetsu4(), 1);
  EXPECT_EQ(CSK_KinroSyogaiKojyoT().KinroKojyo(), Currency(270'000));
  EXPECT_EQ(CSK_KafuKojyoT().FuyoSinzoku(), 1);
  EXPECT_EQ(CSK_KafuKojyoT().KafuKojyo(), Currency(350'000));

  EXPECT_EQ(CSK_ZatsusonKojyoT().Genin(), "台風");
  EXPECT_EQ(CSK_ZatsusonKojyoT().SongaiDate(), Date::FromYmd(2021, 9, 18));
  EXPECT_EQ(CSK_ZatsusonKojyoT().Kind(), "住宅");
  EXPECT_EQ(CSK_ZatsusonKojyoT().ZatsusonKojyo(), Currency(800'000));
  EXPECT_EQ(CSK_ZatsusonRisaiT().ZatsusonRisai_Syomeisyo(3), "罹災証明書");
  EXPECT_EQ(CSK_ZatsusonSaigaiT().Name(2), "撤去業者");
  EXPECT_EQ(CSK_ZatsusonSaigaiT().Kingaku(2), Currency(300'000));
  EXPECT_EQ(CSK_ZatsusonSaigaiT().ShiharaiDate(2), Date::FromYmd(2021, 10, 1));

  CSK_SinkokusyoT form;
  EXPECT_EQ(form.Sinkoku(302), Currency(170'000));
  EXPECT_EQ(form.Sinkoku(301), Currency(800'000));
  EXPECT_EQ(form.Sinkoku(308), Currency(350'000));
  EXPECT_EQ(form.Sinkoku(309), Currency(270'000));
}

TEST_P(DeductionStoreTest, RemovingTheReturnRemovesEveryScheduleRow) {
  CSK_ZatsusonKojyoT().SetKingaku(Currency(1));
  CSK_KafuKojyoT().SetHitorioya(1);
  AddBreakdownRow(decID_, 1, 10'000, 0);
  CDeclarationT d;
  ASSERT_NE(d.SaveAllData(), -1);
  ASSERT_NE(d.ReMoveAllData(), -1);
  for (const char* table : {"IryoKojyoTbl", "IryoUtiwakeTBL", "IryoOmutuTBL", "SK_KinroSyogaiKojyoTbl",
                            "SK_RonenKafuKojyoTbl", "SK_ZatsusonKojyoTbl", "SK_ZatsusonRisaiTBL",
                            "SK_ZatsusonSaigaiTBL"}) {
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE DecID=?", {Variant(decID_)}), 0) << table;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DeductionStoreTest, ::testing::Values("StandAlone", "LAN"));

class MedicalBreakdownTest : public LanDeclarationFixture {
 protected:
  void SetUp() override {
    LanDeclarationFixture::SetUp();
    decID_ = AddReturnRow(5, 2021);
    OpenReturn();
    mDeclarationT::Current().IryoKubun = mIryoKojyoT::kRegimeOrdinary;
  }
  Long decID_ = 0;
};

TEST_F(MedicalBreakdownTest, TotalsAndCountsComeFromTheWorkDataFile) {
  AddBreakdownRow(decID_, 1, 50'000, 10'000);
  AddBreakdownRow(decID_, 2, 70'000, 0);
  AddBreakdownRow(decID_ + 1, 1, 999'999, 0);  // another return's row
  CIryoUtiwakeT breakdown;
  EXPECT_EQ(breakdown.RecCount(), 2);
  breakdown.SetCheckDBName(SysBlock().DataFile);
  EXPECT_EQ(breakdown.RecCount(), 0) << "the data file has no rows before the save";
  breakdown.SetCheckDBName(install_->Root() + "/no such file.mdb");
  EXPECT_EQ(breakdown.RecCount(), -1);
  breakdown.SetCheckDBName("");

  EXPECT_EQ(breakdown.ExecuteProc(), 1);
  EXPECT_EQ(breakdown.Iryohi(), Currency(120'000));
  EXPECT_EQ(breakdown.Hoten(), Currency(10'000));
  EXPECT_EQ(CIryoKojyoT().Iryohi(), Currency(120'000));
  EXPECT_EQ(CIryoKojyoT().IryohiKojyo(), Currency(110'000));
  EXPECT_EQ(CSK_SinkokusyoT().Sinkoku(302), Currency(0)) << "ExecuteProc writes no row";
  EXPECT_EQ(breakdown.Reflect(), 1);
  EXPECT_EQ(CSK_SinkokusyoT().Sinkoku(302), Currency(110'000));
}

TEST_F(MedicalBreakdownTest, AReturnWithoutRowsTotalsZero) {
  CIryoUtiwakeT breakdown;
  EXPECT_EQ(breakdown.ReFresh(), 1);
  EXPECT_EQ(breakdown.Iryohi(), Currency(0));
  EXPECT_EQ(breakdown.RecCount(), 0);
}

TEST_F(MedicalBreakdownTest, AnUnreadableWorkFilePassesNothingOn) {
  AddBreakdownRow(decID_, 1, 50'000, 0);
  CIryoUtiwakeT breakdown;
  ASSERT_EQ(breakdown.ReFresh(), 1);
  CIryoKojyoT().SetIryohi(Currency(7));
  std::filesystem::remove(SysBlock().WorkdataFile);
  EXPECT_EQ(breakdown.Reflect(), -1);
  EXPECT_EQ(breakdown.Iryohi(), Currency(0));
  EXPECT_EQ(CIryoKojyoT().Iryohi(), Currency(7));
}

TEST_F(MedicalBreakdownTest, ReMoveDeletesTheRowsOfTheDataFile) {
  db_->Execute("INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber, Siharai) VALUES (?, 1, 5)", {Variant(decID_)});
  AddBreakdownRow(decID_, 1, 50'000, 0);
  EXPECT_EQ(CIryoUtiwakeT().ReMove(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM IryoUtiwakeTBL WHERE DecID=?", {Variant(decID_)}), 0);
  EXPECT_EQ(CIryoUtiwakeT().RecCount(), 1) << "the work data file keeps its copy";
}

TEST_F(MedicalBreakdownTest, TheClassesAreCreatableByName) {
  for (const char* cls : {"CIryoKojyoT", "CIryoUtiwakeT", "CIryoOmutuT", "CSK_KinroSyogaiKojyoT", "CSK_KafuKojyoT",
                          "CSK_ZatsusonKojyoT", "CSK_ZatsusonRisaiT", "CSK_ZatsusonSaigaiT"}) {
    EXPECT_TRUE(IsClassRegistered(std::string("RUDORU21.") + cls)) << cls;
  }
  auto medical = CreateObject("RUDORU21.CIryoKojyoT");
  CIryoKojyoT().SetIryohi(Currency(150'000));
  medical->Let("GokeiSyotoku", Variant(Currency(1'800'000)));
  EXPECT_EQ(CIryoKojyoT().IryohiKojyo(), Currency(60'000));
}

}  // namespace
}  // namespace rudoru21::test
