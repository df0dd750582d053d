// The "statements" and "depreciation" sections through the command: the
// statements' figures on the return, the rows the data file keeps in either
// layout, a later run without them, and the descriptions refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

json ComputeJson(const TestInstallation& inst, const std::string& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

std::int64_t Line(const json& doc, int row) { return doc["rows"][row - 1]["amount"]; }

// A farm with one retired machine and one cattle row of the earlier rules.
constexpr const char* kFarm = R"({
  "taxpayer": {"number": "3001"},
  "form": "B",
  "statements": {"agriculture": {"revenue": 5000000, "expenses": 2000000, "family_employee_deduction": 500000,
                                 "family_employees": [{"name": "佐藤 次郎", "relationship": "子", "months": 10}]}},
  "depreciation": [
    {"statement": "agriculture", "name": "田植機", "acquired": "2017-03-01", "cost": 1500000,
     "opening_book_value": 600000, "useful_life": 7, "method": "straight_line",
     "disposed": {"date": "2021-06-30", "how": "sold"}},
    {"statement": "agriculture", "name": "繁殖牛", "kind": 9, "acquired": "2005-05-01", "cost": 1500000,
     "opening_book_value": 130000, "useful_life": 6, "method": "straight_line", "rate": 0.166}
  ]
})";

TEST(ComputeStatementsTest, TheStatementsReachTheReturnAndTheDataFileInTheSharedLayout) {
  TestInstallation::Options options;
  options.layout = "LAN";
  TestInstallation inst(options);
  const json doc = ComputeJson(inst, kFarm);
  ASSERT_FALSE(doc.is_null());
  const json& s = doc["schedules"];
  // Sold 30 June: 1,500,000 x 0.143 = 214,500 a year, 6 months 107,250; 492,750 left.
  const json& sold = s["depreciation_1"];
  EXPECT_EQ(sold["months"], 6);
  EXPECT_EQ(sold["ordinary"], 107250);
  EXPECT_EQ(sold["closing_book_value"], 0);
  EXPECT_EQ(sold["note_upper"], "簿価 492,750");
  EXPECT_EQ(sold["note_lower"], "2021/07売却");
  EXPECT_EQ(sold["disposed"], "2021-06-30");
  // Cattle row: residual 10 % of 1,500,000 capped at 100,000, also its limit;
  // 1,400,000 x 0.166 = 232,400 stops at the limit: 30,000.
  const json& cattle = s["depreciation_2"];
  EXPECT_EQ(cattle["residual_value"], 100000);
  EXPECT_EQ(cattle["limit"], 100000);
  EXPECT_EQ(cattle["ordinary"], 30000);
  EXPECT_EQ(cattle["closing_book_value"], 100000);
  // 5,000,000 - 2,000,000 - 137,250 - 500,000
  EXPECT_EQ(s["statement_agriculture"]["depreciation"], 137250);
  EXPECT_EQ(s["statement_agriculture"]["income"], 2362750);
  EXPECT_EQ(s["statement_agriculture"]["family_employee_months"], 10);
  EXPECT_EQ(Line(doc, 2), 5000000);
  EXPECT_EQ(Line(doc, 14), 2362750);
  EXPECT_EQ(Line(doc, 59), 500000);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM GenkaTBL"), 2);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT 決算額 FROM PLTBL WHERE 出力ID=39"), 2362750);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT Number2 FROM OtherKeihiTBL WHERE No=99"), 10);
}

TEST(ComputeStatementsTest, ALaterRunWithoutTheStatementsRemovesThem) {
  TestInstallation inst;
  ASSERT_FALSE(ComputeJson(inst, kFarm).is_null());
  const json later = ComputeJson(inst, R"({"taxpayer": {"number": "3001"}, "form": "B",
      "income": [{"kind": 2, "receipts": 800000, "income": 300000}]})");
  ASSERT_FALSE(later.is_null());
  EXPECT_EQ(Line(later, 14), 300000);
  EXPECT_EQ(Line(later, 59), 0);
  EXPECT_FALSE(later["schedules"].contains("statement_agriculture"));
  for (const char* table : {"GenkaTBL", "PLTBL", "KessanTBL", "OtherKeihiTBL"}) {
    EXPECT_EQ(QueryNumber(inst.DataFile(), std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
  }
}

TEST(ComputeStatementsTest, ADecliningAssetInItsRevisedYearsKeepsItsRevisedCost) {
  TestInstallation inst;
  // 200 %, 5 years, bought July 2019 for 2,000,000: in 2022 the revised rate
  // 0.500 applies to the revised cost 345,600; in 2021 the opening 172,800.
  const json doc = ComputeJson(inst, R"({"form": "B",
      "statements": {"real_estate": {"revenue": 1000000}},
      "depreciation": [{"statement": "real_estate", "name": "給湯設備", "acquired": "2019-07-01", "cost": 2000000,
                        "opening_book_value": 172800, "useful_life": 5, "method": "declining_balance",
                        "revised_cost": 345600}]})");
  ASSERT_FALSE(doc.is_null());
  const json& row = doc["schedules"]["depreciation_1"];
  EXPECT_EQ(row["revised"], 1);
  EXPECT_EQ(row["revised_cost"], 345600);
  EXPECT_EQ(row["ordinary"], 172799);
  EXPECT_EQ(row["closing_book_value"], 1);
  EXPECT_EQ(row["note_upper"], "償却済み");
  EXPECT_EQ(Line(doc, 15), 1000000 - 172799);
}

TEST(ComputeStatementsTest, DescriptionsTheSectionsCannotTakeAreRefused) {
  struct Case {
    const char* json;
    const char* member;
  };
  const std::string farm = R"("statements": {"agriculture": {"revenue": 100}})";
  const auto withAsset = [&](const std::string& asset) {
    return R"({"form": "B", )" + farm + R"(, "depreciation": [)" + asset + "]}";
  };
  const std::string base = R"("statement": "agriculture", "name": "機械", "cost": 1000000)";
  const std::string cases[][2] = {
      {R"({"form": "A", "statements": {}})", "statements:"},
      {R"({"form": "B", "blue": true, )" + farm + "}", "statements:"},
      {R"({"form": "B", "income": [{"kind": 2, "receipts": 1}], )" + farm + "}", "income[0].kind:"},
      {R"({"form": "B", "rows": [{"id": 502, "amount": 1}], )" + farm + "}", "rows[0].id:"},
      {R"({"form": "B", "statements": {"agriculture": {"family_employees": [{"name": "x"}]}}})",
       "statements.agriculture.family_employees[0].months:"},
      {R"({"form": "B", "depreciation": [{"statement": "agriculture"}]})", "depreciation[0].statement:"},
      {withAsset("{" + base + R"(, "acquired": "2021-01-05", "useful_life": 5, "method": "straight line"})"),
       "depreciation[0].method:"},
      {withAsset("{" + base + R"(, "acquired": "2005-01-05", "opening_book_value": 1, "useful_life": 5, "method": "straight_line"})"),
       "depreciation[0].rate:"},
      {withAsset("{" + base + R"(, "acquired": "2018-01-05", "useful_life": 5, "method": "straight_line"})"),
       "depreciation[0].opening_book_value:"},
      {withAsset("{" + base + R"(, "acquired": "2021-01-05", "opening_book_value": 1, "useful_life": 5, "method": "straight_line"})"),
       "depreciation[0].opening_book_value:"},
      {withAsset("{" + base + R"(, "acquired": "2021-01-05", "useful_life": 60, "method": "declining_balance"})"),
       "depreciation[0].useful_life:"},
      {withAsset("{" + base + R"(, "acquired": "2021-01-05", "useful_life": 5, "method": "equal_shares", "rate": 0.2})"),
       "depreciation[0].rate:"},
      {withAsset("{" + base + R"(, "acquired": "2021-01-05", "useful_life": 5, "method": "straight_line", "residual_percent": 10})"),
       "depreciation[0].residual_percent:"},
      {withAsset("{" + base + R"(, "acquired": "2021-05-05", "useful_life": 5, "method": "straight_line", "disposed": {"date": "2021-04-30"}})"),
       "depreciation[0].disposed.date:"},
      {withAsset("{" + base + R"(, "acquired": "2021-05-05", "useful_life": 5, "method": "straight_line", "rate": 0.12345})"),
       "depreciation[0].rate:"},
  };
  TestInstallation inst;
  const std::string before = FileBytes(inst.DataFile());
  for (const auto& [description, member] : cases) {
    const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, description);
    EXPECT_EQ(r.exitCode, 2) << description << "\n" << r.err;
    EXPECT_NE(r.err.find(member), std::string::npos) << member << "\n" << r.err;
  }
  EXPECT_EQ(FileBytes(inst.DataFile()), before);
}

}  // namespace
}  // namespace rudoru21::test
