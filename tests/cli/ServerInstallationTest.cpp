// A shared installation whose data lives on the test cluster: setup makes
// (or keeps) the data there, and compute, the batch and the carry-over give
// what they give with the data in a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "store/Database.h"
#include "store/Installer.h"
#include "support/LastYearData.h"
#include "support/ScopedEnv.h"
#include "support/ServerDatabase.h"
#include "support/TestInstallation.h"
#include "support/TestRegistry.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::shared_ptr<store::Database> OpenData(const std::string& location, std::string password = "629") {
  store::Database::OpenOptions open;
  open.password = std::move(password);
  return store::Database::Open(location, open);
}

Long CountRows(const std::string& location, const std::string& table) {
  return OpenData(location)->Lookup("SELECT COUNT(*) FROM " + table).ToLong();
}

// Runs setup of a LAN installation in `root` with its data on `uri`.
CliResult SetupOnServer(const std::string& root, const std::string& uri) {
  return RunCli({"setup", "--root", root, "--layout", "LAN", "--server", uri});
}

class ServerSetupTest : public testing::Test {
 protected:
  ServerDatabase server_;
  ScopedEnv password_{"RUDORU21_DATA_PASSWORD", std::string("629")};
  std::vector<std::string> roots_;

  std::string NewRoot() { return roots_.emplace_back(MakeTempFolder()); }
  ~ServerSetupTest() override {
    std::error_code ec;
    for (const std::string& root : roots_) fs::remove_all(root, ec);
  }
};

TEST_F(ServerSetupTest, MakesTheSharedDataOnTheServerAndKeepsItForTheNextMachine) {
  const std::string root = NewRoot();
  const CliResult made = SetupOnServer(root, server_.Uri());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_NE(made.out.find("data on server: " + server_.Uri()), std::string::npos) << made.out;
  EXPECT_NE(FileBytes(root + "/registry.reg").find("\"DataServer\"=\"" + server_.Uri() + "\""), std::string::npos);
  EXPECT_TRUE(fs::is_directory(root + "/2021/data"));
  EXPECT_FALSE(fs::exists(root + "/2021/data/" + store::DataFileName(2021)));
  EXPECT_TRUE(fs::exists(root + "/2021/work/" + store::WorkFileName(2021)));

  // The shipped rows, as in a file.
  TestInstallation file;
  EXPECT_GT(CountRows(file.DataFile(), "SyuruiTBL"), 0);
  EXPECT_EQ(CountRows(server_.Uri(), "SyuruiTBL"), CountRows(file.DataFile(), "SyuruiTBL"));

  OpenData(server_.Uri())->Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear) VALUES (77, 2021)");
  const CliResult again = SetupOnServer(root, server_.Uri());
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(again.out.find("complete already"), std::string::npos) << again.out;

  const CliResult second = SetupOnServer(NewRoot(), server_.Uri());
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find("kept: it held the data already"), std::string::npos) << second.out;
  EXPECT_EQ(CountRows(server_.Uri(), "DeclarationTbl"), 1) << "the data made first is kept";
}

TEST_F(ServerSetupTest, AMachineWithAnotherDataPasswordIsRefusedAndLeavesNothing) {
  ASSERT_EQ(SetupOnServer(NewRoot(), server_.Uri()).exitCode, 0);
  ScopedEnv other("RUDORU21_DATA_PASSWORD", std::string("other"));
  const std::string root = NewRoot();
  const CliResult r = SetupOnServer(root, server_.Uri());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("has another password"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(root + "/registry.reg"));
  EXPECT_FALSE(fs::exists(root + "/2021/work/" + store::WorkFileName(2021)));
}

struct Refusal {
  const char* name;
  const char* layout;
  const char* uri;
  const char* message;
};

const Refusal kRefusals[] = {
    {"StandAlone", "StandAlone", "postgresql:///tax?host=/tmp", "--server is for the LAN and ALL layouts"},
    {"PasswordInUserPart", "LAN", "postgresql://clerk:s3cret@db.example/tax", "password file"},
    {"PasswordParameter", "ALL", "postgresql:///tax?host=/tmp&password=s3cret", "password file"},
    {"NotAUri", "LAN", "/srv/tax/data", "takes a connection URI"},
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class ServerSetupRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(ServerSetupRefusalTest, IsABadArgumentAndShowsNoPassword) {
  const Refusal& c = GetParam();
  const std::string root = MakeTempFolder();
  const CliResult r = RunCli({"setup", "--root", root, "--layout", c.layout, "--server", c.uri});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ((r.out + r.err).find("s3cret"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(root + "/registry.reg"));
  std::error_code ec;
  fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServerSetupRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TestInstallation::Options SharedLayout(bool onServer) {
  TestInstallation::Options o;
  o.layout = "LAN";
  o.dataOnServer = onServer;
  return o;
}

json ComputeJson(const TestInstallation& inst, const std::string& example) {
  if (const std::string before = ExampleRunBefore(example); !before.empty()) {
    const CliResult r = RunCli({"compute", ExamplePath(before), "--root", inst.Root(), "--json"});
    EXPECT_EQ(r.exitCode, 0) << before << ": " << r.err;
  }
  const CliResult r = RunCli({"compute", ExamplePath(example), "--root", inst.Root(), "--json"});
  EXPECT_EQ(r.exitCode, 0) << example << ": " << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

class ServerComputeTest : public testing::TestWithParam<std::string> {};

TEST_P(ServerComputeTest, GivesTheFiguresOfAFileInstallation) {
  TestInstallation file(SharedLayout(false));
  const json expected = ComputeJson(file, GetParam());
  TestInstallation server(SharedLayout(true));
  const json computed = ComputeJson(server, GetParam());
  ASSERT_FALSE(expected.is_null());
  EXPECT_EQ(computed, expected) << computed.dump(1);
}

INSTANTIATE_TEST_SUITE_P(Examples, ServerComputeTest, testing::ValuesIn(ExampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

// `dump` without the personal-number keys, which are new at every entry.
std::string WithoutKeys(const std::string& dump) {
  static const std::regex kKey("[0-9A-F]{32}");
  return std::regex_replace(dump, kKey, "<key>");
}

std::vector<std::string> BatchArgs(const TestInstallation& inst) {
  std::vector<std::string> args{"compute"};
  for (const char* example : {"salaried.json", "business.json", "family.json", "loss.json", "salaried.json"}) {
    args.push_back(ExamplePath(example));
  }
  args.insert(args.end(), {"--root", inst.Root(), "--json"});
  return args;
}

TEST(ServerBatchTest, GivesTheLinesAndTheStoredReturnsOfAFileInstallation) {
  TestInstallation file(SharedLayout(false));
  const CliResult expected = RunCli(BatchArgs(file));
  ASSERT_EQ(expected.exitCode, 0) << expected.err;
  TestInstallation server(SharedLayout(true));
  const CliResult computed = RunCli(BatchArgs(server));
  ASSERT_EQ(computed.exitCode, 0) << computed.err;
  EXPECT_EQ(computed.out, expected.out);
  EXPECT_EQ(WithoutKeys(DumpDataFile(*OpenData(server.DataFile()))), WithoutKeys(DumpDataFile(*OpenData(file.DataFile()))));
}

// Carries a filled last year into this year's LAN installation, each year's
// data in a file or on the server; this year's data as text.
std::string CarriedInto(bool lastYearOnServer, bool thisYearOnServer) {
  TestInstallation::Options o = SharedLayout(thisYearOnServer);
  o.withPreviousYear = true;
  o.previousYearOnServer = lastYearOnServer;
  TestInstallation inst(o);
  const std::string& lastYear = inst.PreviousYear()->dataFile;
  FillLastYearsFile(*OpenData(lastYear), 12);
  const std::string from = lastYearOnServer ? lastYear : inst.Root() + "/2020/data";
  const CliResult r = RunCli({"carry-over", "--from", from, "--root", inst.Root()});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("returns carried: 12"), std::string::npos) << r.out;
  return DumpDataFile(*OpenData(inst.DataFile()));
}

TEST(ServerCarryOverTest, CarriesAFileOrAServerIntoTheServerAsIntoAFile) {
  const std::string expected = CarriedInto(false, false);
  ASSERT_EQ(expected.find("== declarationtbl\n=="), std::string::npos) << "no return carried";
  EXPECT_EQ(CarriedInto(false, true), expected) << "last year in a file";
  EXPECT_EQ(CarriedInto(true, true), expected) << "last year on a server";
}

}  // namespace
}  // namespace rudoru21::test
