// `compute` over many returns in one run: the same figures as one run per
// return, and a bad description reported by its file or line while the run
// goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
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

// Standard input that does not hold a description: a line with a NUL byte,
// an endless line. Each is refused with its line number; the run goes on
// after a line that ends, and ends (with its count) on one that does not.
struct NotADescription {
  const char* name;
  std::string input;      // empty: /dev/zero
  const char* message;
  const char* count;
};

std::string OneLine(const std::string& file) {
  std::string flat;
  for (char c : FileBytes(file)) flat.push_back(c == '\n' ? ' ' : c);
  return flat;
}

class ComputeBatchInputTest : public ::testing::TestWithParam<NotADescription> {};

TEST_P(ComputeBatchInputTest, IsRefusedWithItsLineAndTheRunEndsWithItsCount) {
  const NotADescription& c = GetParam();
  TestInstallation inst;
  const std::vector<std::string> args = {"compute", "--batch", "--root", inst.Root()};
  const CliResult r = c.input.empty() ? RunCliReading(args, "/dev/zero") : RunCli(args, c.input);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("standard input line 1"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_NE(r.out.find(c.count), std::string::npos) << r.out;
}

void PrintTo(const NotADescription& c, std::ostream* os) { *os << c.name; }

const NotADescription kNotDescriptions[] = {
    {"NulByteBeforeMoreText", OneLine(ExamplePath("salaried.json")) + std::string(1, '\0') + "garbage\n" +
                                  OneLine(ExamplePath("salaried.json")) + "\n",
     "a NUL byte", "1 returns computed, 1 failed"},
    {"EndlessLine", "", "the rest of the input is not read", "0 returns computed, 1 failed"},
};

INSTANTIATE_TEST_SUITE_P(Lines, ComputeBatchInputTest, ::testing::ValuesIn(kNotDescriptions),
                         [](const ::testing::TestParamInfo<NotADescription>& info) { return std::string(info.param.name); });

// The files under `root` (data files and whatever journal, log or index lies
// beside them) that hold `text` anywhere in their bytes.
std::vector<std::string> FilesHolding(const std::string& root, const std::string& text) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.find(text) != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

// A taxpayer row as an older file kept it: the password in the clear.
void KeepPasswordInClear(const std::string& dataFile, const std::string& password) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dataFile.c_str(), &db), SQLITE_OK);
  const std::string sql = "UPDATE KumiaiTbl SET Password = '" + password + "'";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_GT(sqlite3_changes(db), 0);
  sqlite3_close(db);
}

struct LayoutCase {
  const char* layout;
  const char* journal;  // the data file's journal after a run
};

class ComputeBatchSecrets : public ::testing::TestWithParam<LayoutCase> {};

// Personal numbers go enciphered to their store, and a password an older file
// kept in the clear is enciphered in place by the run: afterwards no file of
// the installation (data files, journals, logs, shared-memory indexes) holds
// any of them in the clear, whichever journal the layout gives the data file.
TEST_P(ComputeBatchSecrets, NoFileOfTheInstallationKeepsASecretInTheClear) {
  TestInstallation::Options options;
  options.layout = GetParam().layout;
  TestInstallation inst(options);
  const std::string password = "eTax-clear-4821";
  ASSERT_EQ(RunCli({"compute", ExamplePath("family.json"), "--root", inst.Root()}).exitCode, 0);
  KeepPasswordInClear(inst.DataFile(), password);
  ASSERT_FALSE(FilesHolding(inst.Root(), password).empty()) << "the fixture must start from a clear password";

  const CliResult r = RunCli({"compute", ExamplePath("family.json"), ExamplePath("separate.json"), "--root", inst.Root()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const std::string& secret : {password, std::string("123456789018"), std::string("987654321093"),
                                    std::string("555555555557")}) {
    EXPECT_EQ(FilesHolding(inst.Root(), secret), std::vector<std::string>{}) << secret;
  }
  EXPECT_EQ(QueryText(inst.DataFile(), "PRAGMA journal_mode"), GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ComputeBatchSecrets,
                         ::testing::Values(LayoutCase{"StandAlone", "wal"}, LayoutCase{"LAN", "delete"}),
                         [](const auto& info) { return std::string(info.param.layout); });

}  // namespace
}  // namespace rudoru21::test
