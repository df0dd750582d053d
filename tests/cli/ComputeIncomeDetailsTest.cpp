// The income detail sections of a description: a return entered entry by
// entry computes as the same return typed as summary lines; the breakdown is
// reported back as stored and can be given back; slips, pensions and beef
// cattle are stored; a section left out empties its schedule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

json ComputeJson(const TestInstallation& inst, const json& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description.dump());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

// Two salary statements, a public pension, a dividend with withholding and a
// temporary income, entered entry by entry ...
json EntryByEntry(const char* form, const char* number) {
  return json::parse(R"({
    "taxpayer": {"number": ")" + std::string(number) + R"(", "birthday": "1955-04-01"},
    "form": ")" + form + R"(",
    "breakdown": [
      {"kind": 6, "payer": "株式会社 例", "receipts": 3000000, "withheld": 61000, "description": "給与"},
      {"kind": 6, "payer": "有限会社 副業", "receipts": 1200000, "withheld": 24500},
      {"kind": 7, "payer": "日本年金機構", "receipts": 1500000, "withheld": 10000},
      {"kind": 5, "payer": "株式会社 配当", "receipts": 200000, "expenses": 20000, "withheld": 40840},
      {"kind": 11, "payer": "生命保険", "receipts": 1800000, "expenses": 1000000, "withheld": 2000, "unpaid": 500}
    ],
    "rows": [{"id": 303, "amount": 400000}]
  })");
}

// ... and the same return typed as summary lines with the withholding rows.
json SummaryLines(const char* form, const char* number) {
  return json::parse(R"({
    "taxpayer": {"number": ")" + std::string(number) + R"(", "birthday": "1955-04-01"},
    "form": ")" + form + R"(",
    "income": [
      {"kind": 6, "receipts": 4200000},
      {"kind": 7, "receipts": 1500000},
      {"kind": 5, "receipts": 200000, "expenses": 20000},
      {"kind": 11, "receipts": 1800000, "expenses": 1000000}
    ],
    "rows": [{"id": 303, "amount": 400000}, {"id": 401, "amount": 138340}, {"id": 503, "amount": 12000},
             {"id": 504, "amount": 500}]
  })");
}

class EntryByEntryTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EntryByEntryTest, GivesTheSameReturnAsSummaryLines) {
  TestInstallation inst;
  const json entries = ComputeJson(inst, EntryByEntry(GetParam(), "3001"));
  const json lines = ComputeJson(inst, SummaryLines(GetParam(), "3002"));
  ASSERT_FALSE(entries.is_null());
  ASSERT_FALSE(lines.is_null());
  EXPECT_EQ(entries["totals"], lines["totals"]);
  ASSERT_EQ(entries["rows"].size(), lines["rows"].size());
  for (std::size_t i = 0; i < entries["rows"].size(); ++i) {
    EXPECT_EQ(entries["rows"][i]["amount"], lines["rows"][i]["amount"]) << entries["rows"][i]["label"];
  }
  // The withholding rows hold the breakdown's totals, computed, not by hand.
  const bool formB = std::string(GetParam()) == "B";
  const int withholding = formB ? 52 : 41, other = formB ? 61 : 46, unpaid = formB ? 62 : 47;
  EXPECT_EQ(entries["rows"][withholding - 1]["amount"], 138340);
  EXPECT_EQ(entries["rows"][other - 1]["amount"], 12000);
  EXPECT_EQ(entries["rows"][unpaid - 1]["amount"], 500);
  EXPECT_FALSE(entries["rows"][withholding - 1]["hand"]);
  EXPECT_EQ(entries["totals"]["withholding"], 138340);
  EXPECT_GT(entries["totals"]["tax"].get<std::int64_t>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, EntryByEntryTest, ::testing::Values("A", "B"));

TEST(ComputeIncomeDetailsTest, TheBreakdownComesBackAsStoredAndCanBeGivenBack) {
  TestInstallation inst;
  json description = EntryByEntry("A", "3003");
  const json first = ComputeJson(inst, description);
  ASSERT_FALSE(first.is_null());
  const json& stored = first["breakdown"];
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[0], json::parse(R"({"number": 100, "kind": 6, "payer": "株式会社 例", "receipts": 3000000,
                                       "expenses": 0, "withheld": 61000, "unpaid": 0, "description": "給与"})"));
  EXPECT_EQ(stored[4]["number"], 500);

  // Given back with their numbers, plus a new entry and one left out.
  description["breakdown"] = stored;
  description["breakdown"].erase(1);
  description["breakdown"].insert(description["breakdown"].begin(), json::parse(R"({"kind": 8, "receipts": 10000})"));
  const json second = ComputeJson(inst, description);
  ASSERT_FALSE(second.is_null());
  EXPECT_EQ(second["declaration_id"], first["declaration_id"]);
  ASSERT_EQ(second["breakdown"].size(), 5u);
  std::vector<int> numbers;
  for (const json& e : second["breakdown"]) numbers.push_back(e["number"]);
  EXPECT_EQ(numbers, (std::vector<int>{100, 300, 400, 500, 600}));
  EXPECT_EQ(second["breakdown"][4]["kind"], 8);
  EXPECT_EQ(second["breakdown"][1], stored[2]);

  // Given back as it came, it stays as it is.
  description["breakdown"] = second["breakdown"];
  const json third = ComputeJson(inst, description);
  EXPECT_EQ(third["breakdown"], second["breakdown"]);
  EXPECT_EQ(third["totals"], second["totals"]);
}

TEST(ComputeIncomeDetailsTest, SlipsPensionsAndBeefCattleAreStoredAndEmptiedWhenLeftOut) {
  TestInstallation inst;
  json description = json::parse(R"({
    "taxpayer": {"number": "3004", "birthday": "1950-04-01"},
    "form": "B",
    "breakdown": [{"kind": 2, "receipts": 9000000, "income": 1200000, "withheld": 0},
                  {"kind": 6, "receipts": 5500000, "withheld": 180300},
                  {"kind": 7, "receipts": 2400000, "withheld": 30630}],
    "withholding_slips": [{"payer": "株式会社 例", "paid": 5500000, "after_deduction": 3960000, "deductions": 1320000,
                           "withheld": 180300, "spouse": true, "dependants": 2, "widow": true}],
    "pensions": [{"payer": "日本年金機構", "receipts": 2400000, "withheld": 30630}],
    "beef_cattle": {"agriculture_receipts": 9000000, "cattle_receipts": 6000000, "difference_income": -150000,
                    "percentage_line": 1200}
  })");
  const json first = ComputeJson(inst, description);
  ASSERT_FALSE(first.is_null());
  EXPECT_EQ(first["rows"][2 - 1]["amount"], 9000000);   // B-2 receipts of agriculture
  EXPECT_EQ(first["rows"][14 - 1]["amount"], 1200000);  // B-14 its income, from the entry
  EXPECT_EQ(first["breakdown"][0]["income"], 1200000);
  EXPECT_FALSE(first["breakdown"][0].contains("expenses"));
  const std::string id = std::to_string(first["declaration_id"].get<int>());
  const std::string& file = inst.DataFile();
  EXPECT_EQ(QueryNumber(file, "SELECT Gensen FROM GensenCyosyuTBL WHERE DecID=" + id), 180300);
  EXPECT_EQ(QueryNumber(file, "SELECT KojyoHaigu FROM GensenCyosyuTBL WHERE DecID=" + id), 1);
  EXPECT_EQ(QueryNumber(file, "SELECT Fuyo3 FROM GensenCyosyuTBL WHERE DecID=" + id), 2);
  EXPECT_EQ(QueryNumber(file, "SELECT PersonCheck FROM GensenCyosyuTBL WHERE DecID=" + id), 64);
  EXPECT_EQ(QueryNumber(file, "SELECT Tax FROM NenkinTBL WHERE GyoNumber=1 AND DecID=" + id), 30630);
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM NenkinTBL WHERE DecID=" + id), 3);
  EXPECT_EQ(QueryNumber(file, "SELECT SaSyotoku FROM NikuTbl WHERE DecID=" + id), -150000);
  EXPECT_EQ(QueryNumber(file, "SELECT \"10-5Per\" FROM NikuTbl WHERE DecID=" + id), 1200);

  // The same taxpayer described without the sections: they are empty now, and
  // the withholding rows follow the empty breakdown.
  const json second = ComputeJson(inst, json::parse(R"({"taxpayer": {"number": "3004"}, "form": "B"})"));
  ASSERT_FALSE(second.is_null());
  EXPECT_TRUE(second["breakdown"].empty());
  EXPECT_EQ(second["rows"][52 - 1]["amount"], 0);
  EXPECT_EQ(second["rows"][2 - 1]["amount"], 0);
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM GensenCyosyuTBL WHERE DecID=" + id), 0);
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM SyotokuUtiwakeTBL WHERE DecID=" + id), 0);
  EXPECT_EQ(QueryNumber(file, "SELECT SUM(Syunyu) FROM NenkinTBL WHERE DecID=" + id), 0);
  EXPECT_EQ(QueryNumber(file, "SELECT \"10-5Per\" FROM NikuTbl WHERE DecID=" + id), 0);
}

TEST(ComputeIncomeDetailsTest, AFormChangeTakesTheWithholdingOfTheNewForm) {
  TestInstallation inst;
  json description = EntryByEntry("A", "3005");
  ASSERT_FALSE(ComputeJson(inst, description).is_null());
  // Form B counts an interest entry's withholding that form A does not take.
  description["form"] = "B";
  description["breakdown"].push_back(json::parse(R"({"kind": 4, "receipts": 10000, "withheld": 1531})"));
  const json b = ComputeJson(inst, description);
  ASSERT_FALSE(b.is_null());
  EXPECT_EQ(b["form"], "B");
  EXPECT_EQ(b["rows"][52 - 1]["amount"], 138340 + 1531);
  EXPECT_EQ(b["rows"][4 - 1]["amount"], 10000);
}

TEST(ComputeIncomeDetailsTest, TheLanLayoutKeepsTheEntriesThroughTheWorkFile) {
  TestInstallation::Options options;
  options.layout = "LAN";
  TestInstallation inst(options);
  const json first = ComputeJson(inst, EntryByEntry("A", "3006"));
  ASSERT_FALSE(first.is_null());
  const std::string id = std::to_string(first["declaration_id"].get<int>());
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM SyotokuUtiwakeTBL WHERE DecID=" + id), 5);
  EXPECT_EQ(first["totals"]["withholding"], 138340);

  // A second run loads the entries back from the data file through the work file.
  json again = EntryByEntry("A", "3006");
  again["breakdown"] = first["breakdown"];
  const json second = ComputeJson(inst, again);
  EXPECT_EQ(second["breakdown"], first["breakdown"]);
  EXPECT_EQ(second["totals"], first["totals"]);
}

}  // namespace
}  // namespace rudoru21::test
