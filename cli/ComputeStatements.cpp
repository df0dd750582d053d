/*
 * Reads a white return's agriculture and real-estate income statements and the depreciation assets
 * behind them, checking each member strictly. Each asset is run through the engine's depreciation
 * calculator. The statements and their depreciation rows are then written to the work data file in
 * one transaction. The statements are read back through their statement classes to set the income
 * summary lines and the family-employee deduction row. ReadStatementsSection needs d.formB, d.blue
 * and d.income to be set and reads "statements" before "depreciation". EnterStatements runs before
 * the return is computed. ReportStatements reads the stored figures from the data file.
 */
#include "ComputeStatements.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/Schedule.h"
#include "frame/CSYS.h"
#include "income/CSK_SyotokuT.h"
#include "statements/CKS_FSyusiT.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/CKS_NSyusiT.h"
#include "statements/DepreciationTables2021.h"
#include "statements/GenkaRows.h"
#include "store/Transaction.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;
namespace Method = mKS_GenkaCalcT::Method;

// The return's year: a disposal date must fall in it, and an asset acquired in it takes its cost
// as its opening book value.
constexpr int kReturnYear = 2021;
// The earliest acquisition year that is accepted.
constexpr int kFirstAcquisitionYear = 1900;
constexpr std::size_t kMaxEmployees = 20;  // the rows the statement figures hold, less one
// The most assets "depreciation" may list.
constexpr std::size_t kMaxAssets = 999;
// The useful life is read as 1 to this many years.
constexpr Long kMaxUsefulLife = 100;
// The asset kind is read as 0 to this number.
constexpr Long kMaxKind = 99;
// A family employee's age is read as 0 to this number.
constexpr Long kMaxAge = 150;

// The two statements: their member name, the income kind they give and the
// statement the return reads.
struct StatementKind {
  // The member name in "statements" and the value of an asset's "statement".
  const char* member;
  // The name used in error messages.
  const char* name;
  // The income kind that an "income" line may not give beside this statement.
  Long incomeKind;
  // The statement's lines. Its cyohyoID identifies the statement on assets, rows and stored
  // records.
  const mKS_SyusiT::StatementLines& lines;
};
// Agriculture comes first, and every loop over the statements keeps this order.
const std::array<StatementKind, 2> kStatements{{
    {"agriculture", "agriculture", IncomeKind::kAgriculture, mKS_SyusiT::kAgriculture},
    {"real_estate", "real-estate", IncomeKind::kRealEstate, mKS_SyusiT::kRealEstate},
}};

// The agriculture ID selects agriculture, and any other ID selects real estate.
std::optional<StatementInput>& StatementOf(StatementsInput& s, const StatementKind& k) {
  return k.lines.cyohyoID == mKS_SyusiT::kAgriculture.cyohyoID ? s.agriculture : s.realEstate;
}
const std::optional<StatementInput>& StatementOf(const StatementsInput& s, const StatementKind& k) {
  return k.lines.cyohyoID == mKS_SyusiT::kAgriculture.cyohyoID ? s.agriculture : s.realEstate;
}

struct MethodName {
  const char* name;
  Long method;
};
// The names accepted in "method" and written back in the asset reports.
constexpr std::array<MethodName, 4> kMethods{{
    {"straight_line", Method::kStraightLine},
    {"declining_balance", Method::kDeclining},
    {"equal_shares", Method::kEqualShares},
    {"one_third", Method::kOneThird},
}};

// An unknown method gives an empty name.
const char* NameOfMethod(Long method) {
  for (const MethodName& m : kMethods) {
    if (m.method == method) return m.name;
  }
  return "";
}

// ---- Reading ----

mKS_SyusiT::FamilyEmployeeLine ReadEmployee(const json& v, const std::string& path) {
  // The name (1 to 60 characters) and the months (1 to 12) are required. The relationship and the
  // age are optional.
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"name", "relationship", "age", "months"});
  mKS_SyusiT::FamilyEmployeeLine e;
  if (!v.contains("name")) throw InputError(path + ".name", "is required");
  e.name = ReadShortText(v["name"], path + ".name", 60);
  if (e.name.empty()) throw InputError(path + ".name", "must not be empty");
  if (v.contains("relationship")) e.relationship = ReadShortText(v["relationship"], path + ".relationship", 40);
  if (v.contains("age")) e.age = static_cast<Long>(ReadWhole(v["age"], path + ".age", 0, kMaxAge, "an age"));
  if (!v.contains("months")) throw InputError(path + ".months", "is required");
  e.months = static_cast<Long>(ReadWhole(v["months"], path + ".months", 1, 12, "a number of months"));
  return e;
}

// The amounts must not be negative, and a missing one keeps its default. The family employees list
// may have at most kMaxEmployees entries.
StatementInput ReadStatement(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"revenue", "expenses", "family_employee_deduction", "family_employees"});
  StatementInput s;
  if (v.contains("revenue")) s.revenue = ReadAmount(v["revenue"], path + ".revenue", false);
  if (v.contains("expenses")) s.expenses = ReadAmount(v["expenses"], path + ".expenses", false);
  if (v.contains("family_employee_deduction")) {
    s.familyEmployeeDeduction = ReadAmount(v["family_employee_deduction"], path + ".family_employee_deduction", false);
  }
  if (v.contains("family_employees")) {
    const std::string at = path + ".family_employees";
    const json& list = RequireList(v["family_employees"], at);
    if (list.size() > kMaxEmployees) {
      throw InputError(at, "the statement lists at most " + std::to_string(kMaxEmployees) + " family employees");
    }
    for (std::size_t i = 0; i < list.size(); ++i) s.employees.push_back(ReadEmployee(list[i], at + "[" + std::to_string(i) + "]"));
  }
  return s;
}

// A rate of up to four decimals, above 0 and at most 1.
Currency ReadRate(const json& v, const std::string& path) {
  // A string such as "0.1" is refused; only a JSON number is accepted.
  if (!v.is_number()) throw InputError(path, "must be a rate such as 0.1, not " + TypeName(v));
  const double d = v.get<double>();
  // Non-finite, zero, negative and above-1 values become 0 and are refused below.
  const Currency rate = std::isfinite(d) && d > 0 && d <= 1 ? CCur(d) : Currency(0);
  // The value is converted to Currency and compared with the input. A rate with more decimals than
  // Currency keeps changes in the conversion and is refused, while 0.1 passes.
  if (rate <= Currency(0) || std::fabs(rate.ToDouble() - d) > 1e-12) {
    throw InputError(path, "must be a rate above 0 and at most 1, with at most four decimals (got " + v.dump() + ")");
  }
  return rate;
}

// A whole percentage from 0 to 100, held as Currency.
Currency ReadPercent(const json& v, const std::string& path) {
  return Currency(ReadWhole(v, path, 0, 100, "a percentage"));
}

// The name must match exactly, case included.
Long ReadMethod(const json& v, const std::string& path) {
  const std::string name = ReadText(v, path);
  for (const MethodName& m : kMethods) {
    if (name == m.name) return m.method;
  }
  throw InputError(path, "must be \"straight_line\", \"declining_balance\", \"equal_shares\" or \"one_third\" (got \"" +
                             name + "\")");
}

// The disposal date must fall in the return year and not before a.acquired, so the acquisition
// date must be read first. "how" defaults to "retired".
void ReadDisposal(const json& v, const std::string& path, AssetInput& a) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"date", "how"});
  if (!v.contains("date")) throw InputError(path + ".date", "is required");
  a.disposed = ReadDate(v["date"], path + ".date", kReturnYear, kReturnYear);
  if (a.disposed < a.acquired) throw InputError(path + ".date", "is before the asset was acquired");
  const std::string how = v.contains("how") ? ReadText(v["how"], path + ".how") : std::string("retired");
  if (how == "retired") {
    a.disposal = mKS_GenkaCalcT::kRetired;
  } else if (how == "sold") {
    a.disposal = mKS_GenkaCalcT::kSold;
  } else {
    throw InputError(path + ".how", "must be \"retired\" or \"sold\" (got \"" + how + "\")");
  }
}

// A blank record with only the acquisition date is passed to the engine, so the answer depends on
// that date alone.
bool LaterRules(const AssetInput& a) {
  mKS_GenkaCalcTBL r;
  r.GSyutokuDate = a.acquired;
  return mKS_GenkaCalcT::LaterRules(r);
}

bool StraightOrDeclining(const AssetInput& a) { return a.method == Method::kStraightLine || a.method == Method::kDeclining; }

// The rates of the method: given, or from the 2021 tables by useful life.
void TakeRates(const json& v, const std::string& path, AssetInput& a) {
  // Equal shares and one third take no rate, so a given "rate" is refused.
  if (!StraightOrDeclining(a)) {
    if (v.contains("rate")) {
      throw InputError(path + ".rate", std::string("method \"") + NameOfMethod(a.method) +
                                           "\" takes no rate (equal shares take 1 / useful life, one third a third a year)");
    }
    return;
  }
  // A given rate is read first, so it takes precedence over the tabled rate below.
  if (v.contains("rate")) a.rate = ReadRate(v["rate"], path + ".rate");
  // Assets under the earlier rules have no table, so the rate is required.
  if (!LaterRules(a)) {
    if (!v.contains("rate")) {
      throw InputError(path + ".rate", "is required for an asset acquired before April 2007: give the rate of the earlier "
                                       "rules (旧定額法 or 旧定率法) for its useful life");
    }
    return;
  }
  using namespace depreciation2021;
  // The declining-balance table also depends on the acquisition date, and the straight-line table
  // only on the useful life.
  const auto tabled = a.method == Method::kDeclining ? DecliningRates(a.usefulLife, a.acquired) : StraightLineRates(a.usefulLife);
  // For a useful life outside the tables, a declining-balance asset is always refused. A
  // straight-line asset passes if it gives a rate, and its revised rate and guarantee then keep
  // their defaults.
  if (!tabled) {
    if (a.method == Method::kDeclining || !v.contains("rate")) {
      throw InputError(path + ".useful_life", "the 2021 rate tables hold useful lives of " + std::to_string(kFirstTabledLife) +
                                                  " to " + std::to_string(kLastTabledLife) + " years (got " +
                                                  std::to_string(a.usefulLife) + ")" +
                                                  (a.method == Method::kDeclining ? "" : "; give \"rate\""));
    }
    return;
  }
  // A given rate stays, but the revised rate and the guarantee still come from the table.
  if (!v.contains("rate")) a.rate = tabled->rate;
  a.revisedRate = tabled->revisedRate;
  a.guarantee = tabled->guarantee;
}

// Residual value and limit: the asset's own under the earlier rules.
void TakeEarlierPercents(const json& v, const std::string& path, AssetInput& a) {
  // Only straight-line or declining-balance assets under the earlier rules have these percents; a
  // given percent on any other asset is refused.
  const bool earlier = StraightOrDeclining(a) && !LaterRules(a);
  for (const char* member : {"residual_percent", "limit_percent"}) {
    if (v.contains(member) && !earlier) {
      throw InputError(path + "." + member, "only an asset acquired before April 2007 under \"straight_line\" or "
                                            "\"declining_balance\" has a residual value and limit");
    }
  }
  if (!earlier) return;
  using namespace depreciation2021;
  // A missing residual percent takes the tables' earlier-rules default.
  a.residualPercent = v.contains("residual_percent") ? ReadPercent(v["residual_percent"], path + ".residual_percent")
                                                     : Currency(kEarlierResidualPercent);
  // For cattle and horses on the agriculture statement, a missing limit defaults to the residual
  // percent instead of the general limit.
  const bool cattle = a.statement == mKS_GenkaCalcT::kAgricultureStatement && a.kind == mKS_GenkaCalcT::kKindCattleAndHorses;
  a.limitPercent = v.contains("limit_percent") ? ReadPercent(v["limit_percent"], path + ".limit_percent")
                                               : (cattle ? a.residualPercent : Currency(kEarlierLimitPercent));
}

// The order of steps matters. The statement comes first and must already be in s, and the required
// members follow. TakeRates and TakeEarlierPercents rely on the method, the acquisition date, the
// useful life, the statement and the kind read before them. The disposal comes last because it is
// compared with the acquisition date.
AssetInput ReadAsset(const json& v, const std::string& path, const StatementsInput& s) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"statement", "name", "kind", "acquired", "cost", "opening_book_value", "useful_life",
                                "method", "rate", "residual_percent", "limit_percent", "revised_cost",
                                "business_percent", "additional", "disposed"});
  if (!v.contains("statement")) throw InputError(path + ".statement", "is required");
  AssetInput a;
  const std::string statement = ReadText(v["statement"], path + ".statement");
  const StatementKind* kind = nullptr;
  for (const StatementKind& k : kStatements) {
    // The member names differ, so at most one statement matches.
    if (statement == k.member) kind = &k;
  }
  if (kind == nullptr) throw InputError(path + ".statement", "must be \"agriculture\" or \"real_estate\" (got \"" + statement + "\")");
  if (!StatementOf(s, *kind)) {
    throw InputError(path + ".statement", std::string("the ") + kind->name + " statement is not in \"statements\"");
  }
  a.statement = kind->lines.cyohyoID;
  for (const char* required : {"name", "acquired", "cost", "method"}) {
    if (!v.contains(required)) throw InputError(path + "." + required, "is required");
  }
  a.name = ReadShortText(v["name"], path + ".name", 100);
  if (v.contains("kind")) a.kind = static_cast<Long>(ReadWhole(v["kind"], path + ".kind", 0, kMaxKind, "an asset kind"));
  a.acquired = ReadDate(v["acquired"], path + ".acquired", kFirstAcquisitionYear, kReturnYear);
  a.cost = ReadAmount(v["cost"], path + ".cost", false);
  // The cost cannot be negative, so this check refuses zero only.
  if (a.cost == Currency(0)) throw InputError(path + ".cost", "must be above 0");
  a.method = ReadMethod(v["method"], path + ".method");

  // An asset acquired on 2021-06-01 takes its cost as its opening book value. One acquired in 2019
  // must give its book value on 1 January 2021, and that value must not be above the cost.
  const bool boughtThisYear = a.acquired.Year() == kReturnYear;
  if (boughtThisYear) {
    if (v.contains("opening_book_value")) {
      throw InputError(path + ".opening_book_value", "is the cost for an asset acquired in 2021; leave it out");
    }
    a.openingBookValue = a.cost;
  } else {
    if (!v.contains("opening_book_value")) {
      throw InputError(path + ".opening_book_value", "is required for an asset acquired before 2021 (its book value on 1 January 2021)");
    }
    a.openingBookValue = ReadAmount(v["opening_book_value"], path + ".opening_book_value", false);
    if (a.openingBookValue > a.cost) throw InputError(path + ".opening_book_value", "is above the cost");
  }
  // With one third no useful life is read, and a.usefulLife keeps its default. TakeRates returns
  // before consulting any table.
  if (a.method != Method::kOneThird) {
    if (!v.contains("useful_life")) throw InputError(path + ".useful_life", "is required");
    a.usefulLife = static_cast<Long>(ReadWhole(v["useful_life"], path + ".useful_life", 1, kMaxUsefulLife, "a useful life in years"));
  } else if (v.contains("useful_life")) {
    throw InputError(path + ".useful_life", "method \"one_third\" spreads the cost over three years whatever the useful life");
  }
  TakeRates(v, path, a);
  TakeEarlierPercents(v, path, a);
  // A revised cost is accepted only for a declining-balance asset under the later rules, and it
  // must not be above the cost.
  if (v.contains("revised_cost")) {
    if (!(a.method == Method::kDeclining && LaterRules(a))) {
      throw InputError(path + ".revised_cost", "only a declining-balance asset acquired from April 2007 has a revised cost");
    }
    a.revisedCost = ReadAmount(v["revised_cost"], path + ".revised_cost", false);
    if (a.revisedCost > a.cost) throw InputError(path + ".revised_cost", "is above the cost");
  }
  if (v.contains("business_percent")) a.businessPercent = ReadPercent(v["business_percent"], path + ".business_percent");
  if (v.contains("additional")) a.additional = ReadAmount(v["additional"], path + ".additional", false);
  if (v.contains("disposed")) ReadDisposal(v["disposed"], path + ".disposed", a);
  return a;
}

// ---- Computing ----

// One asset through the engine's calculator, as the depreciation screen
// enters it; the notes are written quietly.
statements::GenkaTBLRow Calculate(const AssetInput& a) {
  // The record that Record() returns is reset first, so fields from the previous asset cannot
  // carry into this one.
  CKS_GenkaCalcT calculator;
  mKS_GenkaCalcTBL& record = mKS_GenkaCalcT::Record();
  record = mKS_GenkaCalcTBL{};
  calculator.SetCyohyoID(a.statement);
  calculator.SetGSisanCombo(a.kind);
  calculator.SetGSyutokuDate(a.acquired);
  calculator.SetNSyutokuG(a.cost);
  calculator.SetNKisyuZan(a.openingBookValue);
  calculator.SetNTaiyoYear(a.usefulLife);
  calculator.SetGHouhouComb(a.method);
  calculator.SetNSyokyakuR(a.rate);
  calculator.SetNGendoP(a.residualPercent);
  calculator.SetNZanzonP(a.limitPercent);
  calculator.SetGJyokyakuComb(a.disposal);
  calculator.SetimdGenka1(a.disposed);
  calculator.SetNWarimasi(a.additional);
  calculator.SetNKasituke(a.businessPercent);
  // The declining balance's revision figures have no property: the screen
  // keeps them with the row.
  record.KaiteiSyutokuG = a.revisedCost;
  record.KaiteiRate = a.revisedRate;
  // The tabled guarantee is divided by kGuaranteeDenominator to give the ratio kept on the record.
  record.HosyoRate = static_cast<double>(a.guarantee) / depreciation2021::kGuaranteeDenominator;
  record.HosyoGaku = depreciation2021::GuaranteeAmount(a.cost, a.guarantee);
  // GenkaCalc runs only after every setter and the revision fields are in place.
  calculator.GenkaCalc(Variant(false));
  statements::GenkaTBLRow row;
  row.Name1 = a.name;
  row.asset = record;
  return row;
}

// The income is revenue less expenses, depreciation and the family-employee deduction. For
// example, 3000000 - 1200000 - 300000 - 500000 gives 1000000, and the result may be negative.
mKS_SyusiT::StatementEntry EntryOf(const StatementInput& s, Currency depreciation) {
  mKS_SyusiT::StatementEntry e;
  e.revenue = s.revenue;
  e.familyEmployeeDeduction = s.familyEmployeeDeduction;
  e.income = s.revenue - s.expenses - depreciation - s.familyEmployeeDeduction;
  e.employees = s.employees;
  return e;
}

// The statement class the return reads a statement through.
std::unique_ptr<mKS_SyusiT::Statement> Reader(const StatementKind& k) {
  // The agriculture ID selects CKS_NSyusiT, and any other ID selects CKS_FSyusiT.
  if (k.lines.cyohyoID == mKS_SyusiT::kAgriculture.cyohyoID) return std::make_unique<CKS_NSyusiT>();
  return std::make_unique<CKS_FSyusiT>();
}

// Reads a statement's figures through its class, from the work data file
// (iMasterDB false) or the data file.
std::unique_ptr<mKS_SyusiT::Statement> ReadFigures(const StatementKind& k, bool dataFile) {
  // A failure to open or read the store raises runtime_error, not InputError, because it is not a
  // fault in the description.
  auto reader = Reader(k);
  if (reader->Initial(dataFile) != 0) throw std::runtime_error(std::string("the ") + k.name + " statement cannot be opened");
  if (reader->Create() < 0) throw std::runtime_error(std::string("the ") + k.name + " statement cannot be read");
  return reader;
}

// Sums NKeihi over the rows of the given statement only.
Currency DepreciationOf(const std::vector<statements::GenkaTBLRow>& rows, Long cyohyoID) {
  Currency sum;
  for (const statements::GenkaTBLRow& row : rows) {
    if (row.asset.CyohyoID == cyohyoID) sum += row.asset.NKeihi;
  }
  return sum;
}

// A zero date gives an empty text.
std::string DateText(Date d) { return d.IsZero() ? std::string() : d.Format("yyyy-mm-dd"); }

// n is 1-based, giving "depreciation_1" and so on. The two name parts are joined, and the revision
// flag is reported as 0 or 1.
ScheduleReport AssetReport(std::size_t n, const statements::GenkaTBLRow& row) {
  const mKS_GenkaCalcTBL& r = row.asset;
  const char* statement = r.CyohyoID == mKS_SyusiT::kAgriculture.cyohyoID ? "agriculture" : "real_estate";
  return {"depreciation_" + std::to_string(n),
          {{"name", row.Name1 + row.Name2},
           {"statement", std::string(statement)},
           {"method", std::string(NameOfMethod(r.GHouhouComb))},
           {"acquired", DateText(r.GSyutokuDate)},
           {"cost", r.NSyutokuG},
           {"opening_book_value", r.NKisyuZan},
           {"useful_life", std::int64_t{r.NTaiyoYear}},
           {"rate", r.NSyokyakuR},
           {"months", std::int64_t{r.GKikanNum}},
           {"residual_value", r.NZanGendoG},
           {"limit", r.NGendoG},
           {"base", r.NKisoG},
           {"ordinary", r.NTouki},
           {"additional", r.NWarimasi},
           {"total", r.NSyoTotal},
           {"business_percent", r.NKasituke},
           {"expenses", r.NKeihi},
           {"closing_book_value", r.NMisyoukyaku},
           {"disposed", DateText(r.imdGenka1)},
           {"revised", std::int64_t{r.KaiteiFlag ? 1 : 0}},
           {"revised_rate", r.KaiteiRate},
           {"revised_cost", r.KaiteiSyutokuG},
           {"guarantee_amount", r.HosyoGaku},
           {"note_upper", r.GTekiyou1},
           {"note_lower", r.GTekiyou2}}};
}

}  // namespace

// "statements" requires form B and a white return. An "income" line may not give the same kind as
// a present statement.
void ReadStatementsSection(const json& doc, ComputeDescription& d) {
  StatementsInput& s = d.statements;
  if (doc.contains("statements")) {
    const std::string path = "statements";
    const json& v = RequireObject(doc[path], path);
    if (!d.formB) throw InputError(path, "needs form \"B\" (the agriculture and real-estate incomes are lines of form B)");
    if (d.blue) {
      throw InputError(path, "takes the statements of a white return (収支内訳書); give a blue return's incomes in \"income\"");
    }
    // Only "agriculture" and "real_estate" are accepted, and either may be left out.
    RequireKnownMembers(v, path, {"agriculture", "real_estate"});
    for (const StatementKind& k : kStatements) {
      if (v.contains(k.member)) StatementOf(s, k) = ReadStatement(v[k.member], path + "." + k.member);
    }
    // Every income line is checked against both statements, but only a present statement causes a
    // refusal.
    for (std::size_t i = 0; i < d.income.size(); ++i) {
      for (const StatementKind& k : kStatements) {
        if (d.income[i].kind == k.incomeKind && StatementOf(s, k)) {
          throw InputError("income[" + std::to_string(i) + "].kind",
                           "kind " + std::to_string(k.incomeKind) + " (" + k.name + ") comes from \"statements\"." +
                               k.member + "; give one or the other");
        }
      }
    }
    if (s.Any()) {
      RefuseRowBesideSection(d, layout::RowId::kFamilyEmployeeSalary, "family-employee salaries and deductions",
                             "\"statements\"");
    }
  }
  // This is read after "statements" because each asset must name a statement already present.
  // "depreciation" without "statements" therefore has its first asset refused.
  if (doc.contains("depreciation")) {
    const std::string path = "depreciation";
    const json& list = RequireList(doc[path], path);
    if (list.size() > kMaxAssets) throw InputError(path, "takes at most " + std::to_string(kMaxAssets) + " assets");
    for (std::size_t i = 0; i < list.size(); ++i) {
      s.assets.push_back(ReadAsset(list[i], path + "[" + std::to_string(i) + "]", s));
    }
  }
}

void EnterStatements(const ComputeDescription& d) {
  const StatementsInput& s = d.statements;
  std::vector<statements::GenkaTBLRow> rows;
  // ShokyakuID numbers the assets from 1 in description order, across both statements.
  for (const AssetInput& asset : s.assets) {
    rows.push_back(Calculate(asset));
    rows.back().ShokyakuID = static_cast<Long>(rows.size());
  }
  const Long decID = schedule::CurrentDecID();
  const auto work = mDeclarationT::WorkDataFile();
  {
    store::Transaction tx(*work);
    for (const StatementKind& k : kStatements) {
      const std::optional<StatementInput>& statement = StatementOf(s, k);
      // An absent statement is removed, so one stored by an earlier entry does not remain.
      if (!statement) {
        mKS_SyusiT::RemoveStatement(*work, decID, k.lines);
        continue;
      }
      std::vector<statements::GenkaTBLRow> own;
      for (const statements::GenkaTBLRow& row : rows) {
        if (row.asset.CyohyoID == k.lines.cyohyoID) own.push_back(row);
      }
      // This statement's depreciation rows replace whatever was stored for it.
      statements::ReplaceGenkaRows(*work, decID, k.lines.cyohyoID, own);
      // The stored income uses the depreciation of this statement's own assets.
      mKS_SyusiT::WriteStatement(*work, decID, k.lines, EntryOf(*statement, DepreciationOf(rows, k.lines.cyohyoID)),
                                 CSYS().ReportYear());
    }
    // Both statements are committed together, after every write has succeeded.
    tx.Commit();
  }
  // The return reads the statements as the income screen does.
  if (!d.formB) return;
  CSK_SyotokuT summary;
  Currency deductions;
  for (const StatementKind& k : kStatements) {
    if (!StatementOf(s, k)) continue;
    // The figures are read from the work data file that was just written.
    const auto figures = ReadFigures(k, false);
    const Long line = SummaryLineOfKind(k.incomeKind, true);
    summary.SetSyunyu(line, figures->Syunyu());
    summary.SetKakuSyotoku(line, figures->Syotoku());
    // The family-employee deductions of both statements are added together for row 502.
    deductions += figures->SenjyuKojyo();
  }
  // Row 502 is the statements' on a white return that has them; otherwise it
  // is the family-employee schedule's (entered before).
  const Long familyEmployeeLine = layout::PlaceOfRowId(layout::RowId::kFamilyEmployeeSalary, true)->line;
  // A row that the description gives itself is left as entered.
  if (s.Any() && d.EntryForRow(familyEmployeeLine) == nullptr) {
    CSK_SinkokusyoT().SetSinkoku(layout::RowId::kFamilyEmployeeSalary, deductions);
  }
}

// The depreciation rows are loaded once from the data file. The expenses come from the
// description, and the other statement figures come from the stored statement.
void ReportStatements(ReturnReport& report, const ComputeDescription& d) {
  if (!d.statements.Any()) return;
  const std::vector<statements::GenkaTBLRow> rows =
      statements::LoadGenkaRows(*schedule::DataFile(), schedule::CurrentDecID());
  for (const StatementKind& k : kStatements) {
    const std::optional<StatementInput>& statement = StatementOf(d.statements, k);
    if (!statement) continue;
    const auto figures = ReadFigures(k, true);
    report.schedules.push_back({std::string("statement_") + k.member,
                                {{"revenue", figures->Syunyu()},
                                 {"expenses", statement->expenses},
                                 {"depreciation", DepreciationOf(rows, k.lines.cyohyoID)},
                                 {"family_employee_deduction", figures->SenjyuKojyo()},
                                 {"income", figures->Syotoku()},
                                 {"family_employees", std::int64_t{figures->SenjyuRow()}},
                                 {"family_employee_months", std::int64_t{figures->SenjyuMonth()}}}});
  }
  // The assets are reported in the order the rows are loaded, numbered across both statements.
  for (std::size_t i = 0; i < rows.size(); ++i) report.schedules.push_back(AssetReport(i + 1, rows[i]));
}

}  // namespace rudoru21::cli
