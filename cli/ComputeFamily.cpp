#include "ComputeFamily.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/FormLayout.h"
#include "deductions/AgeAtYearEnd.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/FamilyTables2021.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "frame/mSYS.h"
#include "frame/mSysDates.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;
namespace law = family2021;

constexpr std::size_t kMaxDependants = mSK_FuyoKojyoT::kSlots;
constexpr int kFirstBirthYear = 1900;
constexpr Long kLastDisabilityClass = 3;
constexpr std::size_t kMyNumberDigits = 12;
constexpr const char* kMaskedMyNumber = "************";

// ---------------------------------------------------------------------------
// Reading

void ReadMember(const json& v, const std::string& path, FamilyMemberInput& m) {
  if (!v.contains("name")) throw InputError(path + ".name", "is required");
  m.name = ReadShortText(v["name"], path + ".name");
  if (m.name.find_first_not_of(' ') == std::string::npos) throw InputError(path + ".name", "must not be empty");
  if (!v.contains("birthday")) throw InputError(path + ".birthday", "is required");
  m.birthday = ReadDate(v["birthday"], path + ".birthday", kFirstBirthYear, static_cast<int>(kTaxYear));
  if (v.contains("disability")) {
    m.disability = static_cast<Long>(ReadWhole(v["disability"], path + ".disability", 0, kLastDisabilityClass,
                                               "a disability class (0 none, 1 disabled, 2 specially disabled, 3 "
                                               "specially disabled living together)"));
  }
  if (v.contains("my_number")) m.myNumber = ReadMyNumber(v["my_number"], path + ".my_number");
}

SpouseInput ReadSpouse(const json& v) {
  const std::string path = "spouse";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"name", "birthday", "income", "disability", "my_number"});
  SpouseInput s;
  ReadMember(v, path, s);
  if (v.contains("income")) s.income = ReadAmount(v["income"], path + ".income", true);
  if (s.disability != 0 && s.income > Currency(law::kSpouseIncomeLimit)) {
    throw InputError(path + ".disability", "counts for the disability deduction only for a spouse with a total income of "
                                           "at most " + Grouped(law::kSpouseIncomeLimit) + " (got income " +
                                           WithThousands(s.income) + ")");
  }
  return s;
}

DependantInput ReadDependant(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"name", "birthday", "relation", "parent_living_together", "disability", "my_number"});
  DependantInput dep;
  ReadMember(v, path, dep);
  if (v.contains("relation")) dep.relation = ReadShortText(v["relation"], path + ".relation");
  if (v.contains("parent_living_together")) {
    dep.parentLivingTogether = ReadBool(v["parent_living_together"], path + ".parent_living_together");
  }
  if (dep.parentLivingTogether && !deductions::AgedAtLeast(dep.birthday, law::kElderlyDependantAge, kTaxYear)) {
    throw InputError(path + ".parent_living_together",
                     "applies to a parent of 70 or over at the end of 2021 (born on or before 1952-01-01)");
  }
  return dep;
}

std::vector<DependantInput> ReadDependants(const json& v) {
  const std::string path = "dependants";
  RequireList(v, path);
  if (v.size() > kMaxDependants) throw InputError(path, "takes at most " + std::to_string(kMaxDependants) + " dependants");
  std::vector<DependantInput> list;
  for (std::size_t i = 0; i < v.size(); ++i) list.push_back(ReadDependant(v[i], path + "[" + std::to_string(i) + "]"));
  return list;
}

// One person has one personal number, and one number one person.
void RefuseRepeatedNumbers(const FamilyInput& f) {
  std::vector<std::pair<std::string, std::string>> seen;  // number, path
  const auto check = [&](const FamilyMemberInput& m, const std::string& path) {
    if (m.myNumber.empty()) return;
    for (const auto& [number, where] : seen) {
      if (number == m.myNumber) throw InputError(path + ".my_number", "is the same personal number as " + where + ".my_number");
    }
    seen.emplace_back(m.myNumber, path);
  };
  if (f.spouse) check(*f.spouse, "spouse");
  for (std::size_t i = 0; f.dependants && i < f.dependants->size(); ++i) {
    check((*f.dependants)[i], "dependants[" + std::to_string(i) + "]");
  }
}

void RefuseConflicts(const ComputeDescription& d) {
  const FamilyInput& f = d.family;
  if (f.spouse) RefuseRowBesideSection(d, layout::RowId::kSpouse, "spouse deduction", "\"spouse\"");
  if (f.dependants) RefuseRowBesideSection(d, layout::RowId::kDependants, "dependant deduction", "\"dependants\"");
  const std::optional<StatusInput>& status = d.personal.status;
  if (f.spouse && status && (status->widow || status->singleParent)) {
    throw InputError("spouse", std::string("a taxpayer with a spouse claims neither the widow nor the single-parent "
                                           "deduction; give either \"spouse\" or ") +
                                   (status->widow ? "status.widow" : "status.single_parent") + ", not both");
  }
  RefuseRepeatedNumbers(f);
}

// ---------------------------------------------------------------------------
// Entering

// A personal number given again unchanged keeps the key of its stored entry,
// so that a rerun rewrites neither the entry nor the row that refers to it.
struct StoredNumber {
  std::string number;
  std::string id;
  bool Keeps(const std::string& given) const { return !id.empty() && !given.empty() && given == number; }
};

void EnterSpouse(const std::optional<SpouseInput>& given) {
  CSK_HaigusyaKojyoT spouse;
  const StoredNumber stored{spouse.MyNumber(), spouse.MyNumberID()};
  spouse.Clear();
  if (!given) return;
  spouse.SetHaigusya(1);
  spouse.SetName(given->name);
  spouse.SetBirthDay(given->birthday);
  spouse.SetHaigusyaSyotoku(given->income);
  spouse.SetSyogaiKbn(given->disability);
  if (stored.Keeps(given->myNumber)) spouse.SetMyNumberID(stored.id);
  spouse.SetMyNumber(given->myNumber);
}

// The year update gives each dependant the category of its age at the end
// of the year; a parent living together starts in that group so that it
// stays there at 70 or over.
void EnterDependants(const std::optional<std::vector<DependantInput>>& given) {
  CSK_FuyoKojyoT dependants;
  std::vector<StoredNumber> stored;
  for (Long slot = 1; given && slot <= static_cast<Long>(given->size()); ++slot) {
    stored.push_back({dependants.MyNumber(slot), dependants.MyNumberID(slot)});
  }
  dependants.Clear();
  if (!given) return;
  for (std::size_t i = 0; i < given->size(); ++i) {
    const DependantInput& dep = (*given)[i];
    const Long slot = static_cast<Long>(i + 1);
    if (stored[i].Keeps(dep.myNumber)) dependants.SetMyNumberID(slot, stored[i].id);
    dependants.SetName(slot, dep.name);
    dependants.SetZokugara(slot, dep.relation);
    dependants.SetBirthDay(slot, dep.birthday);
    dependants.SetSyogaiKbn(slot, dep.disability);
    dependants.SetMyNumber(slot, dep.myNumber);
    dependants.SetHaigusya(slot, dep.parentLivingTogether ? mSK_FuyoKojyoT::kCodeElderlyParent
                                                          : mSK_FuyoKojyoT::kCodeGeneral);
  }
  dependants.NenjiKoshin();
}

// ---------------------------------------------------------------------------
// Reporting

ScheduleReport SpouseFigures() {
  const CSK_HaigusyaKojyoT s;
  std::string kind = "none";
  if (s.HaigusyaKojyo() > Currency(0)) {
    const bool elderly = deductions::AgedAtLeast(s.BirthDay(), law::kElderlySpouseAge, SysBlock().ReportYear);
    kind = elderly ? "elderly spouse" : "spouse";
  } else if (s.TokubetsuKojyo() > Currency(0)) {
    kind = "special spouse";
  }
  return {"spouse",
          {{"kind", kind},
           {"income", s.HaigusyaSyotoku()},
           {"spouse_deduction", s.HaigusyaKojyo()},
           {"special_deduction", s.TokubetsuKojyo()},
           {"deduction", s.HaigusyaKojyo() + s.TokubetsuKojyo()},
           {"my_number", MaskedMyNumber(s.MyNumber())}}};
}

std::string CategoryName(Long code) {
  if (code <= mSK_FuyoKojyoT::kCodeNotDeductible) return "under 16";
  if (code <= mSK_FuyoKojyoT::kCodeGeneral) return "general";
  if (code <= mSK_FuyoKojyoT::kCodeSpecified) return "specified";
  if (code <= mSK_FuyoKojyoT::kCodeElderly) return "elderly";
  if (code <= mSK_FuyoKojyoT::kCodeElderlyParent) return "elderly parent living together";
  return "unknown";
}

ScheduleReport DependantFigures() {
  const CSK_FuyoKojyoT d;
  ScheduleEntries entries;
  Currency total;
  for (Long slot = 1; slot <= mSK_FuyoKojyoT::kSlots; ++slot) {
    total += d.FuyoKojyo(slot);
    if (d.Name(slot).empty()) continue;
    entries.push_back({{"name", d.Name(slot)},
                       {"relation", d.Zokugara(slot)},
                       {"category", CategoryName(d.Haigusya(slot))},
                       {"code", std::int64_t{d.Haigusya(slot)}},
                       {"deduction", d.FuyoKojyo(slot)},
                       {"my_number", MaskedMyNumber(d.MyNumber(slot))}});
  }
  return {"dependants",
          {{"items", std::move(entries)},
           {"under_16", std::int64_t{d.U16Cnt()}},
           {"aged_16_and_over", std::int64_t{d.fuyoCnt()}},
           {"deduction", total}}};
}

}  // namespace

void ReadFamily(const json& doc, ComputeDescription& d) {
  if (doc.contains("spouse")) d.family.spouse = ReadSpouse(doc["spouse"]);
  if (doc.contains("dependants")) d.family.dependants = ReadDependants(doc["dependants"]);
  RefuseConflicts(d);
}

void EnterFamily(const ComputeDescription& d) {
  EnterSpouse(d.family.spouse);
  EnterDependants(d.family.dependants);
}

void ReportFamily(ReturnReport& report) {
  report.schedules.push_back(SpouseFigures());
  report.schedules.push_back(DependantFigures());
}

std::string ReadMyNumber(const json& v, const std::string& path) {
  const std::string number = ReadText(v, path);
  const bool digits = number.size() == kMyNumberDigits &&
                      std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) throw InputError(path, "must be a personal number of 12 digits");
  if (RoderCheckDigit(number) != 0) throw InputError(path, "is not a personal number: its check digit (the 12th digit) is wrong");
  return number;
}

std::string MaskedMyNumber(const std::string& number) { return number.empty() ? "" : kMaskedMyNumber; }

}  // namespace rudoru21::cli
