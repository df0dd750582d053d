// `rudoru21 print`: one print list of a saved return as a table, JSON or CSV,
// and the refusals of a list or taxpayer that does not exist.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

// Three public-interest donations: two of type 6 and one of type 12 (printed
// first), one with an escape character in its payee.
const char* const kDonations = R"({
  "taxpayer": {"number": "41"}, "form": "B", "income": [{"kind": 6, "receipts": 6000000}],
  "donations": {"public_interest": 60000, "items": [
    {"type": 6, "payee": "財団A", "amount": 10000, "date": "2021-03-01"},
    {"type": 12, "payee": "法人\u001b[2JB, \"本部\"", "amount": 20000, "date": "2021-04-01"},
    {"type": 6, "payee": "財団C", "amount": 30000, "date": "2021-05-01"}]}
})";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class PrintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const CliResult r = RunCli({"compute", "-", "--root", inst_.Root()}, kDonations);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  CliResult Print(std::vector<std::string> args) {
    args.insert(args.begin(), "print");
    for (const char* a : {"--root", inst_.Root().c_str()}) args.emplace_back(a);
    return RunCli(args);
  }
  TestInstallation inst_;
};

TEST_F(PrintCommandTest, PrintsTheListInItsOrderInEachFormat) {
  const CliResult table = Print({"SK_KifukinMeisaiTBL_Koueki", "--taxpayer", "41"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  const std::vector<std::string> lines = Lines(table.out);
  ASSERT_EQ(lines.size(), 4u) << table.out;
  EXPECT_EQ(lines[0].rfind("DecID  GyoNumber  Type  Date", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find("法人\\x1B[2JB"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("財団A"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("財団C"), std::string::npos) << lines[3];
  EXPECT_EQ(table.out.find('\x1b'), std::string::npos);

  const CliResult js = Print({"SK_KifukinMeisaiTBL_Koueki", "--taxpayer", "41", "--json"});
  ASSERT_EQ(js.exitCode, 0) << js.err;
  const json doc = json::parse(js.out);
  EXPECT_EQ(doc["list"], "SK_KifukinMeisaiTBL_Koueki");
  EXPECT_EQ(doc["columns"][2], "Type");
  std::vector<std::pair<int, int>> typeAndAmount;
  for (const json& row : doc["rows"]) typeAndAmount.emplace_back(row[2].get<int>(), row[6].get<int>());
  EXPECT_EQ(typeAndAmount, (std::vector<std::pair<int, int>>{{12, 20000}, {6, 10000}, {6, 30000}}));
  EXPECT_EQ(doc["rows"][0][3], "2021/04/01");

  const CliResult csv = Print({"SK_KifukinMeisaiTBL_Koueki", "--taxpayer", "41", "--csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(rows[0], "DecID,GyoNumber,Type,Date,Address,Name,Kingaku,Kubun");
  // A field with a separator or a quote is quoted, its quotes doubled.
  EXPECT_NE(rows[1].find(",\"法人\\x1B[2JB, \"\"本部\"\"\","), std::string::npos) << rows[1];

  // Another list of the same return, without rows.
  const CliResult none = Print({"SK_KifukinMeisaiTBL_Npo", "--taxpayer", "41"});
  EXPECT_EQ(none.exitCode, 0) << none.err;
  EXPECT_NE(none.out.find("(no rows)"), std::string::npos) << none.out;
}

TEST_F(PrintCommandTest, RefusesWhatDoesNotExist) {
  struct Refusal {
    std::vector<std::string> args;
    const char* message;
  };
  const Refusal cases[] = {
      {{"SK_KifukinMeisaiTBL_koueki", "--taxpayer", "41"}, "unknown list SK_KifukinMeisaiTBL_koueki"},
      {{"SK_KifukinMeisaiTBL_Koueki", "--taxpayer", "42"}, "there is no taxpayer 42"},
      {{"SK_KifukinMeisaiTBL_Koueki"}, "--taxpayer NUMBER is required"},
      {{"SK_KifukinMeisaiTBL_Koueki", "--taxpayer", "41", "--json", "--csv"}, "at most one of --json and --csv"},
  };
  for (const Refusal& c : cases) {
    const CliResult r = Print(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  const CliResult names = RunCli({"print", "--list"});
  EXPECT_EQ(names.exitCode, 0);
  EXPECT_NE(names.out.find("SK_KifukinMeisaiTBL_Koueki\n"), std::string::npos);
  EXPECT_NE(names.out.find("TotiJyotoTBL2\n"), std::string::npos);
}

}  // namespace
}  // namespace rudoru21::test
