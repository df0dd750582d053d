#include "ComputePersonalDeductions.h"

#include <span>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/FormLayout.h"
#include "declaration/mDeclarationT.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CIryoUtiwakeT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "deductions/DeductionTables2021.h"
#include "deductions/mIryoKojyoT.h"
#include "deductions/mSK_KafuKojyoT.h"
#include "deductions/mSK_ZatsusonKojyoT.h"
#include "store/RecordMapping.h"
#include "store/ScheduleRows.h"
#include "store/Transaction.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;

static_assert(kRegisterSexFemale == mSK_KafuKojyoT::kFemale);

// ---------------------------------------------------------------------------
// Reading

MedicalItemInput ReadMedicalItem(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"patient", "payee", "paid", "reimbursed"});
  MedicalItemInput item;
  if (v.contains("patient")) item.patient = ReadShortText(v["patient"], path + ".patient");
  if (v.contains("payee")) item.payee = ReadShortText(v["payee"], path + ".payee");
  if (!v.contains("paid")) throw InputError(path + ".paid", "is required");
  item.paid = ReadAmount(v["paid"], path + ".paid", false);
  if (v.contains("reimbursed")) item.reimbursed = ReadAmount(v["reimbursed"], path + ".reimbursed", false);
  if (item.reimbursed > item.paid) {
    // A reimbursement beyond what it covers is not taken off other payments.
    throw InputError(path + ".reimbursed", "cannot exceed the item's paid amount (" + WithThousands(item.paid) +
                                               "); a reimbursement only reduces the payment it covers");
  }
  return item;
}

// The sum of the items' amounts, which a total given beside them must equal.
Currency ItemsTotal(const std::vector<MedicalItemInput>& items, Currency MedicalItemInput::*amount,
                    const std::string& path) {
  Currency sum;
  for (const MedicalItemInput& item : items) sum += item.*amount;
  if (sum > Currency(kMaxInputYen)) {
    throw InputError(path, "the items add up to more than " + Grouped(kMaxInputYen) + " yen");
  }
  return sum;
}

void RequireTotalOfItems(const json& v, const std::string& path, const char* member, Currency given, Currency sum) {
  if (v.contains(member) && given != sum) {
    throw InputError(path + "." + member, "must equal the sum of the items (" + WithThousands(sum) +
                                              ") or be left out (got " + WithThousands(given) + ")");
  }
}

MedicalInput ReadMedical(const json& v) {
  const std::string path = "medical";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"regime", "paid", "reimbursed", "items"});
  MedicalInput m;
  if (v.contains("regime")) {
    m.regime = static_cast<Long>(ReadWhole(v["regime"], path + ".regime", mIryoKojyoT::kRegimeOrdinary,
                                           mIryoKojyoT::kRegimeSpecifiedMedicines,
                                           "a medical regime (1 medical expenses, 2 specified medicines)"));
  }
  if (v.contains("paid")) m.paid = ReadAmount(v["paid"], path + ".paid", false);
  if (v.contains("reimbursed")) m.reimbursed = ReadAmount(v["reimbursed"], path + ".reimbursed", false);
  if (!v.contains("items")) return m;
  const json& list = v["items"];
  if (!list.is_array()) throw InputError(path + ".items", "must be a list, not " + TypeName(list));
  for (std::size_t i = 0; i < list.size(); ++i) {
    m.items.push_back(ReadMedicalItem(list[i], path + ".items[" + std::to_string(i) + "]"));
  }
  const Currency paid = ItemsTotal(m.items, &MedicalItemInput::paid, path + ".items");
  const Currency reimbursed = ItemsTotal(m.items, &MedicalItemInput::reimbursed, path + ".items");
  RequireTotalOfItems(v, path, "paid", m.paid, paid);
  RequireTotalOfItems(v, path, "reimbursed", m.reimbursed, reimbursed);
  m.paid = paid;
  m.reimbursed = reimbursed;
  return m;
}

StatusInput ReadStatus(const json& v, const TaxpayerInput& taxpayer) {
  const std::string path = "status";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"working_student", "widow", "single_parent"});
  StatusInput s;
  if (v.contains("working_student")) s.workingStudent = ReadBool(v["working_student"], path + ".working_student");
  if (v.contains("widow")) s.widow = ReadBool(v["widow"], path + ".widow");
  if (v.contains("single_parent")) s.singleParent = ReadBool(v["single_parent"], path + ".single_parent");
  if (s.widow && s.singleParent) {
    throw InputError(path + ".single_parent", "cannot be claimed together with status.widow (a widow with a child of "
                                              "her own household claims the single-parent deduction)");
  }
  if (s.widow && taxpayer.sex != kRegisterSexFemale) {
    throw InputError(path + ".widow", "the widow deduction is for women: it needs \"taxpayer\": {\"sex\": \"F\"}");
  }
  return s;
}

CasualtyInput ReadCasualty(const json& v) {
  const std::string path = "casualty";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"loss", "reimbursed", "disaster_expenses"});
  CasualtyInput c;
  if (v.contains("loss")) c.loss = ReadAmount(v["loss"], path + ".loss", false);
  if (v.contains("reimbursed")) c.reimbursed = ReadAmount(v["reimbursed"], path + ".reimbursed", false);
  if (v.contains("disaster_expenses")) {
    c.disasterExpenses = ReadAmount(v["disaster_expenses"], path + ".disaster_expenses", false);
  }
  const Currency netLoss = Max(c.loss - c.reimbursed, Currency(0));
  if (c.disasterExpenses > netLoss) {
    throw InputError(path + ".disaster_expenses", "is the disaster-related part of the net loss (loss less reimbursed, " +
                                                      WithThousands(netLoss) + ") and cannot exceed it (got " +
                                                      WithThousands(c.disasterExpenses) + ")");
  }
  return c;
}

void RefuseRowsBesideSections(const ComputeDescription& d) {
  const PersonalDeductionsInput& p = d.personal;
  if (p.medical) RefuseRowBesideSection(d, layout::RowId::kMedical, "medical expense deduction", "\"medical\"");
  if (p.casualty) RefuseRowBesideSection(d, layout::RowId::kCasualtyLoss, "casualty loss deduction", "\"casualty\"");
  if (!p.status) return;
  if (p.status->widow || p.status->singleParent) {
    RefuseRowBesideSection(d, layout::RowId::kWidowSingleParent, "widow and single-parent deduction",
                           p.status->widow ? "\"status\".widow" : "\"status\".single_parent");
  }
  if (p.status->workingStudent) {
    RefuseRowBesideSection(d, layout::RowId::kWorkingStudentDisability, "working-student and disability deduction",
                           "\"status\".working_student");
  }
}

// ---------------------------------------------------------------------------
// Entering

// The breakdown rows as the front end's screen enters them.
struct BreakdownRow {
  Long DecID = 0;
  Long GyoNumber = 0;
  std::string Name;
  std::string Siharaisaki;
  Currency Siharai;
  Currency Hoten;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Name", Name);
    visit("Siharaisaki", Siharaisaki);
    visit("Siharai", Siharai);
    visit("Hoten", Hoten);
  }
};

// The return's breakdown rows in the work data file become the items (none
// when the description gives none).
void WriteBreakdown(const std::vector<MedicalItemInput>& items) {
  const Long decID = mDeclarationT::DeclarationID();
  std::vector<BreakdownRow> rows;
  for (const MedicalItemInput& item : items) {
    rows.push_back({decID, static_cast<Long>(rows.size() + 1), item.patient, item.payee, item.paid, item.reimbursed});
  }
  try {
    const auto work = mDeclarationT::WorkDataFile();
    store::Transaction tx(*work);
    store::SaveRows(*work, {"IryoUtiwakeTBL", "GyoNumber"}, decID, store::BindByGyoNumber(std::span<BreakdownRow>(rows)));
    tx.Commit();
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("the medical expense breakdown cannot be written: ") + e.what());
  }
}

void EnterMedical(const std::optional<MedicalInput>& medical) {
  static const MedicalInput kNone{};
  const MedicalInput& m = medical ? *medical : kNone;
  CDeclarationT().SetIryoKubun(m.regime);
  WriteBreakdown(m.items);
  CIryoKojyoT schedule;
  for (auto set : {&CIryoKojyoT::SetSasihiki, &CIryoKojyoT::SetFive, &CIryoKojyoT::SetMin,
                   &CIryoKojyoT::SetIryohiKojyo}) {
    (schedule.*set)(Currency(0));
  }
  if (!m.items.empty()) {
    if (CIryoUtiwakeT().ExecuteProc() < 0) throw std::runtime_error("the medical expense breakdown cannot be totalled");
    return;
  }
  schedule.SetIryohi(m.paid);
  schedule.SetHoten(m.reimbursed);
}

void EnterStatus(const std::optional<StatusInput>& status) {
  const StatusInput s = status.value_or(StatusInput{});
  CSK_KinroSyogaiKojyoT student;
  student.Clear();
  student.SetKinro(s.workingStudent ? 1 : 0);
  CSK_KafuKojyoT widow;
  widow.Clear();
  // Any widow category counts; the description does not tell them apart.
  widow.SetKafuUti(s.widow ? 1 : 0);
  widow.SetKafu(s.widow ? 1 : 0);
  widow.SetHitorioya(s.singleParent ? 1 : 0);
}

void EnterCasualty(const std::optional<CasualtyInput>& casualty) {
  const CasualtyInput c = casualty.value_or(CasualtyInput{});
  CSK_ZatsusonKojyoT schedule;
  schedule.Clear();
  schedule.SetSaigaiKingaku(c.disasterExpenses);
  schedule.SetHoten(c.reimbursed);
  schedule.SetKingaku(c.loss);
}

// ---------------------------------------------------------------------------
// Reporting

ScheduleReport MedicalFigures() {
  const CIryoKojyoT m;
  const Long regime = mDeclarationT::IryoKubun();
  const bool medicines = regime == mIryoKojyoT::kRegimeSpecifiedMedicines;
  return {"medical",
          {{"regime", std::int64_t{regime}},
           {"items", std::int64_t{CIryoUtiwakeT().RecCount()}},
           {"expenses", m.Iryohi()},
           {"reimbursements", m.Hoten()},
           {"net", m.Sasihiki()},
           {"total_income", m.GokeiSyotoku()},
           {"threshold", medicines ? Currency(deduction2021::kMedicinesThreshold) : m.Min()},
           {"deduction", m.IryohiKojyo()}}};
}

ScheduleReport WorkingStudentDisabilityFigures() {
  const CSK_KinroSyogaiKojyoT s;
  return {"working_student_disability",
          {{"working_student", s.KinroKojyo()}, {"disability", s.SyogaiKojyo()}, {"deduction", s.KinroSyogaiKojyo()}}};
}

ScheduleReport WidowSingleParentFigures() {
  const CSK_KafuKojyoT s;
  std::string kind = "none";
  if (s.KafuKojyo() > Currency(0)) kind = s.Kafu() == 1 ? "widow" : "single parent";
  return {"widow_single_parent", {{"kind", kind}, {"deduction", s.KafuKojyo()}}};
}

ScheduleReport CasualtyFigures() {
  mZatsusonKojyoTBL record = mSK_ZatsusonKojyoT::Current();
  const mSK_ZatsusonKojyoT::Figures f = mSK_ZatsusonKojyoT::Calc(record);
  return {"casualty",
          {{"loss", record.Kingaku},
           {"reimbursements", record.Hoten},
           {"net_loss", f.netLoss},
           {"total_income", record.Sosyotoku},
           {"income_share", f.incomeShare},
           {"loss_formula", f.lossOverIncome},
           {"disaster_expenses", record.SaigaiKingaku},
           {"disaster_formula", f.disasterPart},
           {"deduction", CSK_ZatsusonKojyoT().ZatsusonKojyo()}}};
}

}  // namespace

void ReadPersonalDeductions(const json& doc, ComputeDescription& d) {
  if (doc.contains("medical")) d.personal.medical = ReadMedical(doc["medical"]);
  if (doc.contains("status")) d.personal.status = ReadStatus(doc["status"], d.taxpayer);
  if (doc.contains("casualty")) d.personal.casualty = ReadCasualty(doc["casualty"]);
  RefuseRowsBesideSections(d);
}

void EnterPersonalDeductions(const ComputeDescription& d) {
  EnterMedical(d.personal.medical);
  EnterStatus(d.personal.status);
  EnterCasualty(d.personal.casualty);
}

void ReportPersonalDeductions(ReturnReport& report) {
  report.schedules.push_back(MedicalFigures());
  report.schedules.push_back(WorkingStudentDisabilityFigures());
  report.schedules.push_back(WidowSingleParentFigures());
  report.schedules.push_back(CasualtyFigures());
}

}  // namespace rudoru21::cli
