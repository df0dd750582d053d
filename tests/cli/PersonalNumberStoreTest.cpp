// Each shared (LAN) installation keeps its own personal-number store, so that
// two installations of one user both compute; a store that does not open with
// the installation's pass phrase stops the run (exit 1) and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "CliRun.h"
#include "support/ScopedEnv.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

// A return with the spouse's personal number.
const char* const kWithSpouse = R"({
  "taxpayer": {"number": "1001", "name": "山田 太郎"},
  "form": "A",
  "income": [{"kind": 6, "receipts": 5500000}],
  "spouse": {"name": "山田 花子", "birthday": "1960-05-01", "income": 0, "my_number": "123456789018"}
})";

TestInstallation::Options Lan() {
  TestInstallation::Options options;
  options.edition = "Noren";
  options.layout = "LAN";
  return options;
}

TEST(PersonalNumberStoreTest, TwoSharedInstallationsOfOneUserKeepStoresOfTheirOwn) {
  TestInstallation first(Lan());
  TestInstallation second(Lan());
  // One user: the first installation's home and documents folder for both.
  const ScopedEnv home("HOME", first.HomeDir());
  const ScopedEnv documents("XDG_DOCUMENTS_DIR", first.HomeDir() + "Documents");
  for (const TestInstallation* inst : {&first, &second}) {
    const CliResult r = RunCli({"compute", "-", "--root", inst->Root(), "--json"}, kWithSpouse);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"my_number\":\"************\""), std::string::npos) << r.out;
  }
  int stores = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(first.HomeDir() + "Documents")) {
    if (entry.path().filename() == "VIVEraz2021Sub.mdb") ++stores;
  }
  EXPECT_EQ(stores, 2);

  // A pass phrase that is not the store's: exit 1, naming the store and the setting.
  const std::string registry = FileBytes(second.RegistryFile());
  const std::string changed =
      std::regex_replace(registry, std::regex("\"MyNumPassPhrase\"=\"[^\"]*\""), "\"MyNumPassPhrase\"=\"Changed99\"");
  ASSERT_NE(changed, registry);
  std::ofstream(second.RegistryFile(), std::ios::binary | std::ios::trunc) << changed;
  const CliResult r = RunCli({"compute", "-", "--root", second.Root()}, kWithSpouse);
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.err.find("VIVEraz2021Sub.mdb"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("MyNumPassPhrase"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Changed99"), std::string::npos) << "the pass phrase is never shown";
}

}  // namespace
}  // namespace rudoru21::test
