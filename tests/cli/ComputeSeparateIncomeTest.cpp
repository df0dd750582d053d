// The third table's schedules and the family employees through the command:
// the long list of employees and a later run without it, their numbers kept
// only enciphered, and the separately taxed dividends' withholding.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kNumbers[] = {"123456789018", "987654321093", "555555555557"};

bool AnyFileHolds(const TestInstallation& inst, const std::string& text) {
  for (const auto& entry : fs::recursive_directory_iterator(inst.Root())) {
    if (entry.is_regular_file() && FileBytes(entry.path().string()).find(text) != std::string::npos) return true;
  }
  return false;
}

json Compute(const TestInstallation& inst, const json& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description.dump());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json::object();
}

json BlueBusiness() {
  return json::parse(R"({"taxpayer": {"number": "77"}, "form": "B", "blue": true,
                         "income": [{"kind": 1, "income": 5000000}, {"kind": 3, "income": 1000000}]})");
}

std::int64_t Line(const json& doc, int row) { return doc["rows"][row - 1]["amount"]; }

TEST(ComputeFamilyEmployeesTest, AListLongerThanTheFormReducesEachBusinessAndKeepsTheNumbersEnciphered) {
  TestInstallation inst;
  json d = BlueBusiness();
  d["family_employees"] = json::array();
  for (int i = 0; i < 3; ++i) {
    d["family_employees"].push_back({{"name", "従業員" + std::to_string(i + 1)},
                                     {"months", 12},
                                     {"salary", 1000000 * (i + 1)},
                                     {"business", i == 2 ? 3 : 1},
                                     {"my_number", kNumbers[i]}});
  }
  json doc = Compute(inst, d);
  EXPECT_EQ(Line(doc, 59), 6000000);  // row 502
  EXPECT_EQ(Line(doc, 13), 2000000);  // business: 5,000,000 less 1,000,000 and 2,000,000
  EXPECT_EQ(Line(doc, 15), -2000000);  // real estate: 1,000,000 less 3,000,000
  const json& employees = doc["schedules"]["family_employees"];
  EXPECT_EQ(employees["count"], 3);
  EXPECT_EQ(employees["items"][2]["my_number"], "************");
  for (const char* number : kNumbers) EXPECT_FALSE(AnyFileHolds(inst, number)) << number;
  const std::string data = inst.DataFile();
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL WHERE MyNumberID <> ''"), 3);
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL WHERE MyNumber <> ''"), 0);

  // Two employees go onto the form's lines; a run without the section
  // empties the schedule and row 502.
  d["family_employees"].erase(2);
  doc = Compute(inst, d);
  EXPECT_EQ(Line(doc, 59), 3000000);
  EXPECT_EQ(Line(doc, 15), 1000000);
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL"), 2);
  d.erase("family_employees");
  doc = Compute(inst, d);
  EXPECT_EQ(Line(doc, 59), 0);
  EXPECT_EQ(Line(doc, 13), 5000000);
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM SK_JigyoSenjusyaTBL"), 0);
}

TEST(ComputeSeparateIncomeTest, TheSeparateDividendsWithholdingAndTheSpecialDeductionsCount) {
  TestInstallation inst;
  const json d = json::parse(R"({
    "taxpayer": {"number": "78"}, "form": "B",
    "third_table": {"listed_dividend_receipts": 500000, "listed_dividend_income": 480000},
    "income": [{"kind": 14, "receipts": 20000000, "expenses": 5000000, "income": 12000000}],
    "separate_income": [{"kind": 14, "difference": 15000000, "special_deduction": 3000000},
                        {"kind": 14, "special_deduction": -1}],
    "separate_dividends": {"receipts": 500000, "interest": 20000, "withheld_stock": 75000, "withheld_dividend": 1575}})");
  const json doc = Compute(inst, d);
  EXPECT_EQ(Line(doc, 52), 76575);
  const json& separate = doc["schedules"]["separate_income"];
  EXPECT_EQ(separate["special_deductions_counted"], 3000000);
  EXPECT_EQ(separate["separate_total_before_carried_losses"], 12000000 + 480000 + 3000000);
  // The total after the special deductions (総所得金額等) leaves them out.
  EXPECT_EQ(separate["separate_total"], 12000000 + 480000);
  EXPECT_EQ(doc["schedules"]["separate_dividends"]["difference"], 480000);
  // The basic deduction is taken from the long-term gains before the listed
  // dividends, which keep their whole amount and are taxed at 15 %.
  EXPECT_EQ(doc["third_table"][24]["amount"], 11520000);  // T-25
  EXPECT_EQ(doc["third_table"][26]["amount"], 480000);    // T-27
  EXPECT_EQ(doc["third_table"][34]["amount"], 72000);     // T-35
}

}  // namespace
}  // namespace rudoru21::test
