// `compute` over many returns in one run: the same figures as one run per
// return, and a bad description reported by its file or line while the run
// goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/TestRegistry.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

// Returns of several shapes: form A and B, blue, third table, family with
// personal numbers, housing credit, a loss return, and one taxpayer twice.
const char* const kExamples[] = {"salaried.json", "business.json", "family.json",   "separate.json",
                                 "housing_new.json", "loss.json",  "salaried.json"};

// Every stored first- and third-table line of every return.
std::string StoredForms(const std::string& dataFile) {
  return QueryText(dataFile,
                   "SELECT group_concat(DecID || ':' || SType || ':' || GyoNumber || '=' || ifnull(Kingaku, ''), ' ')"
                   " FROM (SELECT * FROM SK_SinkokusyoTBL ORDER BY DecID, SType, GyoNumber)");
}

std::vector<json> JsonLines(const std::string& text) {
  std::vector<json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(ComputeBatchTest, GivesTheFiguresOfOneRunPerReturn) {
  TestInstallation single;
  std::vector<json> singleTotals;
  for (const char* example : kExamples) {
    const CliResult r = RunCli({"compute", ExamplePath(example), "--root", single.Root(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << example << r.err;
    singleTotals.push_back(json::parse(r.out)["totals"]);
  }

  TestInstallation batch;
  std::vector<std::string> args{"compute"};
  for (const char* example : kExamples) args.push_back(ExamplePath(example));
  args.insert(args.end(), {"--root", batch.Root(), "--json"});
  const CliResult r = RunCli(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<json> lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), std::size(kExamples)) << r.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["source"], ExamplePath(kExamples[i]));
    EXPECT_EQ(lines[i]["totals"], singleTotals[i]) << kExamples[i];
  }
  EXPECT_NE(r.err.find(std::to_string(std::size(kExamples)) + " returns computed, 0 failed"), std::string::npos) << r.err;
  const std::string forms = StoredForms(single.DataFile());
  EXPECT_FALSE(forms.empty());
  EXPECT_EQ(StoredForms(batch.DataFile()), forms);
}

TEST(ComputeBatchTest, ABadDescriptionIsNamedAndTheRunGoesOn) {
  TestInstallation inst;
  const std::string good = FileBytes(ExamplePath("salaried.json"));
  std::string flat;
  for (char c : good) flat.push_back(c == '\n' ? ' ' : c);

  // JSON lines: the second is not JSON, the fourth names an unknown member.
  const std::string input = flat + "\n{\"form\": \n\n{\"form\": \"A\", \"colour\": 1}\n" + flat + "\n";
  CliResult r = RunCli({"compute", "--batch", "--root", inst.Root()}, input);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("standard input line 2:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("standard input line 4:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("colour"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("standard input line 5: taxpayer"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 returns computed, 2 failed"), std::string::npos) << r.out;

  // A folder: its .json files in name order; a bad one is named by its path.
  const std::string folder = MakeTempFolder();
  std::ofstream(folder + "/a.json") << good;
  std::ofstream(folder + "/b.json") << "{\"form\": \"C\"}";
  std::ofstream(folder + "/c.json") << good;
  std::ofstream(folder + "/notes.txt") << "not a description";
  r = RunCli({"compute", folder, "--root", inst.Root(), "--json"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(folder + "/b.json:"), std::string::npos) << r.err;
  const std::vector<json> lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_EQ(lines[0]["source"], folder + "/a.json");
  EXPECT_EQ(lines[1]["source"], folder + "/c.json");
  EXPECT_EQ(lines[0]["totals"], lines[1]["totals"]);
  EXPECT_NE(r.err.find("2 returns computed, 1 failed"), std::string::npos) << r.err;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rudoru21::test
