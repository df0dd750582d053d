// The income detail sections of a description: breakdown, withholding slips,
// pensions and beef cattle.
#include "ComputeIncomeDetails.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "DescriptionReading.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/DeclarationDb.h"
#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "income/CGensenCyosyuT.h"
#include "income/CNenkinT.h"
#include "income/CNikuT.h"
#include "income/CSK_SyotokuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "income/mNenkinT.h"
#include "income/mSyotokuUtiwakeT.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace reading;

// What the income summary takes from the breakdown per kind, and what the
// withholding rows hold.
const Currency kMaxKindTotal(999'999'999);
const Currency kMaxWithholdingTotal(99'999'999'999);
// Leaves room for the numbers the engine gives the entries after the highest one.
constexpr Long kMaxEntryNumber = 999'999'999;
// Public pensions are totalled by the breakdown under this sub-kind.
constexpr Long kPublicPensionSubKind = 1;
// The slip's group of "other dependants" and its widow check box.
constexpr Integer kOtherDependantsElement = 6;  // Fuyo3
constexpr Integer kWidowBox = 7;

bool TakesEnteredIncome(Long kind) {
  return kind == IncomeKind::kBusiness || kind == IncomeKind::kAgriculture || kind == IncomeKind::kRealEstate;
}
// The kinds whose expenses the income summary takes from the breakdown.
bool TakesExpenses(Long kind) {
  return kind == IncomeKind::kDividends || kind == IncomeKind::kOtherMiscellaneous ||
         kind == IncomeKind::kShortTermCapitalGains || kind == IncomeKind::kLongTermCapitalGains ||
         kind == IncomeKind::kTemporary || kind == IncomeKind::kBusinessMiscellaneous;
}

template <class T, class Read>
std::vector<T> ReadList(const json& doc, const char* name, Read read) {
  std::vector<T> out;
  if (!doc.contains(name)) return out;
  const json& list = doc[name];
  if (!list.is_array()) throw InputError(name, "must be a list, not " + TypeName(list));
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i], std::string(name) + "[" + std::to_string(i) + "]"));
  return out;
}

Long ReadKind(const json& entry, const std::string& path, bool formB) {
  if (!entry.contains("kind")) throw InputError(path + ".kind", "is required");
  const Long kind = static_cast<Long>(ReadWhole(entry["kind"], path + ".kind", 1, IncomeKind::kLast, "an income kind"));
  if (kind >= IncomeKind::kFirstSeparate && kind <= IncomeKind::kLastSeparate) {
    throw InputError(path + ".kind", "kind " + std::to_string(kind) +
                                         " is separately taxed income, which the breakdown does not take: give it in "
                                         "\"income\" on a return with \"third_table\"");
  }
  if (SummaryLineOfKind(kind, formB) == 0) throw InputError(path + ".kind", "kind " + std::to_string(kind) + " needs form \"B\"");
  return kind;
}

BreakdownEntry ReadBreakdownEntry(const json& v, const std::string& path, bool formB) {
  RequireObject(v, path);
  RequireKnownMembers(v, path,
                      {"number", "kind", "payer", "receipts", "expenses", "income", "withheld", "unpaid", "description"});
  BreakdownEntry e;
  e.kind = ReadKind(v, path, formB);
  const std::string kindText = "kind " + std::to_string(e.kind);
  if (v.contains("number")) {
    e.number = static_cast<Long>(ReadWhole(v["number"], path + ".number", 1, kMaxEntryNumber, "an entry number"));
  }
  if (v.contains("payer")) e.payer = ReadShortText(v["payer"], path + ".payer");
  if (v.contains("description")) e.description = ReadShortText(v["description"], path + ".description");
  if (v.contains("receipts")) e.receipts = ReadAmount(v["receipts"], path + ".receipts", false);
  if (v.contains("expenses")) {
    e.expenses = ReadAmount(v["expenses"], path + ".expenses", false);
    if (e.expenses != Currency() && !TakesExpenses(e.kind)) {
      throw InputError(path + ".expenses", kindText + " takes no expenses from the breakdown" +
                                               (TakesEnteredIncome(e.kind) ? " (give its \"income\")" : ""));
    }
  }
  if (v.contains("income")) {
    e.income = ReadAmount(v["income"], path + ".income", true);
    if (e.income != Currency() && !TakesEnteredIncome(e.kind)) {
      throw InputError(path + ".income", "only business (1), agriculture (2) and real estate (3) take an entered income");
    }
  }
  if (v.contains("withheld")) e.withheld = ReadAmount(v["withheld"], path + ".withheld", false);
  if (v.contains("unpaid")) e.unpaid = ReadAmount(v["unpaid"], path + ".unpaid", false);
  if (e.unpaid > e.withheld) throw InputError(path + ".unpaid", "is more than the tax withheld");
  return e;
}

WithholdingSlipInput ReadSlip(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path,
                      {"payer", "paid", "after_deduction", "deductions", "withheld", "spouse", "dependants", "widow"});
  WithholdingSlipInput s;
  if (v.contains("payer")) s.payer = ReadShortText(v["payer"], path + ".payer");
  if (v.contains("paid")) s.paid = ReadAmount(v["paid"], path + ".paid", false);
  if (v.contains("after_deduction")) s.afterDeduction = ReadAmount(v["after_deduction"], path + ".after_deduction", false);
  if (v.contains("deductions")) s.deductions = ReadAmount(v["deductions"], path + ".deductions", false);
  if (v.contains("withheld")) s.withheld = ReadAmount(v["withheld"], path + ".withheld", false);
  if (v.contains("spouse")) s.spouse = ReadBool(v["spouse"], path + ".spouse");
  if (v.contains("dependants")) {
    s.dependants = static_cast<Long>(ReadWhole(v["dependants"], path + ".dependants", 0, 99, "a number of dependants"));
  }
  if (v.contains("widow")) s.widow = ReadBool(v["widow"], path + ".widow");
  return s;
}

PensionInput ReadPension(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"payer", "receipts", "withheld"});
  PensionInput p;
  if (v.contains("payer")) p.payer = ReadShortText(v["payer"], path + ".payer");
  if (v.contains("receipts")) p.receipts = ReadAmount(v["receipts"], path + ".receipts", false);
  if (v.contains("withheld")) p.withheld = ReadAmount(v["withheld"], path + ".withheld", false);
  return p;
}

// The members of "beef_cattle", each with the figure it fills and whether it
// may be negative (incomes and the differences).
struct CattleMember {
  const char* name;
  Currency BeefCattleInput::*single = nullptr;
  BeefCattleInput::Part BeefCattleInput::*part = nullptr;
  Currency BeefCattleInput::Part::*field = nullptr;
  bool negative = false;
};
using Cattle = BeefCattleInput;
using CattlePart = BeefCattleInput::Part;
const CattleMember kCattleMembers[] = {
    {"agriculture_receipts", nullptr, &Cattle::agriculture, &CattlePart::receipts},
    {"agriculture_expenses", nullptr, &Cattle::agriculture, &CattlePart::expenses},
    {"agriculture_family_deduction", nullptr, &Cattle::agriculture, &CattlePart::familyDeduction},
    {"agriculture_income", nullptr, &Cattle::agriculture, &CattlePart::income, true},
    {"cattle_receipts", nullptr, &Cattle::cattle, &CattlePart::receipts},
    {"cattle_expenses", nullptr, &Cattle::cattle, &CattlePart::expenses},
    {"cattle_family_deduction", nullptr, &Cattle::cattle, &CattlePart::familyDeduction},
    {"cattle_income", nullptr, &Cattle::cattle, &CattlePart::income, true},
    {"difference_receipts", nullptr, &Cattle::difference, &CattlePart::receipts, true},
    {"difference_expenses", nullptr, &Cattle::difference, &CattlePart::expenses, true},
    {"difference_family_deduction", nullptr, &Cattle::difference, &CattlePart::familyDeduction, true},
    {"difference_income", nullptr, &Cattle::difference, &CattlePart::income, true},
    {"cattle_receipts_part", &Cattle::cattleReceiptsPart},
    {"sale_receipts", &Cattle::saleReceipts},
    {"percentage_line", &Cattle::percentageLine},
};

Currency& CattleFigure(BeefCattleInput& c, const CattleMember& m) {
  return m.single != nullptr ? c.*m.single : (c.*m.part).*m.field;
}

BeefCattleInput ReadBeefCattle(const json& v) {
  const std::string path = "beef_cattle";
  RequireObject(v, path);
  BeefCattleInput c;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const auto* member = std::find_if(std::begin(kCattleMembers), std::end(kCattleMembers),
                                      [&](const CattleMember& m) { return it.key() == m.name; });
    if (member == std::end(kCattleMembers)) {
      std::string names;
      for (const CattleMember& m : kCattleMembers) names += (names.empty() ? "" : ", ") + std::string(m.name);
      throw InputError(path + "." + it.key(), "unknown member (known: " + names + ")");
    }
    CattleFigure(c, *member) = ReadAmount(it.value(), path + "." + it.key(), member->negative);
  }
  return c;
}

// A breakdown fills the summary lines of its kinds and the withholding rows:
// the description may not give them a second time.
void RefuseWhatTheBreakdownFills(const ComputeDescription& d) {
  const std::vector<BreakdownEntry>& entries = d.incomeDetails.breakdown;
  if (entries.empty()) return;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = 0; j < d.income.size(); ++j) {
      if (d.income[j].kind != entries[i].kind) continue;
      throw InputError("breakdown[" + std::to_string(i) + "].kind",
                       "kind " + std::to_string(entries[i].kind) + " is given as income[" + std::to_string(j) +
                           "] too; give a kind either entry by entry or as one income line");
    }
  }
  RefuseRowBesideSection(d, layout::RowId::kWithholding, "withholding tax", "\"breakdown\"");
  RefuseRowBesideSection(d, layout::RowId::kMiscTemporaryWithholding,
                         "withholding on miscellaneous and temporary income", "\"breakdown\"");
  RefuseRowBesideSection(d, layout::RowId::kUnpaidWithholding, "unpaid withholding", "\"breakdown\"");
  if (d.options.specificExpenditure && d.incomeDetails.BreakdownOfKind(IncomeKind::kSalary) != nullptr) {
    throw InputError("options.specific_expenditure",
                     "the specific expenditures are entered on the salary income line; give the salary as an "
                     "\"income\" line, not in \"breakdown\"");
  }
}

// The income summary takes a kind's totals from the breakdown only when its
// receipts come to more than 0; an income or expenses entered under a kind
// without receipts would be stored yet never reach the return.
void RefuseKindsWithoutReceipts(const std::vector<BreakdownEntry>& entries, const std::map<Long, Currency>& receipts,
                                const std::map<Long, Currency>& expensesOrIncome) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Long kind = entries[i].kind;
    const auto entered = expensesOrIncome.find(kind);
    if (receipts.at(kind) > Currency() || entered == expensesOrIncome.end() || entered->second == Currency()) continue;
    throw InputError("breakdown[" + std::to_string(i) + "].kind",
                     "the entries of kind " + std::to_string(kind) +
                         " have no receipts, so the income summary would not take their income or expenses; give "
                         "the kind as an \"income\" line");
  }
}

// The totals the summary and the form take from the breakdown have limits;
// beyond them the engine would enter 0.
void RefuseTotalsOutOfRange(const std::vector<BreakdownEntry>& entries) {
  std::map<Long, Currency> receipts, expensesOrIncome;
  Currency withheld;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const BreakdownEntry& e = entries[i];
    const std::string path = "breakdown[" + std::to_string(i) + "]";
    const auto check = [&](Currency total, const char* member) {
      if (total > kMaxKindTotal || total < -kMaxKindTotal) {
        throw InputError(path + "." + member, "the entries of kind " + std::to_string(e.kind) + " come to " +
                                                  Grouped(total.WholeYen()) +
                                                  ", beyond the 999,999,999 the income summary takes per kind");
      }
    };
    check(receipts[e.kind] += e.receipts, "receipts");
    if (TakesEnteredIncome(e.kind)) check(expensesOrIncome[e.kind] += e.income, "income");
    if (TakesExpenses(e.kind)) check(expensesOrIncome[e.kind] += e.expenses, "expenses");
    withheld += e.withheld;
    if (withheld > kMaxWithholdingTotal) {
      throw InputError(path + ".withheld", "the withholding of all entries comes to " + Grouped(withheld.WholeYen()) +
                                               ", beyond the 99,999,999,999 the return's row takes");
    }
  }
  RefuseKindsWithoutReceipts(entries, receipts, expensesOrIncome);
}

// The withholding of a schedule's entries (the slips' or the payers'), and
// the first entry that has some.
struct ScheduleWithholding {
  Currency total;
  std::string firstPath;
};

template <class Entry>
ScheduleWithholding WithholdingOf(const std::vector<Entry>& entries, const char* section) {
  ScheduleWithholding w;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].withheld > Currency() && w.firstPath.empty()) {
      w.firstPath = std::string(section) + "[" + std::to_string(i) + "].withheld";
    }
    w.total += entries[i].withheld;
  }
  return w;
}

Currency BreakdownWithholdingOfKind(const ComputeDescription& d, Long kind) {
  Currency total;
  for (const BreakdownEntry& e : d.incomeDetails.breakdown) {
    if (e.kind == kind) total += e.withheld;
  }
  return total;
}

// The withholding the return's row 401 takes from an entry of "rows" (0 for none).
Currency WithholdingRowEntry(const ComputeDescription& d) {
  const std::optional<layout::RowPlace> place = layout::PlaceOfRowId(layout::RowId::kWithholding, d.formB);
  const RowInput* entry = place ? d.EntryForRow(place->line) : nullptr;
  return entry != nullptr ? entry->amount : Currency();
}

[[noreturn]] void RefuseStoredOnly(const std::string& path, const std::string& what, Currency amount,
                                   const std::string& lines, Currency carried) {
  throw InputError(path, what + " of " + Grouped(amount.WholeYen()) + " is given here, but the return's lines (" +
                             lines + ") carry " + Grouped(carried.WholeYen()) +
                             ", so the return would leave it out; give it there too");
}

// The withholding slips and the pension payers are kept with the return but
// never reach its lines: a salary, a pension or a withholding given only
// there would leave the return's income or withholding row short.
void RefuseFiguresOnlyOnSchedules(const ComputeDescription& d) {
  const IncomeDetails& details = d.incomeDetails;
  for (std::size_t i = 0; i < details.withholdingSlips.size(); ++i) {
    const WithholdingSlipInput& slip = details.withholdingSlips[i];
    if (slip.paid > Currency() && !ReturnCarriesReceipts(d, IncomeKind::kSalary)) {
      RefuseStoredOnly("withholding_slips[" + std::to_string(i) + "].paid", "a salary", slip.paid,
                       "an \"income\" line or \"breakdown\" entries of kind 6", Currency());
    }
  }
  for (std::size_t i = 0; i < details.pensions.size(); ++i) {
    const PensionInput& pension = details.pensions[i];
    if (pension.receipts > Currency() && !ReturnCarriesReceipts(d, IncomeKind::kPublicPensions)) {
      RefuseStoredOnly("pensions[" + std::to_string(i) + "].receipts", "a public pension", pension.receipts,
                       "an \"income\" line or \"breakdown\" entries of kind 7", Currency());
    }
  }
  const ScheduleWithholding slips = WithholdingOf(details.withholdingSlips, "withholding_slips");
  const ScheduleWithholding pensions = WithholdingOf(details.pensions, "pensions");
  if (!details.breakdown.empty()) {
    // The breakdown's entries give the withholding row, payer by payer.
    const Currency salaries = BreakdownWithholdingOfKind(d, IncomeKind::kSalary);
    if (slips.total > salaries) {
      RefuseStoredOnly(slips.firstPath, "a withholding", slips.total, "\"withheld\" of \"breakdown\" entries of kind 6",
                       salaries);
    }
    const Currency pensionEntries = BreakdownWithholdingOfKind(d, IncomeKind::kPublicPensions);
    if (pensions.total > pensionEntries) {
      RefuseStoredOnly(pensions.firstPath, "a withholding", pensions.total,
                       "\"withheld\" of \"breakdown\" entries of kind 7", pensionEntries);
    }
    return;
  }
  const Currency row = WithholdingRowEntry(d);
  if (slips.total + pensions.total > row) {
    RefuseStoredOnly(slips.firstPath.empty() ? pensions.firstPath : slips.firstPath, "a withholding",
                     slips.total + pensions.total, "row 401 (withholding tax) in \"rows\"", row);
  }
}

void RefuseRepeatedNumbers(const std::vector<BreakdownEntry>& entries) {
  std::set<Long> numbers;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].number == 0) continue;
    if (!numbers.insert(entries[i].number).second) {
      throw InputError("breakdown[" + std::to_string(i) + "].number",
                       "entry number " + std::to_string(entries[i].number) + " appears twice");
    }
  }
}

// ---- Entering ----

void EnterBreakdown(const ComputeDescription& d) {
  CSyotokuUtiwakeT breakdown;
  const Long decID = mDeclarationT::DeclarationID();
  try {
    mSyotokuUtiwakeT::DeleteEntries(*mDeclarationT::WorkDataFile(), decID);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("the income breakdown of the return cannot be emptied: ") + e.what());
  }
  // Entries with a number first, so that the engine numbers the others after them.
  std::vector<const BreakdownEntry*> ordered;
  for (const BreakdownEntry& e : d.incomeDetails.breakdown) ordered.push_back(&e);
  std::stable_partition(ordered.begin(), ordered.end(), [](const BreakdownEntry* e) { return e->number != 0; });
  for (const BreakdownEntry* e : ordered) {
    breakdown.ClearRec();
    breakdown.SetrSyuruiID(e->kind);
    if (e->kind == IncomeKind::kPublicPensions) breakdown.SetrSyubetu(kPublicPensionSubKind);
    breakdown.SetrJyusyo2(e->payer);
    breakdown.SetrSyumoku(e->description);
    breakdown.SetrSyunyu(e->receipts);
    breakdown.SetrKeihi(TakesEnteredIncome(e->kind) ? e->income : e->expenses);
    breakdown.SetrTax(e->withheld);
    breakdown.SetrTaxUti(e->unpaid);
    breakdown.SetrGyoNumber(e->number);
    if (breakdown.WriteRec() != 0) throw std::runtime_error("an entry of the income breakdown cannot be written");
  }
  if (breakdown.ReFreshALL() != 0) throw std::runtime_error("the income breakdown cannot be read back");
  if (breakdown.ExecuteProc().ToLong() != 0) throw std::runtime_error("the withholding totals of the breakdown cannot be written");
  CSK_SyotokuT summary;
  if (summary.ImportSyotokuUtiwake() != 0) throw std::runtime_error("the income summary cannot take the breakdown's totals");
}

void EnterWithholdingSlips(const ComputeDescription& d) {
  CGensenCyosyuT slips;
  if (slips.ReMove() != 0) throw std::runtime_error("the withholding slips of the return cannot be emptied");
  for (const WithholdingSlipInput& s : d.incomeDetails.withholdingSlips) {
    if (slips.AddRec() != 0) throw std::runtime_error("a withholding slip cannot be added");
    slips.SetSiharaiJyusyo2(s.payer);
    slips.SetSiharai(s.paid);
    slips.SetSiharaiKojyo(s.afterDeduction);
    slips.SetSyoKojyo(s.deductions);
    slips.SetGensen(s.withheld);
    slips.SetKojyoHaigu(s.spouse ? 1 : 0);
    slips.SetFuyo(kOtherDependantsElement, static_cast<Integer>(s.dependants));
    slips.SetPersonCheck(kWidowBox, s.widow ? 1 : 0);
    if (slips.WriteRec() != 0) throw std::runtime_error("a withholding slip cannot be written");
  }
}

void EnterPensions(const ComputeDescription& d) {
  CNenkinT pensions;
  pensions.Clear();
  Long slot = 1;
  for (const PensionInput& p : d.incomeDetails.pensions) {
    pensions.SetName(slot, p.payer);
    pensions.SetSyunyu(slot, p.receipts);
    pensions.SetTax(slot, p.withheld);
    ++slot;
  }
}

void EnterBeefCattle(const ComputeDescription& d) {
  BeefCattleInput c = d.incomeDetails.beefCattle.value_or(BeefCattleInput{});
  CNikuT cattle;
  cattle.SetDecID(mDeclarationT::DeclarationID());
  cattle.SetNogyoSyunyu(c.agriculture.receipts);
  cattle.SetNogyoKeihi(c.agriculture.expenses);
  cattle.SetNogyoSenjyu(c.agriculture.familyDeduction);
  cattle.SetNogyoSyotoku(c.agriculture.income);
  cattle.SetUsiSyunyu(c.cattle.receipts);
  cattle.SetUsiKeihi(c.cattle.expenses);
  cattle.SetUsiSenjyu(c.cattle.familyDeduction);
  cattle.SetUsiSyotoku(c.cattle.income);
  cattle.SetSaSyunyu(c.difference.receipts);
  cattle.SetSaKeihi(c.difference.expenses);
  cattle.SetSaSenjyu(c.difference.familyDeduction);
  cattle.SetSaSyotoku(c.difference.income.ToString());
  cattle.SetUsiSyunyuUchi(c.cattleReceiptsPart);
  cattle.SetBaikyakuSyunyu(c.saleReceipts);
  cattle.SetB105Per(c.percentageLine);
}

ordered_json AmountJson(Currency c) { return c.IsWhole() ? ordered_json(c.WholeYen()) : ordered_json(c.ToDouble()); }

}  // namespace

const BreakdownEntry* IncomeDetails::BreakdownOfKind(Long kind) const {
  for (const BreakdownEntry& e : breakdown) {
    if (e.kind == kind) return &e;
  }
  return nullptr;
}

bool ReturnCarriesReceipts(const ComputeDescription& d, Long kind) {
  const IncomeInput* line = d.IncomeOf(kind);
  if (line != nullptr && line->receipts > Currency()) return true;
  const std::vector<BreakdownEntry>& entries = d.incomeDetails.breakdown;
  return std::any_of(entries.begin(), entries.end(),
                     [kind](const BreakdownEntry& e) { return e.kind == kind && e.receipts > Currency(); });
}

void ReadIncomeDetails(const json& doc, ComputeDescription& d) {
  IncomeDetails& details = d.incomeDetails;
  details.breakdown = ReadList<BreakdownEntry>(
      doc, "breakdown", [&](const json& v, const std::string& path) { return ReadBreakdownEntry(v, path, d.formB); });
  details.withholdingSlips = ReadList<WithholdingSlipInput>(doc, "withholding_slips", ReadSlip);
  details.pensions = ReadList<PensionInput>(doc, "pensions", ReadPension);
  if (details.pensions.size() > static_cast<std::size_t>(mNenkinT::kSlots)) {
    throw InputError("pensions[" + std::to_string(mNenkinT::kSlots) + "]", "at most 3 pension payers");
  }
  if (doc.contains("beef_cattle")) details.beefCattle = ReadBeefCattle(doc["beef_cattle"]);
  RefuseRepeatedNumbers(details.breakdown);
  RefuseTotalsOutOfRange(details.breakdown);
  RefuseWhatTheBreakdownFills(d);
  RefuseFiguresOnlyOnSchedules(d);
}

void EnterIncomeDetails(const ComputeDescription& d) {
  EnterBreakdown(d);
  EnterWithholdingSlips(d);
  EnterPensions(d);
  EnterBeefCattle(d);
}

std::vector<BreakdownEntry> StoredBreakdown(Long declarationID) {
  std::vector<BreakdownEntry> out;
  for (const mSyotokuUtiwakeTBL& stored : mSyotokuUtiwakeT::LoadEntries(*schedule::DataFile(), declarationID, false)) {
    BreakdownEntry e;
    e.number = stored.GyoNumber;
    e.kind = stored.Syurui;
    e.payer = stored.Jyusyo2;
    e.description = stored.Syumoku;
    e.receipts = stored.Syunyu;
    (TakesEnteredIncome(e.kind) ? e.income : e.expenses) = stored.Keihi;
    e.withheld = stored.Tax;
    e.unpaid = stored.TaxUti;
    out.push_back(std::move(e));
  }
  return out;
}

std::string BreakdownJson(const std::vector<BreakdownEntry>& entries) {
  if (entries.empty()) return "[]";
  std::string out = "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const BreakdownEntry& e = entries[i];
    ordered_json j;
    j["number"] = e.number;
    j["kind"] = e.kind;
    j["payer"] = e.payer;
    j["receipts"] = AmountJson(e.receipts);
    if (TakesEnteredIncome(e.kind)) {
      j["income"] = AmountJson(e.income);
    } else {
      j["expenses"] = AmountJson(e.expenses);
    }
    j["withheld"] = AmountJson(e.withheld);
    j["unpaid"] = AmountJson(e.unpaid);
    j["description"] = e.description;
    out += "    " + j.dump() + (i + 1 < entries.size() ? ",\n" : "\n");
  }
  return out + "  ]";
}

}  // namespace rudoru21::cli
