// A description means the same return whatever the data file held: a
// description run after another one on the same taxpayer gives the figures
// it gives on a taxpayer of its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

// Every line a description may write that no schedule and no step of the tax
// computation writes again, entered with the engine's mark ("hand": false).
const char* const kFormAEntriesLeftToTheEngine = R"({
  "form": "A", "income": [{"kind": 6, "receipts": 8000000}],
  "rows": [{"id": 303, "amount": 800000, "hand": false}, {"id": 401, "amount": 80000, "hand": false},
           {"id": 501, "amount": 80000, "hand": false}, {"id": 503, "amount": 80000, "hand": false},
           {"id": 504, "amount": 80000, "hand": false}, {"row": 36, "amount": 80000, "hand": false},
           {"row": 40, "amount": 80000, "hand": false}, {"row": 49, "amount": 80000, "hand": false}]
})";
const char* const kFormBEntriesLeftToTheEngine = R"({
  "form": "B", "third_table": true, "income": [{"kind": 6, "receipts": 8000000}],
  "rows": [{"id": 303, "amount": 800000, "hand": false}, {"id": 407, "amount": 80000, "hand": false},
           {"id": 501, "amount": 80000, "hand": false}, {"id": 502, "amount": 80000, "hand": false},
           {"row": 47, "amount": 80000, "hand": false}, {"row": 51, "amount": 80000, "hand": false},
           {"row": 54, "amount": 80000, "hand": false}, {"row": 60, "amount": 80000, "hand": false},
           {"row": 64, "amount": 80000, "hand": false}, {"row": 65, "amount": 80000, "hand": false},
           {"row": 67, "amount": 80000, "hand": false}, {"id": 3401, "amount": 80000, "hand": false},
           {"id": 3402, "amount": 80000, "hand": false}]
})";
const char* const kFormBEntriesByHand = R"({
  "form": "B", "third_table": true, "income": [{"kind": 6, "receipts": 8000000}],
  "rows": [{"id": 303, "amount": 800000}, {"id": 401, "amount": 80000}, {"id": 407, "amount": 80000},
           {"row": 54, "amount": 80000}, {"id": 3401, "amount": 80000}]
})";
const char* const kSalaryOnFormA = R"({"form": "A", "income": [{"kind": 6, "receipts": 8000000}]})";
const char* const kSalaryOnFormB = R"({"form": "B", "third_table": true, "income": [{"kind": 6, "receipts": 8000000}]})";

// A description: its text, or the name of a file of the examples folder.
struct Description {
  const char* text = nullptr;
  const char* example = nullptr;
  json Parsed() const { return json::parse(text != nullptr ? text : FileBytes(ExamplePath(example))); }
};

struct Order {
  const char* name;
  Description first;
  Description then;
};

const Order kOrders[] = {
    {"EnginesLinesOfFormAThenNone", {kFormAEntriesLeftToTheEngine}, {kSalaryOnFormA}},
    {"EnginesLinesOfFormBThenNone", {kFormBEntriesLeftToTheEngine}, {kSalaryOnFormB}},
    {"HandLinesOfFormBThenNone", {kFormBEntriesByHand}, {kSalaryOnFormB}},
    {"EnginesLinesOfFormAThenFormB", {kFormAEntriesLeftToTheEngine}, {kSalaryOnFormB}},
    {"EnginesLinesOfFormBThenFormA", {kFormBEntriesLeftToTheEngine}, {kSalaryOnFormA}},
    {"EnginesLinesThenAnExample", {kFormBEntriesLeftToTheEngine}, {nullptr, "business.json"}},
    {"DeductionsThenFamily", {nullptr, "deductions.json"}, {nullptr, "family.json"}},
    {"FamilyThenDeductions", {nullptr, "family.json"}, {nullptr, "deductions.json"}},
    {"InsuranceAndDonationsThenSalaried", {nullptr, "insurance_donations.json"}, {nullptr, "salaried.json"}},
    {"HousingThenRenovation", {nullptr, "housing_joint.json"}, {nullptr, "specified_renovation.json"}},
    {"RenovationThenHousing", {nullptr, "specified_renovation.json"}, {nullptr, "housing_joint.json"}},
    {"FarmThenCarriedLoss", {nullptr, "farm.json"}, {nullptr, "carried_loss.json"}},
    {"CarriedLossThenFarm", {nullptr, "carried_loss.json"}, {nullptr, "farm.json"}},
    {"CertifiedHousingThenPensioner", {nullptr, "certified_housing.json"}, {nullptr, "pensioner.json"}},
    {"ReturnItemsThenSalaried", {nullptr, "business.json"}, {nullptr, "salaried.json"}},
};

void PrintTo(const Order& o, std::ostream* os) { *os << o.name; }

// The description with the taxpayer `taxpayer` (its personal data stays with
// the taxpayer record, so both runs give the same) under `number`.
std::string ForTaxpayer(json doc, json taxpayer, const std::string& number) {
  taxpayer["number"] = number;
  doc["taxpayer"] = taxpayer;
  return doc.dump();
}

// The report of a run without what names the stored records.
json Figures(const TestInstallation& inst, const std::string& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  if (r.exitCode != 0) return json();
  json report = json::parse(r.out);
  report.erase("declaration_id");
  report.erase("taxpayer_number");
  return report;
}

class ComputeOrderTest : public ::testing::TestWithParam<Order> {};

TEST_P(ComputeOrderTest, LaterDescriptionGivesTheFiguresItGivesAlone) {
  const Order& o = GetParam();
  TestInstallation inst;
  const json then = o.then.Parsed();
  const json taxpayer = then.value("taxpayer", json::object());
  const json alone = Figures(inst, ForTaxpayer(then, taxpayer, "1"));
  ASSERT_FALSE(alone.is_null());
  ASSERT_FALSE(Figures(inst, ForTaxpayer(o.first.Parsed(), taxpayer, "2")).is_null());
  const json after = Figures(inst, ForTaxpayer(then, taxpayer, "2"));
  ASSERT_FALSE(after.is_null());
  EXPECT_EQ(after, alone) << json::diff(alone, after).dump(1);
}

INSTANTIATE_TEST_SUITE_P(Orders, ComputeOrderTest, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

// The amount of the report that a later run must not keep: social insurance
// entered with the engine's mark changes the tax only while it is described.
TEST(ComputeOrderTest, SocialInsuranceLeftToTheEngineGoesWithItsDescription) {
  TestInstallation inst;
  const std::string with = R"({"taxpayer": {"number": "5"}, "form": "A", "income": [{"kind": 6, "receipts": 4000000}],
                               "rows": [{"id": 303, "amount": 800000, "hand": false}]})";
  const std::string without = R"({"taxpayer": {"number": "5"}, "form": "A", "income": [{"kind": 6, "receipts": 4000000}]})";
  const json first = Figures(inst, with);
  const json second = Figures(inst, without);
  const json third = Figures(inst, with);
  ASSERT_FALSE(second.is_null());
  EXPECT_EQ(second["rows"][14]["amount"], 0);
  // Salary income 2,760,000 less the basic deduction 480,000: 2,280,000 taxed at 10 % less 97,500.
  EXPECT_EQ(second["rows"][29]["amount"], 130500);
  EXPECT_EQ(third, first);
}

}  // namespace
}  // namespace rudoru21::test
