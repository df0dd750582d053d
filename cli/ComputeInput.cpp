#include "ComputeInput.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ComputeAmend.h"
#include "ComputeLosses.h"
#include "DescriptionReading.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/mDeclarationT.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;

// Income kinds a description may give, with the name used in messages. The
// separately taxed kinds (12 to 21) need the third table, and their lines go
// onto it.
struct KindInfo {
  Long kind;
  const char* name;
  bool enteredIncome;    // the income is entered (business, agriculture, real estate)
  bool takesExpenses;    // expenses mean something for the kind
};

constexpr KindInfo kKinds[] = {
    {IncomeKind::kBusiness, "business", true, true},
    {IncomeKind::kAgriculture, "agriculture", true, true},
    {IncomeKind::kRealEstate, "real estate", true, true},
    {IncomeKind::kInterest, "interest", false, false},
    {IncomeKind::kDividends, "dividends", false, true},
    {IncomeKind::kSalary, "salary", false, true},  // only with options.specific_expenditure
    {IncomeKind::kPublicPensions, "public pensions", false, false},
    {IncomeKind::kOtherMiscellaneous, "other miscellaneous income", false, true},
    {IncomeKind::kShortTermCapitalGains, "short-term capital gains", false, true},
    {IncomeKind::kLongTermCapitalGains, "long-term capital gains", false, true},
    {IncomeKind::kTemporary, "temporary income", false, true},
    {IncomeKind::kBusinessMiscellaneous, "business-type miscellaneous income", false, true},
    {12, "separate short-term capital gains, general", true, true},
    {13, "separate short-term capital gains, reduced", true, true},
    {14, "separate long-term capital gains, general", true, true},
    {15, "separate long-term capital gains, specified", true, true},
    {16, "separate long-term capital gains, light", true, true},
    {17, "gains on unlisted shares", true, true},
    {18, "gains on listed shares", true, true},
    {19, "futures", true, true},
    {20, "forest income", true, true},
    {IncomeKind::kRetirement, "retirement income", true, true},
};

const KindInfo* FindKind(Long kind) {
  for (const KindInfo& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

bool IsDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TaxpayerInput ReadTaxpayer(const json& v) {
  const std::string path = "taxpayer";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"number", "name", "birthday", "disability", "sex"});
  TaxpayerInput t;
  if (v.contains("number")) {
    const json& n = v["number"];
    std::string number;
    if (n.is_string()) {
      number = n.get<std::string>();
    } else if (n.is_number_integer()) {
      number = std::to_string(ReadWhole(n, path + ".number", 1, 999'999'999'999, "a taxpayer number"));
    } else {
      throw InputError(path + ".number", "must be a text of digits, not " + TypeName(n));
    }
    if (!IsDigits(number) || number.size() > 12) {
      throw InputError(path + ".number", "must be 1 to 12 digits (got \"" + number + "\")");
    }
    t.number = number;
  }
  if (v.contains("name")) {
    t.name = ReadShortText(v["name"], path + ".name");
  }
  if (v.contains("birthday")) t.birthday = ReadDate(v["birthday"], path + ".birthday", 1900, 2021);
  if (v.contains("disability")) {
    t.disability = static_cast<Long>(ReadWhole(v["disability"], path + ".disability", 0, 2, "a disability class (0 none, 1 disabled, 2 specially disabled)"));
  }
  if (v.contains("sex")) {
    const std::string sex = ReadText(v["sex"], path + ".sex");
    if (sex != "F" && sex != "M") throw InputError(path + ".sex", "must be \"F\" or \"M\" (got \"" + sex + "\")");
    t.sex = sex == "F" ? kRegisterSexFemale : kRegisterSexMale;
  }
  return t;
}

IncomeInput ReadIncomeLine(const json& v, const std::string& path, bool formB, bool specificExpenditure) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"kind", "receipts", "expenses", "income", "description"});
  if (!v.contains("kind")) throw InputError(path + ".kind", "is required");
  IncomeInput line;
  line.kind = static_cast<Long>(ReadWhole(v["kind"], path + ".kind", 1, 22, "an income kind"));
  const KindInfo* info = FindKind(line.kind);
  if (info == nullptr) throw InputError(path + ".kind", "kind " + std::to_string(line.kind) + " is not an income kind");
  const std::string kindText = "kind " + std::to_string(line.kind) + " (" + info->name + ")";
  if (!formB && SummaryLineOfKind(line.kind, false) == 0) {
    throw InputError(path + ".kind", kindText + " needs form \"B\"");
  }
  if (v.contains("receipts")) line.receipts = ReadAmount(v["receipts"], path + ".receipts", false);
  if (v.contains("expenses")) {
    line.expenses = ReadAmount(v["expenses"], path + ".expenses", false);
    if (line.expenses != Currency(0)) {
      if (!info->takesExpenses) throw InputError(path + ".expenses", kindText + " has no expenses");
      if (line.kind == IncomeKind::kSalary && !specificExpenditure) {
        throw InputError(path + ".expenses",
                         "salary expenses count only with options.specific_expenditure true (the salary deduction is computed)");
      }
    }
  }
  if (v.contains("income")) {
    line.income = ReadAmount(v["income"], path + ".income", true);
    if (!info->enteredIncome && line.income != Currency(0)) {
      throw InputError(path + ".income", "the income of " + kindText +
                                             " is computed from receipts and expenses; only business (1), agriculture (2), "
                                             "real estate (3) and the separately taxed kinds (12 to 21) take an entered income");
    }
  }
  if (v.contains("description")) {
    line.description = ReadShortText(v["description"], path + ".description");
  }
  return line;
}

OptionsInput ReadOptions(const json& v) {
  const std::string path = "options";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"auto_offset", "dividend_credit_auto", "specific_expenditure"});
  OptionsInput o;
  if (v.contains("auto_offset")) o.autoOffset = ReadBool(v["auto_offset"], path + ".auto_offset");
  if (v.contains("dividend_credit_auto")) o.dividendCreditAuto = ReadBool(v["dividend_credit_auto"], path + ".dividend_credit_auto");
  if (v.contains("specific_expenditure")) o.specificExpenditure = ReadBool(v["specific_expenditure"], path + ".specific_expenditure");
  return o;
}

// The line a row ID lands on, checked against the description's form.
Long LineOfID(Long id, const std::string& path, const ComputeDescription& d) {
  const auto& ids = WritableRowIDs();
  if (id == layout::RowId::kBasicDeduction) {
    throw InputError(path, "row " + std::to_string(id) + " (basic deduction) is always computed and cannot be written");
  }
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
    throw InputError(path, "row " + std::to_string(id) + " is not a row ID (301 to 310, 312, 401 to 407, 501 to 504, 3401, 3402)");
  }
  const std::optional<layout::RowPlace> place = layout::PlaceOfRowId(id, d.formB);
  if (!place) throw InputError(path, "row " + std::to_string(id) + " has no line on form " + (d.formB ? "B" : "A"));
  if (place->table == layout::Table::Third) {
    if (!d.thirdTable) throw InputError(path, "row " + std::to_string(id) + " needs \"third_table\": true");
    return 0;
  }
  return place->line;
}

// A line given by number: a line of the return's form after the incomes
// (the income lines come from the income summary), not the basic deduction.
Long CheckedLineNumber(Long row, const std::string& path, const ComputeDescription& d) {
  const layout::FormRowMap& map = layout::FirstTableMap(d.formB);
  const char* form = d.formB ? "B" : "A";
  if (row < 1 || row > map.lastRow) {
    throw InputError(path, "form " + std::string(form) + " has lines 1 to " + std::to_string(map.lastRow));
  }
  if (row < map.firstDeduction) {
    throw InputError(path, "line " + std::to_string(row) + " of form " + form +
                               " is an income line; give incomes in \"income\"");
  }
  if (row == map.basicDeduction()) {
    throw InputError(path, "line " + std::to_string(row) + " (basic deduction) is always computed and cannot be written");
  }
  return row;
}

// Whether the line an entry writes may hold a negative amount: a total
// income (the taxpayer's other than pensions, the spouse's), the declared tax
// of form B (negative when tax is refunded) and the third table's totals of
// separately taxed income. Deductions, credits, taxes and withholdings may not.
bool TakesNegative(const RowInput& entry, bool formB) {
  if (entry.ThirdTableTotal()) return true;
  const layout::FormRowMap& map = layout::FirstTableMap(formB);
  const Long otherThanPensions = formB ? layout::FormB::kIncomeOtherThanPensions : layout::FormA::kIncomeOtherThanPensions;
  return entry.row == map.spouseIncome || entry.row == otherThanPensions || (formB && entry.row == map.declaredTax());
}

RowInput ReadRow(const json& v, const std::string& path, const ComputeDescription& d) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"id", "row", "amount", "hand"});
  if (v.contains("id") == v.contains("row")) throw InputError(path, "give either \"id\" (a row ID) or \"row\" (a line number)");
  RowInput entry;
  if (v.contains("id")) {
    entry.id = static_cast<Long>(ReadWhole(v["id"], path + ".id", 1, 9999, "a row ID"));
    entry.row = LineOfID(entry.id, path + ".id", d);
  } else {
    entry.row = CheckedLineNumber(static_cast<Long>(ReadWhole(v["row"], path + ".row", 1, 999, "a line number")),
                                  path + ".row", d);
  }
  if (!v.contains("amount")) throw InputError(path + ".amount", "is required");
  entry.amount = ReadAmount(v["amount"], path + ".amount", TakesNegative(entry, d.formB));
  if (v.contains("hand")) entry.hand = ReadBool(v["hand"], path + ".hand");
  const layout::FormRowMap& map = layout::FirstTableMap(d.formB);
  if (!entry.ThirdTableTotal() && entry.row == map.dividendCredit) {
    const std::string where = entry.id != 0 ? path + ".id" : path + ".row";
    if (d.options.dividendCreditAuto) {
      throw InputError(where, "the dividend credit (" + std::to_string(layout::RowId::kDividendCredit) +
                                  ") is computed; enter it with options.dividend_credit_auto false");
    }
    if (!entry.hand) throw InputError(path + ".hand", "the dividend credit is entered by hand when it is not computed");
  }
  return entry;
}

// Entries whose figure needs a schedule the engine does not build yet are
// refused rather than computed into a wrong return: a loss return with the
// third table (the fourth table's separately taxed incomes).
void RefuseEntriesOfUnbuiltSchedules(const ComputeDescription& d) {
  if (d.lossReturn && d.thirdTable) {
    throw InputError("loss_return", "a loss return with the third table needs the separately taxed incomes of the "
                                    "fourth table, which this format does not take yet");
  }
}

}  // namespace

void RefuseRowBesideSection(const ComputeDescription& d, Long rowID, const char* deduction, const std::string& section) {
  const std::optional<layout::RowPlace> place = layout::PlaceOfRowId(rowID, d.formB);
  if (!place) return;
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    const RowInput& entry = d.rows[i];
    if (entry.ThirdTableTotal() || entry.row != place->line) continue;
    const std::string path = "rows[" + std::to_string(i) + "]" + (entry.id != 0 ? ".id" : ".row");
    throw InputError(path, "row " + std::to_string(rowID) + " (" + deduction + ") is computed from " + section +
                               "; give either the row or " + section + ", not both");
  }
}

bool ComputeDescription::HasPublicPensionIncome() const {
  return ReturnCarriesReceipts(*this, IncomeKind::kPublicPensions);
}

bool ComputeDescription::HasPersonalNumbers() const {
  if (family.spouse && !family.spouse->myNumber.empty()) return true;
  for (const DependantInput& d : family.dependants.value_or(std::vector<DependantInput>{})) {
    if (!d.myNumber.empty()) return true;
  }
  for (const FamilyEmployeeInput& e : familyEmployees.value_or(std::vector<FamilyEmployeeInput>{})) {
    if (!e.myNumber.empty()) return true;
  }
  return false;
}

Long ComputeDescription::FormTypeBits() const {
  if (!formB) return 0;
  Long bits = BType::kFormB;
  if (blue) bits |= BType::kBlue;
  if (thirdTable) bits |= BType::kBunri;
  if (lossReturn) bits |= BType::kSonsitu;
  return bits;
}

const IncomeInput* ComputeDescription::IncomeOf(Long kind) const {
  for (const IncomeInput& line : income) {
    if (line.kind == kind) return &line;
  }
  return nullptr;
}

const RowInput* ComputeDescription::EntryForRow(Long row) const {
  for (const RowInput& entry : rows) {
    if (!entry.ThirdTableTotal() && entry.row == row) return &entry;
  }
  return nullptr;
}

const RowInput* ComputeDescription::EntryForThirdTableTotal(Long id) const {
  for (const RowInput& entry : rows) {
    if (entry.ThirdTableTotal() && entry.id == id) return &entry;
  }
  return nullptr;
}

Long SummaryLineOfKind(Long kind, bool formB) {
  const auto& kinds = SummaryKinds(formB);
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return 0;
  return layout::SummaryLineOfKind(kind, formB);
}

const std::vector<Long>& SummaryKinds(bool formB) {
  static const std::vector<Long> formAKinds(layout::kFormASummaryKinds.begin(), layout::kFormASummaryKinds.end());
  static const std::vector<Long> formBKinds(layout::kFormBComprehensiveKinds.begin(),
                                            layout::kFormBComprehensiveKinds.end());
  return formB ? formBKinds : formAKinds;
}

const std::vector<Long>& WritableRowIDs() {
  static const std::vector<Long> ids = [] {
    std::vector<Long> writable;
    for (Long id : layout::kRowIds) {
      if (id != layout::RowId::kBasicDeduction) writable.push_back(id);
    }
    return writable;
  }();
  return ids;
}

ComputeDescription ParseDescription(const std::string& jsonText) {
  const json parsed = ParseDescriptionJson(jsonText);
  const json& doc = parsed;
  if (!doc.is_object()) throw InputError("", "the description must be a JSON object, not " + TypeName(doc));
  RequireKnownMembers(doc, "", {"taxpayer", "form", "blue", "third_table", "loss_return", "income", "rows", "options",
                                "medical", "status", "casualty", "insurance", "donations", "losses", "amend",
                                "rename", "breakdown", "withholding_slips", "pensions", "beef_cattle", "housing", "spouse",
                                "dependants", "seismic_retrofit", "specified_renovation", "certified_housing",
                                "statements", "depreciation", "separate_income", "special_provisions", "retirement",
                                "separate_dividends", "family_employees", "resident_tax", "business_tax",
                                "tax_accountant", "notes"});

  ComputeDescription d;
  if (!doc.contains("form")) throw InputError("form", "is required (\"A\" or \"B\")");
  const std::string form = ReadText(doc["form"], "form");
  if (form != "A" && form != "B") throw InputError("form", "must be \"A\" or \"B\" (got \"" + form + "\")");
  d.formB = form == "B";
  if (doc.contains("taxpayer")) d.taxpayer = ReadTaxpayer(doc["taxpayer"]);
  if (doc.contains("rename")) d.rename = ReadBool(doc["rename"], "rename");
  if (doc.contains("blue")) d.blue = ReadBool(doc["blue"], "blue");
  if (doc.contains("third_table")) {
    // An object gives the third table's lines (read with the separate income).
    d.thirdTable = doc["third_table"].is_object() || ReadBool(doc["third_table"], "third_table");
  }
  if (doc.contains("loss_return")) d.lossReturn = ReadBool(doc["loss_return"], "loss_return");
  if (!d.formB) {
    for (const char* flag : {"blue", "third_table", "loss_return"}) {
      if (doc.contains(flag) && (doc[flag].is_object() || doc[flag].get<bool>())) throw InputError(flag, "needs form \"B\"");
    }
  }
  if (doc.contains("options")) d.options = ReadOptions(doc["options"]);

  if (doc.contains("income")) {
    const json& list = doc["income"];
    if (!list.is_array()) throw InputError("income", "must be a list, not " + TypeName(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string path = "income[" + std::to_string(i) + "]";
      IncomeInput line = ReadIncomeLine(list[i], path, d.formB, d.options.specificExpenditure);
      if (d.IncomeOf(line.kind) != nullptr) {
        throw InputError(path + ".kind", "kind " + std::to_string(line.kind) + " appears twice (one line per kind)");
      }
      d.income.push_back(std::move(line));
    }
  }

  if (doc.contains("rows")) {
    const json& list = doc["rows"];
    if (!list.is_array()) throw InputError("rows", "must be a list, not " + TypeName(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string path = "rows[" + std::to_string(i) + "]";
      RowInput entry = ReadRow(list[i], path, d);
      const bool twice = entry.ThirdTableTotal() ? d.EntryForThirdTableTotal(entry.id) != nullptr
                                                 : d.EntryForRow(entry.row) != nullptr;
      if (twice) throw InputError(path, "writes a line that an earlier entry writes already");
      d.rows.push_back(entry);
    }
  }
  ReadIncomeDetails(doc, d);
  RefuseEntriesOfUnbuiltSchedules(d);
  ReadPersonalDeductions(doc, d);
  ReadInsurance(doc, d);
  ReadDonations(doc, d);
  ReadLossesSection(doc, d);
  ReadAmendSection(doc, d);
  if (doc.contains("housing")) d.housing = ReadHousing(doc["housing"]);
  ReadFamily(doc, d);
  ReadRetrofitCredits(doc, d);
  ReadStatementsSection(doc, d);
  ReadSeparateIncome(doc, d);
  ReadFamilyEmployees(doc, d);
  ReadOtherSchedules(doc, d);
  return d;
}

}  // namespace rudoru21::cli
