/*
 * Reads the separately taxed parts of a description into d.separate and later passes them to the
 * engine's third-table objects. ReadSeparateIncome parses the "third_table" lines and the four
 * schedule sections, then refuses clashes with the separately taxed "income" lines. It needs
 * d.thirdTable and d.income to be read already. EnterSeparateIncome runs before the computation:
 * it clears and fills the schedules, writes the kinds' income lines, then writes every other
 * enterable line. EnterScreenThirdTableTaxes runs after the computation and fills the tax lines
 * the description left out. ReportSeparateIncome reads the entered figures back from the engine.
 */
#include "ComputeSeparateIncome.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "income/CSK_BunriHaitouT.h"
#include "income/CSK_BunriSyotokuT.h"
#include "income/CSK_BunriTaisyokuT.h"
#include "income/CSK_BunriTekiyoT.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSK_BunriSyotokuT.h"
#include "income/mSK_BunriTekiyoT.h"
#include "taxcalc/mZei.h"

namespace rudoru21::cli {
namespace {

using nlohmann::json;
using namespace reading;
namespace T = layout::ThirdTable;

// The third-table lines a description may enter, with their names.
struct EnterableLine {
  // The third-table line number, matched against a "T-n" key and against the kind lines of
  // T::kKindLines.
  Long line;
  // The key a description may use instead of "T-n"; it must match exactly, case included.
  const char* name;
  bool negative;  // an income line may be a loss
};
// Only these lines may be entered; any other line number or name is refused in ReadLines. The five
// tax lines are included so that a description can give a tax, which EnterScreenThirdTableTaxes
// then leaves as given.
constexpr EnterableLine kEnterable[] = {
    {T::kShortGeneralReceipts, "short_general_receipts", false},
    {T::kShortReducedReceipts, "short_reduced_receipts", false},
    {T::kLongGeneralReceipts, "long_general_receipts", false},
    {T::kLongSpecifiedReceipts, "long_specified_receipts", false},
    {T::kLongLightReceipts, "long_light_receipts", false},
    {T::kUnlistedStockReceipts, "unlisted_stock_receipts", false},
    {T::kListedStockReceipts, "listed_stock_receipts", false},
    {T::kListedDividendReceipts, "listed_dividend_receipts", false},
    {T::kFuturesReceipts, "futures_receipts", false},
    {T::kForestReceipts, "forest_receipts", false},
    {T::kRetirementReceipts, "retirement_receipts", false},
    {T::kShortGeneralIncome, "short_general_income", true},
    {T::kShortReducedIncome, "short_reduced_income", true},
    {T::kLongGeneralIncome, "long_general_income", true},
    {T::kLongSpecifiedIncome, "long_specified_income", true},
    {T::kLongLightIncome, "long_light_income", true},
    {T::kUnlistedStockIncome, "unlisted_stock_income", true},
    {T::kListedStockIncome, "listed_stock_income", true},
    {T::kListedDividendIncome, "listed_dividend_income", true},
    {T::kFuturesIncome, "futures_income", true},
    {T::kForestIncome, "forest_income", true},
    {T::kRetirementIncome, "retirement_income", true},
    {T::kShortTermTax, "short_term_tax", false},
    {T::kStockTax, "stock_tax", false},
    {T::kFuturesTax, "futures_tax", false},
    {T::kForestTax, "forest_tax", false},
    {T::kRetirementTax, "retirement_tax", false},
    {T::kStockLossDeducted, "stock_loss_deducted", false},
    {T::kStockLossCarried, "stock_loss_carried", false},
    {T::kDividendLossDeducted, "dividend_loss_deducted", false},
    {T::kFuturesLossDeducted, "futures_loss_deducted", false},
    {T::kFuturesLossCarried, "futures_loss_carried", false},
};

// Linear search over the short table; nullptr means the line cannot be entered directly.
const EnterableLine* EnterableByLine(Long line) {
  for (const EnterableLine& e : kEnterable) {
    if (e.line == line) return &e;
  }
  return nullptr;
}

// Exact, case-sensitive match of the whole key, so "Stock_Tax" is not found and is refused.
const EnterableLine* EnterableByName(std::string_view name) {
  for (const EnterableLine& e : kEnterable) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

// "T-n" as a line number, 0 for another text.
Long LineOfTag(const std::string& tag) {
  // At least one digit must follow "T-", so "T-" alone is not a tag and is looked up as a name
  // instead.
  if (tag.size() < 3 || tag.compare(0, 2, "T-") != 0) return 0;
  const std::string digits = tag.substr(2);
  // One or two digits only, which keeps stol within range. "T-07" gives 7, while "T-123" gives 0
  // and then fails as a name. "T-0" also gives 0, so it is treated as a name and refused.
  if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  return std::stol(digits);
}

std::string LineName(Long line) {
  return "T-" + std::to_string(line) + " (" + std::string(layout::Label(layout::Table::Third, line)) + ")";
}

// Each member of the object is one line, and the member path "third_table.<key>" is kept so that
// later errors can name it.
std::vector<ThirdTableLineInput> ReadLines(const json& v) {
  const std::string path = "third_table";
  std::vector<ThirdTableLineInput> lines;
  for (const auto& [key, value] : v.items()) {
    const std::string member = path + "." + key;
    const Long tagged = LineOfTag(key);
    const EnterableLine* e = tagged != 0 ? EnterableByLine(tagged) : EnterableByName(key);
    if (e == nullptr) {
      // A tagged line from 1 to kSeparateBeforeOffset that is not enterable is either entered as a
      // row or computed. Anything else, and any unknown name, gets the generic message.
      if (tagged >= 1 && tagged <= T::kSeparateBeforeOffset) {
        // Lines from kSeparateAfterOffset up to kSeparateBeforeOffset come from rows. The line
        // equal to kSeparateAfterOffset points to its own row id, and every other line in this
        // range points to the kSeparateBeforeOffset row.
        if (tagged >= T::kSeparateAfterOffset) {
          throw InputError(member, LineName(tagged) + " is entered in \"rows\" as row " +
                                       std::to_string(tagged == T::kSeparateAfterOffset ? layout::RowId::kSeparateAfterOffset
                                                                                         : layout::RowId::kSeparateBeforeOffset));
        }
        throw InputError(member, LineName(tagged) + " is computed by the engine");
      }
      throw InputError(member, "is not a line of the third table (\"T-1\" to \"T-44\" or a line's name, see the README)");
    }
    // Quadratic, but the table holds few lines. The error names both this member and the earlier
    // one.
    for (const ThirdTableLineInput& earlier : lines) {
      if (earlier.line == e->line) throw InputError(member, "gives line T-" + std::to_string(e->line) + " as " + earlier.path + " does");
    }
    // Only the income lines accept a negative amount (a loss). Receipts, taxes and loss lines must
    // not be negative.
    lines.push_back({e->line, ReadAmount(value, member, e->negative), member});
  }
  return lines;
}

// Unknown members are refused, and every known member is optional, so a missing one keeps its
// default of 0 or an empty text.
SeparateLineInput ReadSeparateLine(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"kind", "description", "expenses", "difference_before", "difference",
                                "difference_of_transfer", "special_deduction"});
  SeparateLineInput l;
  // The kind is limited to the separately taxed range (12 to 21 by the message).
  if (v.contains("kind")) {
    l.kind = static_cast<Long>(ReadWhole(v["kind"], path + ".kind", IncomeKind::kFirstSeparate, IncomeKind::kLastSeparate,
                                         "a separately taxed income kind (12 to 21)"));
  }
  if (v.contains("description")) l.description = ReadShortText(v["description"], path + ".description");
  if (v.contains("expenses")) l.expenses = ReadAmount(v["expenses"], path + ".expenses", false);
  // Unlike expenses, the differences and the special deduction may be negative.
  if (v.contains("difference_before")) l.differenceBefore = ReadAmount(v["difference_before"], path + ".difference_before", true);
  if (v.contains("difference")) l.difference = ReadAmount(v["difference"], path + ".difference", true);
  if (v.contains("difference_of_transfer")) {
    l.differenceOfTransfer = ReadAmount(v["difference_of_transfer"], path + ".difference_of_transfer", true);
  }
  if (v.contains("special_deduction")) l.specialDeduction = ReadAmount(v["special_deduction"], path + ".special_deduction", true);
  return l;
}

// The codes of a provision are whole numbers from 0 to 99999.
Long ReadCode(const json& v, const std::string& path) {
  return static_cast<Long>(ReadWhole(v, path, 0, 99'999, "a number of 0 to 99999"));
}

ProvisionInput ReadProvision(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"law", "article", "paragraph", "item"});
  ProvisionInput p;
  if (v.contains("law")) p.law = ReadCode(v["law"], path + ".law");
  if (v.contains("article")) {
    const json& a = RequireList(v["article"], path + ".article");
    // One to three numbers. Sub-numbers left out stay 0, so [35] gives {35, 0, 0}.
    if (a.empty() || a.size() > 3) throw InputError(path + ".article", "must list 1 to 3 numbers (article and its sub-numbers)");
    for (std::size_t i = 0; i < a.size(); ++i) p.article[i] = ReadCode(a[i], path + ".article[" + std::to_string(i) + "]");
  }
  if (v.contains("paragraph")) p.paragraph = ReadCode(v["paragraph"], path + ".paragraph");
  if (v.contains("item")) p.item = ReadCode(v["item"], path + ".item");
  return p;
}

// The upper receipts and deduction entries are text, and only the lower receipts and the deduction
// are amounts.
RetirementInput ReadRetirement(const json& v) {
  const std::string path = "retirement";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"address", "deduction", "receipts_upper", "receipts_lower", "deduction_upper"});
  RetirementInput r;
  if (v.contains("address")) r.address = ReadShortText(v["address"], path + ".address");
  if (v.contains("deduction")) r.deduction = ReadAmount(v["deduction"], path + ".deduction", false);
  if (v.contains("receipts_upper")) r.receiptsUpper = ReadShortText(v["receipts_upper"], path + ".receipts_upper");
  if (v.contains("receipts_lower")) r.receiptsLower = ReadAmount(v["receipts_lower"], path + ".receipts_lower", false);
  if (v.contains("deduction_upper")) r.deductionUpper = ReadShortText(v["deduction_upper"], path + ".deduction_upper");
  return r;
}

// difference and withheld stay unset unless given, so EnterSchedules can derive them.
SeparateDividendsInput ReadDividends(const json& v) {
  const std::string path = "separate_dividends";
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"description", "receipts", "interest", "difference", "withheld_stock",
                                "withheld_dividend", "withheld"});
  SeparateDividendsInput s;
  if (v.contains("description")) s.description = ReadShortText(v["description"], path + ".description");
  if (v.contains("receipts")) s.receipts = ReadAmount(v["receipts"], path + ".receipts", false);
  if (v.contains("interest")) s.interest = ReadAmount(v["interest"], path + ".interest", false);
  if (v.contains("difference")) s.difference = ReadAmount(v["difference"], path + ".difference", true);
  if (v.contains("withheld_stock")) s.withheldStock = ReadAmount(v["withheld_stock"], path + ".withheld_stock", false);
  if (v.contains("withheld_dividend")) {
    s.withheldDividend = ReadAmount(v["withheld_dividend"], path + ".withheld_dividend", false);
  }
  if (v.contains("withheld")) s.withheld = ReadAmount(v["withheld"], path + ".withheld", false);
  return s;
}

// A missing section gives an empty list. A list longer than the engine's slot count is refused,
// and each entry is read with the path "name[i]".
template <class Item, class Read>
std::vector<Item> ReadSlots(const json& doc, const char* name, std::size_t most, Read read) {
  std::vector<Item> out;
  if (!doc.contains(name)) return out;
  const json& list = RequireList(doc[name], name);
  if (list.size() > most) throw InputError(name, "takes at most " + std::to_string(most) + " entries");
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i], std::string(name) + "[" + std::to_string(i) + "]"));
  return out;
}

// The income lines of kinds 12 to 21 need the third table, and give their
// third-table lines themselves.
void RefuseKindConflicts(const ComputeDescription& d) {
  // Only income lines of kinds 12 to 21 are checked, and the error points at that line's kind.
  for (std::size_t i = 0; i < d.income.size(); ++i) {
    const IncomeInput& line = d.income[i];
    if (line.kind < IncomeKind::kFirstSeparate || line.kind > IncomeKind::kLastSeparate) continue;
    const std::string path = "income[" + std::to_string(i) + "].kind";
    if (!d.thirdTable) {
      throw InputError(path, "kind " + std::to_string(line.kind) + " is separately taxed income: it needs \"third_table\"");
    }
    // If "third_table" also gives that kind's receipts or income line, the two sources would
    // overwrite each other. The error names the third-table member, for example a kind-14 income
    // line together with "T-n" for kind 14's income line.
    for (const T::KindLines& k : T::kKindLines) {
      if (k.kind != line.kind) continue;
      for (const ThirdTableLineInput& given : d.separate.lines) {
        if (given.line == k.receipts || given.line == k.income) {
          throw InputError(given.path, LineName(given.line) + " comes from " + path + " " + std::to_string(line.kind) +
                                           "; give one or the other");
        }
      }
    }
  }
}

// nullptr means the description did not give the line. Callers then write zero or the computed
// tax.
const ThirdTableLineInput* GivenLine(const ComputeDescription& d, Long line) {
  for (const ThirdTableLineInput& given : d.separate.lines) {
    if (given.line == line) return &given;
  }
  return nullptr;
}

// Every schedule is cleared before it is filled, so a section that is left out or shorter than
// before leaves no earlier slots behind. Entry i goes to slot i + 1, because the slots are
// 1-based.
void EnterSchedules(const SeparateIncomeInput& s) {
  CSK_BunriSyotokuT lines;
  lines.Clear();
  for (std::size_t i = 0; i < s.separateLines.size(); ++i) {
    const SeparateLineInput& l = s.separateLines[i];
    const Long slot = static_cast<Long>(i + 1);
    lines.SetSyurui(slot, l.kind);
    lines.SetSyumoku(slot, l.description);
    lines.SetKeihi(slot, l.expenses);
    lines.SetSasihikiPrev(slot, l.differenceBefore);
    lines.SetSasihiki(slot, l.difference);
    lines.SetSasihikiJyoto(slot, l.differenceOfTransfer);
    lines.SetTokubetsu(slot, l.specialDeduction);
  }
  CSK_BunriTekiyoT provisions;
  provisions.Clear();
  for (std::size_t i = 0; i < s.provisions.size(); ++i) {
    const ProvisionInput& p = s.provisions[i];
    const Long slot = static_cast<Long>(i + 1);
    provisions.SetHou(slot, p.law);
    provisions.SetJyo1(slot, p.article[0]);
    provisions.SetJyo2(slot, p.article[1]);
    provisions.SetJyo3(slot, p.article[2]);
    provisions.SetKo(slot, p.paragraph);
    provisions.SetGo(slot, p.item);
  }
  CSK_BunriTaisyokuT retirement;
  retirement.Clear();
  // Without a retirement section the schedule stays cleared.
  if (s.retirement) {
    retirement.SetAddress(s.retirement->address);
    retirement.SetKojyo(s.retirement->deduction);
    retirement.SetSyunyuJodan(s.retirement->receiptsUpper);
    retirement.SetSyunyuGedan(s.retirement->receiptsLower);
    retirement.SetKojyoJodan(s.retirement->deductionUpper);
  }
  CSK_BunriHaitouT dividends;
  dividends.Clear();
  // The dividends schedule uses slot 1 only.
  if (s.dividends) {
    const SeparateDividendsInput& v = *s.dividends;
    dividends.SetSyumoku(1, v.description);
    dividends.SetSyuunyuu(1, v.receipts);
    dividends.SetHusai(1, v.interest);
    // With receipts 500000, interest 20000 and no difference given, 480000 is entered.
    dividends.SetSasihiki(1, v.difference.value_or(v.receipts - v.interest));
    dividends.SetGensenKabu(1, v.withheldStock);
    dividends.SetGensenHaitou(1, v.withheldDividend);
    // If "withheld" is missing, the total is the stock part plus the dividend part, and a part
    // left out counts as 0.
    dividends.SetGensenTotal(1, v.withheld.value_or(v.withheldStock + v.withheldDividend));
  }
}

}  // namespace

// A "third_table" that is not an object is left alone here. Only d.thirdTable decides whether the
// third table is used.
void ReadSeparateIncome(const json& doc, ComputeDescription& d) {
  SeparateIncomeInput& s = d.separate;
  if (doc.contains("third_table") && doc["third_table"].is_object()) s.lines = ReadLines(doc["third_table"]);
  s.separateLines = ReadSlots<SeparateLineInput>(doc, "separate_income", mSK_BunriSyotokuT::kSlots, ReadSeparateLine);
  s.provisions = ReadSlots<ProvisionInput>(doc, "special_provisions", mSK_BunriTekiyoT::kSlots, ReadProvision);
  if (doc.contains("retirement")) s.retirement = ReadRetirement(doc["retirement"]);
  if (doc.contains("separate_dividends")) s.dividends = ReadDividends(doc["separate_dividends"]);
  // This check runs after the sections are read, so a malformed section reports its own error
  // before "needs third_table".
  for (const char* section : {"separate_income", "special_provisions", "retirement", "separate_dividends"}) {
    if (doc.contains(section) && !d.thirdTable) throw InputError(section, "needs \"third_table\"");
  }
  // This needs d.income to be read already, or clashes with kinds 12 to 21 go unnoticed.
  RefuseKindConflicts(d);
}

void EnterSeparateIncome(const ComputeDescription& d) {
  // This runs even without the third table, so the schedules of an earlier entry are cleared in
  // every case.
  EnterSchedules(d.separate);
  if (!d.thirdTable) return;
  // A blank income line, so that kinds with no "income" line get an empty description and zero
  // amounts in the summary.
  static const IncomeInput kNone{};
  CSK_SyotokuT summary;
  CSK_SinkokusyoT form;
  // Every separately taxed kind's summary line is rewritten. Only a given kind writes its two form
  // lines here, and the loop below handles the rest.
  for (const T::KindLines& k : T::kKindLines) {
    const IncomeInput* given = d.IncomeOf(k.kind);
    const IncomeInput& line = given != nullptr ? *given : kNone;
    summary.SetSyumoku(k.kind, line.description);
    summary.SetSyunyu(k.kind, line.receipts);
    summary.SetKeihi(k.kind, line.expenses);
    summary.SetKakuSyotoku(k.kind, line.income);
    if (given == nullptr) continue;
    form.SetSinkokuBun(k.receipts, line.receipts);
    form.SetSinkokuBun(k.income, line.income);
  }
  // Each enterable line not owned by a given income kind gets its given amount or zero, so no
  // stale figure remains. A tax line that is not given is zeroed here and filled after the
  // computation.
  for (const EnterableLine& e : kEnterable) {
    const bool ofAKind = std::any_of(std::begin(T::kKindLines), std::end(T::kKindLines), [&](const T::KindLines& k) {
      return d.IncomeOf(k.kind) != nullptr && (k.receipts == e.line || k.income == e.line);
    });
    if (ofAKind) continue;
    const ThirdTableLineInput* given = GivenLine(d, e.line);
    form.SetSinkokuBun(e.line, given != nullptr ? given->amount : Currency());
  }
  // ExecuteProc is called on a fresh object only after all schedules and lines are in place.
  CSK_BunriSyotokuT().ExecuteProc();
}

// This must run after the computation, because it reads form B's total income and total
// deductions.
void EnterScreenThirdTableTaxes(const ComputeDescription& d) {
  if (!d.thirdTable) return;
  CSK_SinkokusyoT form;
  const mZei::ThirdTableTaxableParts parts = mZei::ThirdTableTaxablePartsOf(
      form.SinkokuB(layout::FormB::kTotalIncome), form.SinkokuB(layout::FormB::kTotalDeductions),
      mZei::CurrentThirdTableIncomes());
  const mZei::ScreenThirdTableTaxes taxes = mZei::ScreenThirdTableTaxesOf(parts);
  const std::pair<Long, Currency> computed[] = {{T::kShortTermTax, taxes.shortTerm},
                                                {T::kStockTax, taxes.stocks},
                                                {T::kFuturesTax, taxes.futures},
                                                {T::kForestTax, taxes.forest},
                                                {T::kRetirementTax, taxes.retirement}};
  for (const auto& [line, tax] : computed) {
    // A tax the description gives keeps the amount EnterSeparateIncome wrote, and every other tax
    // line takes the screen's figure.
    if (GivenLine(d, line) == nullptr) form.SetSinkokuBun(line, tax);
  }
}

// The figures are read back from the engine rather than the description, so they show what the
// computation used.
void ReportSeparateIncome(ReturnReport& report, const ComputeDescription& d) {
  if (!d.thirdTable) return;
  const CSK_BunriSyotokuT lines;
  ScheduleEntries items;
  // Only as many slots as the description gave are reported, even though the engine holds more.
  for (Long slot = 1; slot <= static_cast<Long>(d.separate.separateLines.size()); ++slot) {
    items.push_back({{"kind", std::int64_t{lines.Syurui(slot)}},
                     {"description", lines.Syumoku(slot)},
                     {"expenses", lines.Keihi(slot)},
                     {"difference", lines.Sasihiki(slot)},
                     {"special_deduction", lines.Tokubetsu(slot)}});
  }
  // Only slots 1 and 2 count, and a negative deduction counts as zero: 3000000 and -100000 give
  // 3000000.
  const Currency counted = Max(lines.Tokubetsu(1), 0) + Max(lines.Tokubetsu(2), 0);
  const CSK_SyotokuT summary;
  report.schedules.push_back({"separate_income",
                              {{"lines", std::move(items)},
                               {"special_deductions_counted", counted},
                               {"separate_total_before_carried_losses", summary.BunriGokeiKojyoMae()},
                               {"separate_total", summary.BunriGokeiSyotoku()}}});
  // The dividends schedule is reported only when the description gave one.
  if (!d.separate.dividends) return;
  const CSK_BunriHaitouT dividends;
  report.schedules.push_back({"separate_dividends",
                              {{"receipts", dividends.Syuunyuu(1)},
                               {"interest", dividends.Husai(1)},
                               {"difference", dividends.Sasihiki(1)},
                               {"withheld", dividends.GensenTotal(1)}}});
}

}  // namespace rudoru21::cli
