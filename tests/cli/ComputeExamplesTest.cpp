// The examples of examples/ computed by the command, against the figures
// worked out by hand under the 2021 rules (examples/README.md shows the
// working).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/Variant.h"
#include "frame/CSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

struct Totals {
  std::int64_t totalIncome, deductions, taxableIncome, tax, reconstructionTax, taxAndReconstruction, withholding, toPay,
      refund;
};

struct ExampleCase {
  const char* file;
  const char* form;
  Totals totals;
  std::map<int, std::int64_t> rows;  // line of the return's form -> amount
  std::vector<int> handRows;         // lines entered by hand
};

const ExampleCase kExamples[] = {
    {"salaried.json",
     "A",
     {3960000, 1320000, 2640000, 166500, 3496, 169996, 180300, 0, 10304},
     {{1, 5500000}, {7, 3960000}, {14, 3960000}, {15, 800000}, {17, 40000}, {23, 480000}, {24, 1320000},
      {28, 1320000}, {29, 2640000}, {30, 166500}, {35, 166500}, {37, 166500}, {38, 3496}, {39, 169996},
      {41, 180300}, {42, 0}, {43, 10304}, {44, 3960000}},
     {15, 17}},
    {"insurance_donations.json",
     "A",
     {4360000, 1771000, 2589000, 161400, 3179, 154579, 183700, 0, 29121},
     {{1, 6000000}, {7, 4360000}, {14, 4360000}, {15, 857000}, {16, 240000}, {17, 105000}, {18, 41000},
      {23, 480000}, {24, 1723000}, {27, 48000}, {28, 1771000}, {29, 2589000}, {30, 161400}, {33, 10000},
      {35, 151400}, {37, 151400}, {38, 3179}, {39, 154579}, {41, 183700}, {42, 0}, {43, 29121}, {44, 4360000}},
     {41}},
    {"pensioner.json",
     "A",
     {1550000, 660000, 890000, 44500, 934, 45434, 30630, 14800, 0},
     {{2, 2400000}, {4, 300000}, {8, 1300000}, {10, 250000}, {11, 1550000}, {14, 1550000}, {15, 180000},
      {23, 480000}, {28, 660000}, {29, 890000}, {30, 44500}, {38, 934}, {39, 45434}, {41, 30630}, {42, 14800},
      {43, 0}, {44, 250000}, {46, 30630}},
     {15}},
    {"business.json",
     "B",
     {1960000, 1080000, 880000, 44000, 924, 44924, 85700, 0, 40776},
     {{1, 3000000}, {6, 4000000}, {13, -800000}, {18, 2760000}, {24, 1960000}, {25, 600000}, {33, 480000},
      {38, 1080000}, {39, 880000}, {40, 44000}, {46, 44000}, {48, 44000}, {49, 924}, {50, 44924}, {52, 85700},
      {53, -40776}, {55, 0}, {56, 40776}},
     {25, 52}},
    {"dividends.json",
     "B",
     {6310000, 1330000, 4980000, 568500, 9418, 457918, 393580, 34300, 0},
     {{5, 1200000}, {6, 6000000}, {12, 1500000}, {17, 1200000}, {18, 4360000}, {23, 750000}, {24, 6310000},
      {25, 850000}, {33, 480000}, {38, 1330000}, {39, 4980000}, {40, 568500}, {41, 120000}, {46, 448500},
      {48, 448500}, {49, 9418}, {50, 457918}, {52, 393580}, {53, 64300}, {54, 30000}, {55, 34300}, {56, 0}},
     {25, 52, 54}},
    {"loss.json",
     "B",
     {-1000000, 480000, 0, 0, 0, 0, 25600, 0, 25600},
     {{1, 6000000}, {6, 1550000}, {13, -2000000}, {18, 1000000}, {24, -1000000}, {33, 480000}, {38, 480000},
      {39, 0}, {40, 0}, {50, 0}, {52, 25600}, {53, -25600}, {55, 0}, {56, 25600}, {63, 0}},
     {52}},
    {"carried_loss.json",
     "B",
     {2000000, 930000, 1070000, 53500, 1123, 54623, 0, 54600, 0},
     {{1, 12000000}, {13, 3000000}, {24, 2000000}, {25, 450000}, {33, 480000}, {38, 930000}, {39, 1070000},
      {40, 53500}, {49, 1123}, {50, 54623}, {53, 54600}, {55, 54600}, {63, 1000000}},
     {25}},
    {"deductions.json",
     "A",
     {2760000, 1994000, 766000, 38300, 804, 39104, 80000, 0, 40896},
     {{1, 4000000}, {7, 2760000}, {14, 2760000}, {15, 600000}, {19, 350000}, {20, 270000}, {23, 480000},
      {24, 1700000}, {25, 224000}, {26, 70000}, {28, 1994000}, {29, 766000}, {30, 38300}, {38, 804}, {39, 39104},
      {41, 80000}, {42, 0}, {43, 40896}},
     {15, 41}},
    {"family.json",
     "A",
     {7000000, 3350000, 3650000, 302500, 6352, 308852, 320000, 0, 11148},
     {{1, 9000000}, {7, 7000000}, {14, 7000000}, {15, 1300000}, {21, 360000}, {22, 1210000}, {23, 480000},
      {24, 3350000}, {28, 3350000}, {29, 3650000}, {30, 302500}, {35, 302500}, {37, 302500}, {38, 6352},
      {39, 308852}, {41, 320000}, {42, 0}, {43, 11148}, {44, 7000000}},
     {15, 41}},
    {"housing_new.json",
     "A",
     {5200000, 1480000, 3720000, 316500, 1396, 67896, 323100, 0, 255204},
     {{1, 7000000}, {7, 5200000}, {14, 5200000}, {15, 1000000}, {23, 480000}, {28, 1480000}, {29, 3720000},
      {30, 316500}, {32, 250000}, {34, 0}, {35, 66500}, {37, 66500}, {38, 1396}, {39, 67896}, {41, 323100},
      {42, 0}, {43, 255204}},
     {15, 41}},
    {"housing_limit.json",
     "A",
     {5200000, 1480000, 3720000, 316500, 0, 0, 323100, 0, 323100},
     {{7, 5200000}, {29, 3720000}, {30, 316500}, {32, 400000}, {35, 0}, {37, 0}, {38, 0}, {39, 0}, {42, 0},
      {43, 323100}},
     {15, 41}},
    {"housing_joint.json",
     "A",
     {3960000, 1280000, 2680000, 170500, 10, 510, 174000, 0, 173490},
     {{7, 3960000}, {28, 1280000}, {29, 2680000}, {30, 170500}, {32, 170000}, {35, 500}, {37, 500}, {38, 10},
      {39, 510}, {43, 173490}},
     {15, 41}},
    {"seismic_retrofit.json",
     "A",
     {5200000, 1480000, 3720000, 316500, 2866, 139366, 323100, 0, 183734},
     {{1, 7000000}, {7, 5200000}, {14, 5200000}, {15, 1000000}, {23, 480000}, {28, 1480000}, {29, 3720000},
      {30, 316500}, {34, 180000}, {35, 136500}, {37, 136500}, {38, 2866}, {39, 139366}, {41, 323100}, {42, 0},
      {43, 183734}},
     {15, 41}},
    {"specified_renovation.json",
     "A",
     {5200000, 1480000, 3720000, 316500, 976, 47476, 323100, 0, 275624},
     {{7, 5200000}, {29, 3720000}, {30, 316500}, {34, 270000}, {35, 46500}, {37, 46500}, {38, 976}, {39, 47476},
      {43, 275624}},
     {15, 41}},
    {"certified_housing.json",
     "A",
     {3960000, 1280000, 2680000, 170500, 0, 0, 174000, 0, 174000},
     {{7, 3960000}, {28, 1280000}, {29, 2680000}, {30, 170500}, {34, 170500}, {35, 0}, {37, 0}, {38, 0}, {39, 0},
      {43, 174000}},
     {15, 41}},
    {"farm.json",
     "B",
     {2393348, 880000, 1513000, 75650, 1588, 77238, 0, 77200, 0},
     {{2, 6500000}, {3, 1800000}, {14, 1730700}, {15, 662648}, {24, 2393348}, {25, 400000}, {33, 480000},
      {38, 880000}, {39, 1513000}, {40, 75650}, {46, 75650}, {48, 75650}, {49, 1588}, {50, 77238}, {53, 77200},
      {55, 77200}, {59, 860000}},
     {25}},
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.file; }

class ComputeExamplesTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ComputeExamplesTest, PrintsTheFiguresWorkedOutByHand) {
  const ExampleCase& c = GetParam();
  TestInstallation inst;
  const CliResult r = RunCli({"compute", ExamplePath(c.file), "--root", inst.Root(), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["form"], c.form);
  EXPECT_GT(doc["declaration_id"].get<int>(), 0);
  EXPECT_TRUE(doc["third_table"].empty());

  const json& t = doc["totals"];
  EXPECT_EQ(t["total_income"], c.totals.totalIncome);
  EXPECT_EQ(t["deductions"], c.totals.deductions);
  EXPECT_EQ(t["taxable_income"], c.totals.taxableIncome);
  EXPECT_EQ(t["tax"], c.totals.tax);
  EXPECT_EQ(t["reconstruction_tax"], c.totals.reconstructionTax);
  EXPECT_EQ(t["tax_and_reconstruction"], c.totals.taxAndReconstruction);
  EXPECT_EQ(t["withholding"], c.totals.withholding);
  EXPECT_EQ(t["to_pay"], c.totals.toPay);
  EXPECT_EQ(t["refund"], c.totals.refund);

  const json& rows = doc["rows"];
  ASSERT_EQ(rows.size(), std::string(c.form) == "A" ? 49u : 67u);
  for (const auto& [row, amount] : c.rows) {
    EXPECT_EQ(rows[row - 1]["row"], row);
    EXPECT_EQ(rows[row - 1]["amount"], amount) << "line " << row << " " << rows[row - 1]["label"].get<std::string>();
  }
  for (const json& line : rows) {
    const int row = line["row"];
    const bool hand = std::find(c.handRows.begin(), c.handRows.end(), row) != c.handRows.end();
    EXPECT_EQ(line["hand"], hand) << "line " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ComputeExamplesTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// The totals of the examples that kExamples leaves to tests of their own,
// worked out by hand in examples/README.md.
const std::map<std::string, Totals> kOtherTotals = {
    {"business_amended.json", {2280000, 1080000, 1200000, 60000, 1260, 61260, 85700, 0, 24440}},
    {"separate.json", {600000, 880000, 20720000, 3338500, 70108, 3408608, 0, 3408600, 0}},
};

json TotalsJson(const Totals& t) {
  return {{"total_income", t.totalIncome},
          {"deductions", t.deductions},
          {"taxable_income", t.taxableIncome},
          {"tax", t.tax},
          {"reconstruction_tax", t.reconstructionTax},
          {"tax_and_reconstruction", t.taxAndReconstruction},
          {"withholding", t.withholding},
          {"to_pay", t.toPay},
          {"refund", t.refund}};
}

// The totals of each example's run alone (the hand-worked figures that the
// tests above hold each lone run to), by file name.
std::map<std::string, json> TotalsAlone() {
  std::map<std::string, json> alone;
  for (const ExampleCase& c : kExamples) alone[c.file] = TotalsJson(c.totals);
  for (const auto& [file, totals] : kOtherTotals) alone[file] = TotalsJson(totals);
  return alone;
}

// The examples in an order, each after the example it needs.
std::vector<std::string> InOrder(std::vector<std::string> names, const std::string& order) {
  if (order == "Reversed") std::reverse(names.begin(), names.end());
  if (order == "Shuffled") std::shuffle(names.begin(), names.end(), std::mt19937(2021));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string before = ExampleRunBefore(names[i]);
    const auto at = std::find(names.begin(), names.end(), before);
    if (before.empty() || at < names.begin() + static_cast<std::ptrdiff_t>(i)) continue;
    const std::string name = names[i];
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    names.insert(std::find(names.begin(), names.end(), before) + 1, name);
    i = 0;
  }
  return names;
}

class ExamplesFolderTest : public ::testing::TestWithParam<std::string> {};

// Each example is a taxpayer of its own: the whole folder, run into one
// installation in any order, gives each return the figures of its run
// alone, and nothing of one description (a disability, a name) reaches
// another return.
TEST_P(ExamplesFolderTest, EachReturnIsTheSameAsWhenItRunsAlone) {
  const std::vector<std::string> names = InOrder(ExampleNames(), GetParam());
  const std::map<std::string, json> alone = TotalsAlone();
  ASSERT_EQ(alone.size(), names.size()) << "an example without hand-worked totals";
  TestInstallation inst;
  std::vector<std::string> args = {"compute"};
  for (const std::string& name : names) args.push_back(ExamplePath(name));
  args.insert(args.end(), {"--root", inst.Root(), "--json"});
  const CliResult r = RunCli(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::size_t computed = 0;
  for (std::string line; std::getline(lines, line); ++computed) {
    const json result = json::parse(line);
    const std::string name = std::filesystem::path(result["source"].get<std::string>()).filename().string();
    EXPECT_EQ(result["totals"], alone.at(name)) << name;
  }
  EXPECT_EQ(computed, names.size()) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Orders, ExamplesFolderTest, ::testing::Values("NameOrder", "Reversed", "Shuffled"));

json RunJson(const std::vector<std::string>& args) {
  const CliResult r = RunCli(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json::object();
}

TEST(ComputeLossExamplesTest, TheFourthTableCarriesTheNetLossOfTheYear) {
  TestInstallation inst;
  const json loss = RunJson({"compute", ExamplePath("loss.json"), "--root", inst.Root(), "--json"});
  const json& f = loss["schedules"]["fourth_table"];
  EXPECT_EQ(f["income_after_offset"], -1000000);
  EXPECT_EQ(f["loss_of_the_year_carried_forward"], 1000000);
  EXPECT_EQ(f["carried_to_2022"], 1000000);
  EXPECT_FALSE(f.contains("2020_blue"));
  EXPECT_FALSE(loss["schedules"].contains("amendment"));
}

TEST(ComputeLossExamplesTest, TheFourthTableDeductsTheLossCarriedFrom2020) {
  TestInstallation inst;
  const json carried = RunJson({"compute", ExamplePath("carried_loss.json"), "--root", inst.Root(), "--json"});
  const json expected = json::parse(R"({"income_after_offset": 3000000, "2020_blue": 1000000,
      "2020_blue_deducted": 1000000, "2020_blue_carried_forward": 0, "carried_loss_deducted": 1000000,
      "income_after_carried_losses": 2000000, "loss_of_the_year_carried_forward": 0, "carried_to_2022": 0})");
  EXPECT_EQ(carried["schedules"]["fourth_table"], expected);
}

// Runs `statements` on the installation's data file in this process, between
// runs of the command.
void OnTheDataFile(const std::vector<std::pair<std::string, std::vector<Variant>>>& statements) {
  CSYS sys;
  ASSERT_EQ(sys.Initial(), 0);
  ASSERT_EQ(CDB().Initial(&sys).ToLong(), 0);
  ASSERT_EQ(CDB().DBOpen(), 0);
  for (const auto& [sql, params] : statements) CDB().MyDataBase()->Execute(sql, params);
  CDB().DBClose();
}

// The amended return of business.json: the return as filed is the
// amendment's copy.
TEST(ComputeAmendedExampleTest, ShowsTheIncreaseOverTheReturnAsFiled) {
  TestInstallation inst;
  RunJson({"compute", ExamplePath("business.json"), "--root", inst.Root(), "--json"});
  const json amended = RunJson({"compute", ExamplePath("business_amended.json"), "--root", inst.Root(), "--json"});
  EXPECT_EQ(amended["totals"]["refund"], 24440);
  const json expected = json::parse(R"({"number": 1, "started_now": 1,
      "previous_declared_tax": -40776, "previous_to_pay": 0, "previous_refund": 40776,
      "declared_tax": -24440, "to_pay": 0, "refund": 24440,
      "declared_tax_increase": 16336, "third_period_increase": 16300})");
  EXPECT_EQ(amended["schedules"]["amendment"], expected);
}

// A run without "amend" on a taxpayer in amended-return mode changes the
// latest amendment: its figures come from the data file.
TEST(ComputeAmendedExampleTest, ALaterRunFollowsTheStoredLatestAmendment) {
  TestInstallation inst;
  const json filed = RunJson({"compute", ExamplePath("business.json"), "--root", inst.Root(), "--json"});
  const Variant id(static_cast<Long>(filed["declaration_id"].get<int>()));
  const std::string row = "INSERT INTO SK_SyuseiSinkokuTBL (DecID, SyuseiNo, GyoNumber, Kingaku) VALUES (?, 1, ?, ?)";
  OnTheDataFile({
      {"UPDATE KumiaiTbl SET SyuseiMode=258 WHERE KumiaiID=(SELECT KumiaiID FROM DeclarationTbl WHERE DeclarationID=?)",
       {id}},
      {"UPDATE SK_SyuseiSinkokuNoTBL SET CreateDate='2022-03-01 00:00:00' WHERE DecID=? AND SyuseiNo=1", {id}},
      {row, {id, Variant(Long{48}), Variant(Currency(-40776))}},
      {row, {id, Variant(Long{51}), Variant(Currency(40776))}},
  });
  json later = json::parse(FileBytes(ExamplePath("business_amended.json")));
  later.erase("amend");
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, later.dump());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json a = json::parse(r.out)["schedules"]["amendment"];
  EXPECT_EQ(a["number"], 1);
  EXPECT_EQ(a["started_now"], 0);
  EXPECT_EQ(a["previous_refund"], 40776);
  EXPECT_EQ(a["declared_tax_increase"], 16336);
  EXPECT_EQ(a["third_period_increase"], 16300);
}

TEST(ComputeAmendedExampleTest, ALossReturnIsAmendedFromItsStoredFourthTable) {
  TestInstallation inst;
  RunJson({"compute", ExamplePath("carried_loss.json"), "--root", inst.Root(), "--json"});
  json amend = json::parse(FileBytes(ExamplePath("carried_loss.json")));
  amend["amend"] = true;
  amend["income"][0]["income"] = 3500000;
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, amend.dump());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json doc = json::parse(r.out);
  // 3,500,000 − 1,000,000 carried − 930,000 deductions = 1,570,000: tax
  // 78,500 + 1,648, declared 80,100 against 54,600 as filed.
  const json& a = doc["schedules"]["amendment"];
  EXPECT_EQ(a["previous_declared_tax"], 54600);
  EXPECT_EQ(a["declared_tax"], 80100);
  EXPECT_EQ(a["declared_tax_increase"], 25500);
  EXPECT_EQ(a["third_period_increase"], 25500);
  EXPECT_EQ(doc["schedules"]["fourth_table"]["carried_loss_deducted"], 1000000);
}

TEST(ComputeAmendedExampleTest, AFourthAmendmentIsRefusedAndWritesNothing) {
  TestInstallation inst;
  const json filed = RunJson({"compute", ExamplePath("business.json"), "--root", inst.Root(), "--json"});
  const Variant id(static_cast<Long>(filed["declaration_id"].get<int>()));
  // Every slot of the return (stored with it, free) taken.
  OnTheDataFile({{"UPDATE SK_SyuseiSinkokuNoTBL SET CreateDate='2022-03-01 00:00:00' WHERE DecID=?", {id}}});
  const std::string before = FileBytes(inst.DataFile());
  const CliResult r = RunCli({"compute", ExamplePath("business_amended.json"), "--root", inst.Root()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("3 amendments already"), std::string::npos) << r.err;
  EXPECT_EQ(FileBytes(inst.DataFile()), before);
}

TEST(ComputeFarmExampleTest, EachAssetAndStatementAgreesWithTheHandComputation) {
  TestInstallation inst;
  const json doc = RunJson({"compute", ExamplePath("farm.json"), "--root", inst.Root(), "--json"});
  const json& s = doc["schedules"];
  struct Asset {
    const char* schedule;
    int months;
    std::int64_t residual, base, ordinary, expenses, closing;
  };
  const Asset assets[] = {
      {"depreciation_1", 9, 0, 3000000, 643500, 643500, 2356500},     // 3,000,000 x 0.286 x 9 / 12
      {"depreciation_2", 12, 0, 2400000, 160800, 160800, 1341400},    // 2,400,000 x 0.067
      {"depreciation_3", 12, 100000, 900000, 5000, 5000, 50000},      // down to the limit of 50,000
      {"depreciation_4", 4, 0, 12000000, 184000, 184000, 11816000},   // 12,000,000 x 0.046 x 4 / 12
      {"depreciation_5", 12, 0, 200268, 66689, 53352, 133579},        // 200,268 x 0.333; 80 % rounded up
  };
  for (const Asset& a : assets) {
    const json& row = s[a.schedule];
    EXPECT_EQ(row["months"], a.months) << a.schedule;
    EXPECT_EQ(row["residual_value"], a.residual) << a.schedule;
    EXPECT_EQ(row["base"], a.base) << a.schedule;
    EXPECT_EQ(row["ordinary"], a.ordinary) << a.schedule;
    EXPECT_EQ(row["expenses"], a.expenses) << a.schedule;
    EXPECT_EQ(row["closing_book_value"], a.closing) << a.schedule;
  }
  EXPECT_EQ(s["depreciation_1"]["guarantee_amount"], 260400);  // 3,000,000 x 0.08680
  EXPECT_EQ(s["depreciation_3"]["limit"], 50000);
  EXPECT_EQ(s["statement_agriculture"]["depreciation"], 809300);
  EXPECT_EQ(s["statement_agriculture"]["income"], 1730700);
  EXPECT_EQ(s["statement_agriculture"]["family_employees"], 1);
  EXPECT_EQ(s["statement_real_estate"]["depreciation"], 237352);
  EXPECT_EQ(s["statement_real_estate"]["income"], 662648);
}

}  // namespace
}  // namespace rudoru21::test

namespace rudoru21::test {
namespace {

TEST(ComputeSeparateExampleTest, TheThirdTableAndTheFamilyEmployeeAgreeWithTheHandComputation) {
  TestInstallation inst;
  const json doc = RunJson({"compute", ExamplePath("separate.json"), "--root", inst.Root(), "--json"});
  ASSERT_FALSE(doc.empty());
  const json& t = doc["totals"];
  EXPECT_EQ(t["total_income"], 600000);
  EXPECT_EQ(t["deductions"], 880000);
  EXPECT_EQ(t["taxable_income"], 20720000);
  EXPECT_EQ(t["tax"], 3338500);
  EXPECT_EQ(t["reconstruction_tax"], 70108);
  EXPECT_EQ(t["tax_and_reconstruction"], 3408608);
  EXPECT_EQ(t["to_pay"], 3408600);
  const std::map<int, std::int64_t> rows = {
      {1, 9000000},  {13, 600000},  {24, 600000},  {25, 400000},  {33, 480000},  {38, 880000},  {39, 0},
      {40, 3338500}, {46, 3338500}, {48, 3338500}, {49, 70108},   {50, 3408608}, {53, 3408600}, {55, 3408600},
      {59, 1200000}};
  for (const auto& [row, amount] : rows) EXPECT_EQ(doc["rows"][row - 1]["amount"], amount) << "line " << row;
  const std::map<int, std::int64_t> third = {
      {1, 10000000}, {3, 18000000}, {7, 5000000},  {11, 25000000}, {12, 3000000}, {14, 12000000},
      {18, 1000000}, {22, 5000000}, {23, 0},       {24, 2720000},  {25, 12000000}, {26, 1000000},
      {30, 5000000}, {31, 0},       {32, 816000},  {33, 1800000},  {34, 150000},   {38, 572500},
      {39, 3338500}};
  ASSERT_EQ(doc["third_table"].size(), 46u);
  for (const auto& [row, amount] : third) EXPECT_EQ(doc["third_table"][row - 1]["amount"], amount) << "T-" << row;
  const json& employees = doc["schedules"]["family_employees"];
  EXPECT_EQ(employees["salaries"], 1200000);
  EXPECT_EQ(employees["items"][0]["my_number"], "************");
  EXPECT_EQ(doc["schedules"]["separate_income"]["separate_total"], 21000000);
}

}  // namespace
}  // namespace rudoru21::test
