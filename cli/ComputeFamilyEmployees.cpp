#include "ComputeFamilyEmployees.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "ComputeFamily.h"
#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/mDeclarationT.h"
#include "frame/mSYS.h"
#include "income/CSK_JigyoSenjusyaT.h"
#include "income/CSK_SyotokuT.h"

namespace rudoru21::cli {
namespace {

using nlohmann::json;
using namespace reading;

constexpr std::size_t kMaxEmployees = 99;
constexpr Long kMonthsInYear = 12;
constexpr int kFirstBirthYear = 1900;

FamilyEmployeeInput ReadEmployee(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"name", "relation", "birthday", "months", "work", "salary", "business", "my_number"});
  FamilyEmployeeInput e;
  if (!v.contains("name")) throw InputError(path + ".name", "is required");
  e.name = ReadShortText(v["name"], path + ".name");
  if (e.name.find_first_not_of(' ') == std::string::npos) throw InputError(path + ".name", "must not be empty");
  if (v.contains("relation")) e.relation = ReadShortText(v["relation"], path + ".relation");
  if (v.contains("birthday")) e.birthday = ReadDate(v["birthday"], path + ".birthday", kFirstBirthYear, static_cast<int>(kTaxYear));
  if (!v.contains("months")) throw InputError(path + ".months", "is required (the months worked in 2021, 1 to 12)");
  e.months = static_cast<Long>(ReadWhole(v["months"], path + ".months", 1, kMonthsInYear, "a number of months (1 to 12)"));
  if (v.contains("work")) e.work = ReadShortText(v["work"], path + ".work");
  if (!v.contains("salary")) throw InputError(path + ".salary", "is required");
  e.salary = ReadAmount(v["salary"], path + ".salary", false);
  if (v.contains("business")) {
    e.business = static_cast<Long>(ReadWhole(v["business"], path + ".business", IncomeKind::kBusiness,
                                             IncomeKind::kRealEstate, "an income kind of a business (1, 2 or 3)"));
  }
  if (v.contains("my_number")) e.myNumber = ReadMyNumber(v["my_number"], path + ".my_number");
  return e;
}

// What the form's work box says: the months worked and the work done.
std::string WorkText(const FamilyEmployeeInput& e) {
  return std::to_string(e.months) + "月" + (e.work.empty() ? "" : " " + e.work);
}

mSK_JigyoSenjusyaTBL RowOf(const FamilyEmployeeInput& e, Long decID) {
  mSK_JigyoSenjusyaTBL r;
  r.DecID = decID;
  r.Name = e.name;
  r.BirthDay = e.birthday;
  r.Zokugara = e.relation;
  r.Text = WorkText(e);
  r.Kingaku = e.salary;
  r.MyNumber = e.myNumber;
  return r;
}

// The form's two lines, written by ExecuteProc.
void EnterOnTheLines(const std::vector<FamilyEmployeeInput>& list) {
  CSK_JigyoSenjusyaT e;
  if (e.Create() < 0) throw std::runtime_error("the family employees of the return cannot be read");
  // A personal number given again unchanged keeps the key of its stored
  // entry, so that a rerun rewrites neither the entry nor the row.
  std::vector<std::pair<std::string, std::string>> stored;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Long slot = static_cast<Long>(i + 1);
    stored.emplace_back(e.MyNumber(slot), e.MyNumberID(slot));
  }
  e.Clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Long slot = static_cast<Long>(i + 1);
    const mSK_JigyoSenjusyaTBL r = RowOf(list[i], 0);
    const auto& [storedNumber, storedId] = stored[i];
    if (!storedId.empty() && !r.MyNumber.empty() && r.MyNumber == storedNumber) e.SetMyNumberID(slot, storedId);
    e.SetJigyoSenjusya_Name(slot, r.Name);
    e.SetJigyoSenjusya_Zokugara(slot, r.Zokugara);
    e.SetJigyoSenjusya_BirthDay(slot, r.BirthDay);
    e.SetJigyoSenjusya_Text(slot, r.Text);
    e.SetJigyoSenjusya_Kingaku(slot, r.Kingaku);
    e.SetMyNumber(slot, r.MyNumber);
  }
  if (e.ExecuteProc().ToLong() != 0) throw std::runtime_error("the family employees cannot be written");
}

// The long list, written apart around PreLoad and AfterSave.
void EnterAsAList(const std::vector<FamilyEmployeeInput>& list) {
  CSK_JigyoSenjusyaT e;
  const Long decID = mDeclarationT::DeclarationID();
  if (e.PreLoad() < 0) throw std::runtime_error("the family employees of the return cannot be read");
  if (e.ImportStart() != 0) throw std::runtime_error("the family employees cannot be written");
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (e.ImportRec(RowOf(list[i], decID), i == 0) != 0) {
      e.ImportEnd();
      throw std::runtime_error("a family employee cannot be written");
    }
  }
  e.ImportEnd();
  if (e.AfterSave() < 0) throw std::runtime_error("the personal numbers of the family employees cannot be kept");
  e.Reflect();
}

}  // namespace

void ReadFamilyEmployees(const json& doc, ComputeDescription& d) {
  const char* path = "family_employees";
  if (!doc.contains(path)) return;
  const json& list = RequireList(doc[path], path);
  if (!d.formB || !d.blue) {
    throw InputError(path, "takes the family employees of a blue return (form \"B\", \"blue\": true); a white "
                           "return gives its family-employee deductions in \"statements\"");
  }
  if (list.size() > kMaxEmployees) throw InputError(path, "takes at most " + std::to_string(kMaxEmployees) + " employees");
  std::vector<FamilyEmployeeInput> employees;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = std::string(path) + "[" + std::to_string(i) + "]";
    FamilyEmployeeInput e = ReadEmployee(list[i], at);
    if (d.IncomeOf(e.business) == nullptr) {
      throw InputError(at + ".business", "kind " + std::to_string(e.business) +
                                             " has no line in \"income\" (its income before the salaries)");
    }
    for (std::size_t j = 0; j < employees.size() && !e.myNumber.empty(); ++j) {
      if (employees[j].myNumber == e.myNumber) {
        throw InputError(at + ".my_number", "is the same personal number as " + std::string(path) + "[" +
                                                std::to_string(j) + "].my_number");
      }
    }
    employees.push_back(std::move(e));
  }
  RefuseRowBesideSection(d, layout::RowId::kFamilyEmployeeSalary, "family-employee salaries", "\"family_employees\"");
  d.familyEmployees = std::move(employees);
}

void EnterFamilyEmployees(const ComputeDescription& d) {
  static const std::vector<FamilyEmployeeInput> kNone;
  const std::vector<FamilyEmployeeInput>& list = d.familyEmployees ? *d.familyEmployees : kNone;
  if (list.size() > static_cast<std::size_t>(mSK_JigyoSenjusyaT::kSlots)) {
    EnterAsAList(list);
  } else {
    EnterOnTheLines(list);
  }
  if (!d.familyEmployees) return;
  // Each business's income is what it earned less the salaries it paid.
  CSK_SyotokuT summary;
  for (const Long kind : {IncomeKind::kBusiness, IncomeKind::kAgriculture, IncomeKind::kRealEstate}) {
    const IncomeInput* line = d.IncomeOf(kind);
    if (line == nullptr) continue;
    Currency salaries;
    for (const FamilyEmployeeInput& e : list) {
      if (e.business == kind) salaries += e.salary;
    }
    summary.SetKakuSyotoku(SummaryLineOfKind(kind, true), line->income - salaries);
  }
}

void ReportFamilyEmployees(ReturnReport& report, const ComputeDescription& d) {
  if (!d.familyEmployees) return;
  CSK_JigyoSenjusyaT e;
  ScheduleEntries items;
  for (Long i = 1; i <= e.JigyoSenjusyaNo(); ++i) {
    items.push_back({{"name", e.PrJigyoSenjusya_Name(i)},
                     {"relation", e.PrJigyoSenjusya_Zokugara(i)},
                     {"birthday", e.PrJigyoSenjusya_BirthDay(i).IsZero() ? std::string()
                                                                          : e.PrJigyoSenjusya_BirthDay(i).Format("yyyy-mm-dd")},
                     {"work", e.PrJigyoSenjusya_Text(i)},
                     {"salary", e.PrJigyoSenjusya_Kingaku(i)},
                     {"my_number", MaskedMyNumber(e.PrJigyoSenjusya_MyNumber(i))}});
  }
  report.schedules.push_back({"family_employees",
                              {{"items", std::move(items)},
                               {"count", std::int64_t{e.JigyoSenjusyaNo()}},
                               {"salaries", e.JigyoSenjusyaKyuyo()},
                               {"row_502", CSK_SinkokusyoT().Sinkoku(layout::RowId::kFamilyEmployeeSalary)}}});
}

}  // namespace rudoru21::cli
