// The spouse and dependants sections through the command: the rows and
// schedules they give, their personal numbers enciphered in the store and
// shown masked, and a later run without them.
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

std::int64_t Line(const json& doc, int row) { return doc["rows"][row - 1]["amount"]; }

// Whether a file under the installation holds `text`.
bool AnyFileHolds(const TestInstallation& inst, const std::string& text) {
  for (const auto& entry : fs::recursive_directory_iterator(inst.Root())) {
    if (entry.is_regular_file() && FileBytes(entry.path().string()).find(text) != std::string::npos) return true;
  }
  return false;
}

std::string StoreFile(const TestInstallation& inst) {
  for (const auto& entry : fs::recursive_directory_iterator(inst.Root())) {
    if (entry.path().filename() == "VIVEraz2021Sub.mdb" && entry.path().parent_path().filename() == "work") {
      return entry.path().string();
    }
  }
  return {};
}

TEST(ComputeFamilyTest, TheFamilyGivesItsRowsAndKeepsItsNumbersOnlyEnciphered) {
  TestInstallation inst;
  const CliResult r = RunCli({"compute", ExamplePath("family.json"), "--root", inst.Root(), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(Line(doc, 21), 360'000);
  EXPECT_EQ(doc["rows"][20]["kubun"], "1");
  EXPECT_EQ(Line(doc, 22), 1'210'000);
  const json& spouse = doc["schedules"]["spouse"];
  EXPECT_EQ(spouse["kind"], "special spouse");
  EXPECT_EQ(spouse["deduction"], 360'000);
  EXPECT_EQ(spouse["my_number"], "************");
  const json& items = doc["schedules"]["dependants"]["items"];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]["category"], "specified");
  EXPECT_EQ(items[0]["deduction"], 630'000);
  EXPECT_EQ(items[1]["category"], "under 16");
  EXPECT_EQ(items[1]["my_number"], "");
  EXPECT_EQ(items[2]["category"], "elderly parent living together");
  EXPECT_EQ(items[2]["deduction"], 580'000);
  EXPECT_EQ(doc["schedules"]["dependants"]["under_16"], 1);
  EXPECT_EQ(doc["schedules"]["dependants"]["aged_16_and_over"], 2);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE MyNumberID <> ''"), 2);
  for (const char* number : kNumbers) {
    EXPECT_EQ(r.out.find(number), std::string::npos) << number;
    EXPECT_FALSE(AnyFileHolds(inst, number)) << number;
  }
}

TEST(ComputeFamilyTest, ARunAgainKeepsAsManyStoredNumbers) {
  TestInstallation inst;
  ASSERT_EQ(RunCli({"compute", ExamplePath("family.json"), "--root", inst.Root()}).exitCode, 0);
  const std::string store = StoreFile(inst);
  ASSERT_FALSE(store.empty());
  const std::int64_t entries = QueryNumber(store, "SELECT COUNT(*) FROM MyNumInfo");
  EXPECT_GE(entries, 3);
  ASSERT_EQ(RunCli({"compute", ExamplePath("family.json"), "--root", inst.Root()}).exitCode, 0);
  EXPECT_EQ(QueryNumber(store, "SELECT COUNT(*) FROM MyNumInfo"), entries);
}

TEST(ComputeFamilyTest, ALaterRunWithoutTheSectionsEmptiesThem) {
  TestInstallation inst;
  ASSERT_EQ(RunCli({"compute", ExamplePath("family.json"), "--root", inst.Root()}).exitCode, 0);
  const std::string store = StoreFile(inst);
  ASSERT_FALSE(store.empty());
  const std::int64_t entries = QueryNumber(store, "SELECT COUNT(*) FROM MyNumInfo");
  const CliResult again = RunCli({"compute", "-", "--root", inst.Root(), "--json"},
                                 R"({"taxpayer": {"number": "1007"}, "form": "A",
                                     "income": [{"kind": 6, "receipts": 9000000}]})");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const json none = json::parse(again.out);
  EXPECT_EQ(Line(none, 21), 0);
  EXPECT_EQ(Line(none, 22), 0);
  EXPECT_EQ(Line(none, 7), 7'050'000);  // no dependant under 23: no income-adjustment deduction
  EXPECT_EQ(none["schedules"]["spouse"]["kind"], "none");
  EXPECT_TRUE(none["schedules"]["dependants"]["items"].empty());
  EXPECT_EQ(QueryNumber(store, "SELECT COUNT(*) FROM MyNumInfo"), entries - 3);
}

TEST(ComputeFamilyTest, AWrongNumberIsRefusedWithoutBeingRepeated) {
  TestInstallation inst;
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()},
                             R"({"form": "A", "dependants": [{"name": "x", "birthday": "2000-01-01",
                                 "my_number": "987654321098"}]})");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("dependants[0].my_number"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("987654321098"), std::string::npos) << r.err;
}

TEST(ComputeFamilyTest, AnElderlySpouseAndTheTableOutput) {
  TestInstallation inst;
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()},
                             R"({"form": "A", "income": [{"kind": 6, "receipts": 5000000}],
                                 "spouse": {"name": "山田 花子", "birthday": "1952-01-01", "income": -100000,
                                            "my_number": "123456789018"}})");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("elderly spouse"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("480,000"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("************"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("123456789018"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace rudoru21::test
