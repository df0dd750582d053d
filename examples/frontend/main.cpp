// A small front end: the road of one salaried return through the engine's
// classes, as a screen program walks it. It needs an installation (make one
// with `rudoru21 setup --root DIR` and export the RUDORU21_REGISTRY line it
// prints). Prints the return's totals; exits 1 when a step fails.
#include <cstdio>
#include <string>

#include "rudoru21.h"

using namespace rudoru21;

namespace {

constexpr Long kDefaultGroup = 1;         // the group every installation has
constexpr Long kFormA = 0;                // form type bits: form A
constexpr Long kSalaryEntry = 100;        // the statement's number: a later run rewrites it
constexpr Long kSocialInsuranceSlot = 1;  // first premium of the social insurance schedule

// The return form's rows and lines, as the engine names them
// (declaration/FormLayout.h).
namespace FormA = layout::FormA;
namespace RowId = layout::RowId;

bool Step(bool ok, const char* what) {
  if (!ok) std::fprintf(stderr, "frontend: %s failed\n", what);
  return ok;
}

std::string Yen(Currency c) { return FormatThousands(c); }

// Enters the salary statement on the income breakdown; the income summary
// takes its totals, as the entry screen has it.
bool EnterSalary() {
  CSyotokuUtiwakeT breakdown;
  breakdown.ClearRec();
  breakdown.SetrGyoNumber(kSalaryEntry);
  breakdown.SetrSyuruiID(IncomeKind::kSalary);
  breakdown.SetrJyusyo2("株式会社サンプル商事");
  breakdown.SetrSyumoku("給与・賞与");
  breakdown.SetrSyunyu(5'500'000);
  breakdown.SetrTax(180'300);
  if (!Step(breakdown.WriteRec() == 0, "writing the salary statement")) return false;
  if (!Step(breakdown.ReFreshALL() == 0, "reading the breakdown back")) return false;
  if (!Step(breakdown.ExecuteProc().ToLong() == 0, "the withholding totals")) return false;
  CSK_SyotokuT summary;
  summary.SetAutoCountTusan(1);
  summary.SetAutoCountHaitoKojyo(1);
  return Step(summary.ImportSyotokuUtiwake() == 0, "the income summary");
}

// The social insurance premiums through their schedule, whose total the
// screen writes on the deduction's row, and the life insurance deduction
// entered by hand on the form.
void EnterDeductions() {
  const Currency premium = 800'000;
  CSK_SyakaiKojyoT social;
  social.SetSyakaiKojyo_Kind(kSocialInsuranceSlot, "社会保険料");
  social.SetSyakaiKojyo_Kingaku(kSocialInsuranceSlot, premium);
  CSK_SinkokusyoT form;
  form.SetSinkoku(RowId::kSocialInsurance, premium);
  form.SetSinkokuAAutoCount(FormA::kLifeInsurance, 1);
  form.SetSinkokuA(FormA::kLifeInsurance, 40'000);
}

bool OpenTaxpayer(CKumiaiT& taxpayer) {
  CGroupT group;
  if (!Step(group.ChkAndAdj() >= 0, "checking the groups")) return false;
  group.SetGroupID(kDefaultGroup);
  if (!Step(group.Create() == 1, "loading the group")) return false;
  taxpayer.Clear();
  taxpayer.SetKumiaiNo("1001");
  const Long found = taxpayer.Create();
  if (!Step(found >= 0, "looking the taxpayer up")) return false;
  taxpayer.SetUserName("山田 太郎");
  taxpayer.SetBirthDay(Date::FromYmd(1980, 6, 15));
  taxpayer.SetB_Type(kFormA);
  return Step((found == 0 ? taxpayer.Insert() : taxpayer.Save()) == 0, "storing the taxpayer");
}

// Claims the taxpayer's return of the year (adding it when new) and loads it.
bool ClaimReturn(CDeclarationT& ret, const CKumiaiT& taxpayer, Long year) {
  ret.SetKumiaiID(taxpayer.KumiaiID());
  ret.SetDecYear(year);
  ret.SetUsedFlg(true);
  const Long found = ret.Create();
  if (!Step(found >= 0, "claiming the return (another user may hold it)")) return false;
  if (found == 0) {
    ret.SetB_Type(kFormA);
    if (!Step(ret.Insert() == 0, "adding the return")) return false;
  }
  return true;
}

void PrintTotals() {
  CSK_SinkokusyoT form;
  std::printf("Total income       %12s\n", Yen(form.SinkokuA(FormA::kTotalIncome)).c_str());
  std::printf("Total deductions   %12s\n", Yen(form.SinkokuA(FormA::kTotalDeductions)).c_str());
  std::printf("Tax                %12s\n", Yen(form.SinkokuA(FormA::kIncomeAndReconstructionTax)).c_str());
  std::printf("Withholding        %12s\n", Yen(form.SinkokuA(FormA::kWithholding)).c_str());
  std::printf("Amount to pay      %12s\n", Yen(form.SinkokuA(FormA::kAmountToPay)).c_str());
  std::printf("Refund             %12s\n", Yen(form.SinkokuA(FormA::kRefund)).c_str());
}

int Run() {
  CSYS sys;
  if (!Step(sys.Initial() == 0, "the start-up")) return 1;
  R_QVRLOG settings;
  if (!Step(sys.LogRead(settings) == 0, "reading the user settings")) return 1;
  CDB db;
  if (!Step(db.Initial(&sys).ToLong() == 0 && db.DBOpen() == 0, "opening the data file")) return 1;

  CKumiaiT taxpayer;
  CDeclarationT ret;
  bool ok = OpenTaxpayer(taxpayer) && ClaimReturn(ret, taxpayer, sys.ReportYear());
  if (ok) {
    ok = Step(ret.CreateAllData() != -1, "loading the return") && EnterSalary();
    if (ok) {
      ret.CalculateAB();
      EnterDeductions();
      ok = Step(ret.SaveAllData() != -1 && ret.Save() == 0, "saving the return");
    }
    if (ok) {
      std::printf("Return %d of taxpayer %s, engine %s\n", ret.DeclarationID(), taxpayer.KumiaiNo().c_str(),
                  RUDORU21_VERSION);
      PrintTotals();
    }
    ok = Step(ret.SetUsedFlg(ret.DeclarationID(), false) == 0, "releasing the return") && ok;
  }
  db.DBClose();
  return ok ? 0 : 1;
}

}  // namespace

int main() { return Run(); }
