// Each example of examples/ run again after a change of nothing, as a
// preparer does: the rerun writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;


// Every table of every data file of the installation (data, work,
// personal-number and address files), by file and table.
std::map<std::string, std::map<std::string, std::string>> InstallationTables(const TestInstallation& inst) {
  std::map<std::string, std::map<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(inst.Root())) {
    if (entry.is_regular_file() && entry.path().extension() == ".mdb") {
      files[fs::relative(entry.path(), inst.Root()).string()] = TableContents(entry.path().string());
    }
  }
  return files;
}

void Compute(const TestInstallation& inst, const std::vector<std::string>& args, const std::string& input = "") {
  std::vector<std::string> all = {"compute"};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--root", inst.Root()});
  const CliResult r = RunCli(all, input);
  ASSERT_EQ(r.exitCode, 0) << r.err;
}

class ExampleRerunTest : public ::testing::TestWithParam<std::string> {};

// A rerun of the same description writes nothing: every table of every file
// stays as the first run left it. The rerun of an amendment is its
// description without "amend" (with it, a run starts the next amendment).
TEST_P(ExampleRerunTest, ARerunOfTheSameDescriptionChangesNoTable) {
  const std::string& name = GetParam();
  TestInstallation inst;
  if (const std::string before = ExampleRunBefore(name); !before.empty()) {
    ASSERT_NO_FATAL_FAILURE(Compute(inst, {ExamplePath(before)}));
  }
  ASSERT_NO_FATAL_FAILURE(Compute(inst, {ExamplePath(name)}));
  const auto first = InstallationTables(inst);
  ASSERT_FALSE(first.empty());
  json description = json::parse(FileBytes(ExamplePath(name)));
  if (description.contains("amend")) {
    description.erase("amend");
    ASSERT_NO_FATAL_FAILURE(Compute(inst, {"-"}, description.dump()));
  } else {
    ASSERT_NO_FATAL_FAILURE(Compute(inst, {ExamplePath(name)}));
  }
  const auto second = InstallationTables(inst);
  ASSERT_EQ(second.size(), first.size());
  for (const auto& [file, tables] : first) {
    for (const auto& [table, rows] : tables) {
      EXPECT_EQ(second.at(file).at(table), rows) << file << ": " << table;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRerunTest, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace rudoru21::test
