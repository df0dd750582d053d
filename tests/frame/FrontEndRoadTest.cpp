// The road a front end takes through the engine, written against the umbrella
// header alone: start-up, one taxpayer's return opened and claimed, a salary
// receipt computed into the form, the whole return saved, released and found
// again after the data file is reopened.
#include "rudoru21.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/CurrencyPrinter.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestInstallation.h"

namespace rudoru21 {
namespace {

constexpr Long kYear = 2021;

// Where one form shows a salary of 5,000,000 yen and nothing else, and the
// figures it must show: receipts, salary income, total income, total
// deductions (the basic deduction), taxable income, tax, tax to pay.
struct SalaryForm {
  bool formB;
  std::array<Long, 7> rows;
};
constexpr std::array<Currency, 7> kSalaryFigures = {5000000, 3560000, 3560000, 480000, 3080000, 210500, 214900};
constexpr SalaryForm kFormA{false, {1, 7, 14, 28, 29, 30, 42}};
constexpr SalaryForm kFormB{true, {6, 18, 24, 38, 39, 40, 53}};

const SalaryForm& FormOf(const CDeclarationT& d) { return d.IsTypeB() ? kFormB : kFormA; }

Currency Row(const SalaryForm& f, Long row) {
  const CSK_SinkokusyoT form;
  return f.formB ? form.SinkokuB(row) : form.SinkokuA(row);
}

void ExpectSalaryFigures(const SalaryForm& f) {
  for (std::size_t i = 0; i < f.rows.size(); ++i) {
    EXPECT_EQ(Row(f, f.rows[i]), kSalaryFigures[i]) << (f.formB ? "form B row " : "form A row ") << f.rows[i];
  }
}

// The salary receipt as the income summary takes it (form A row 1, form B kind 6).
void EnterSalary(const SalaryForm& f, Currency amount) {
  CSK_SyotokuT summary;
  if (f.formB) {
    summary.SetSyunyu(6, amount);
  } else {
    summary.SetSyunyuA(1, amount);
  }
}

Currency SalaryInSummary(const SalaryForm& f) {
  const CSK_SyotokuT summary;
  return f.formB ? summary.Syunyu(6) : summary.SyunyuA(1);
}

// The tax to pay as the data file holds it.
Currency TaxToPayAsStored(const SalaryForm& f, Long decID) {
  const Variant stored = CDB().MyDataBase()->Lookup(
      "SELECT Kingaku FROM SK_SinkokusyoTBL WHERE DecID = ? AND SType = ? AND GyoNumber = ?",
      {Variant(decID), Variant(Long{f.formB ? 2 : 1}), Variant(f.rows.back())});
  return stored.IsNull() ? Currency() : stored.ToCurrency();
}

// Opens the data file as the process-wide database, as a front end does.
void StartUp() {
  CSYS sys;
  ASSERT_EQ(sys.Initial(), 0);
  R_QVRLOG log;
  ASSERT_EQ(sys.LogRead(log), 0);
  CDB db;
  ASSERT_EQ(db.Initial(&sys).ToLong(), 0);
  ASSERT_EQ(db.DBOpen(), 0);
}

// Selects the default group and adds one taxpayer to it; its KumiaiID.
Long AddTaxpayer() {
  CGroupT group;
  EXPECT_GE(group.ChkAndAdj(), 0);
  group.SetGroupID(1);
  EXPECT_EQ(group.Create(), 1);
  CKumiaiT taxpayer;
  taxpayer.Clear();
  taxpayer.SetKumiaiNo("1");
  taxpayer.SetUserName("山田 太郎");
  EXPECT_EQ(taxpayer.Insert(), 0);
  return taxpayer.KumiaiID();
}

// Claims the taxpayer's return of the year: the rows found (0 for a new one).
Long OpenReturn(CDeclarationT& d, Long kumiaiID) {
  d.SetKumiaiID(kumiaiID);
  d.SetDecYear(kYear);
  d.SetUsedFlg(true);
  return d.Create();
}

// The edition and layout of the installation (form A stand-alone, form B in
// the shared layouts).
class FrontEndRoad : public ::testing::TestWithParam<test::TestInstallation::Options> {};

TEST_P(FrontEndRoad, AReturnIsComputedSavedReleasedAndFoundAgain) {
  test::TestInstallation install(GetParam());
  test::MessageBoxRecorder boxes;
  StartUp();
  const Long kumiaiID = AddTaxpayer();
  ASSERT_GT(kumiaiID, 0);

  CDeclarationT d;
  ASSERT_EQ(OpenReturn(d, kumiaiID), 0) << "no return yet";
  ASSERT_EQ(d.Save(), 0) << "the new return is added, claimed";
  const Long decID = d.DeclarationID();
  ASSERT_GT(decID, 0);
  EXPECT_NE(d.CreateAllData(), -1);

  const SalaryForm& form = FormOf(d);
  EnterSalary(form, Currency(5000000));
  EXPECT_EQ(d.CalculateAB(), 0);
  EXPECT_EQ(CSK_SyotokuT().SouSyotokuTou(), Currency(3560000));
  ExpectSalaryFigures(form);

  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(d.Save(), 0);
  EXPECT_EQ(d.SetUsedFlg(decID, false), 0);
  EXPECT_EQ(CDB().DBClose(), 0);
  // What this process still holds must not pass for what the file kept.
  EnterSalary(form, Currency(1));

  StartUp();
  EXPECT_EQ(TaxToPayAsStored(form, decID), Currency(214900));
  CDeclarationT reopened;
  ASSERT_EQ(OpenReturn(reopened, kumiaiID), 1) << "released, so claimable again";
  EXPECT_EQ(reopened.DeclarationID(), decID);
  EXPECT_NE(reopened.CreateAllData(), -1);
  EXPECT_EQ(SalaryInSummary(form), Currency(5000000));
  ExpectSalaryFigures(form);
  EXPECT_EQ(OpenReturn(reopened, kumiaiID), kInUse) << "now held by this open";
  EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Requests()[0].text : "");
  CDB().DBClose();
}

INSTANTIATE_TEST_SUITE_P(Layouts, FrontEndRoad,
                         ::testing::Values(test::TestInstallation::Options{"Roder", "StandAlone"},
                                           test::TestInstallation::Options{"Noren", "LAN"}),
                         [](const auto& info) { return info.param.edition + info.param.layout; });

}  // namespace
}  // namespace rudoru21
