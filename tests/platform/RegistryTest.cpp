#include "platform/Registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/ScopedEnv.h"
#include "support/TestRegistry.h"

namespace rudoru21::platform {
namespace {

namespace fs = std::filesystem;

std::string Replace(std::string text, const std::string& find, const std::string& with) {
  const std::size_t at = text.find(find);
  if (at != std::string::npos) text.replace(at, find.size(), with);
  return text;
}
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kKey = "Software\\Quorvane\\QVR2022\\Registration";

class RegistryTest : public ::testing::Test {
 protected:
  test::TestRegistry reg_;
};

TEST_F(RegistryTest, MissingFileKeyOrValueReadsAsNothing) {
  EXPECT_EQ(Registry::Load(), Registry::LoadStatus::Missing);
  EXPECT_FALSE(Registry::ReadText(kKey, "DataPath"));
  EXPECT_FALSE(Registry::ReadDword(kKey, "ReportYear"));
  EXPECT_FALSE(Registry::KeyExists(kKey));

  ASSERT_TRUE(Registry::WriteText(kKey, "DataPath", "/srv/qvr/data/"));
  EXPECT_FALSE(Registry::ReadText(kKey, "Missing"));
  EXPECT_FALSE(Registry::ReadText("Software\\Quorvane\\QVR2021\\Registration", "DataPath"));
  EXPECT_FALSE(Registry::ReadText("", "DataPath"));
}

TEST_F(RegistryTest, TextAndDwordValuesRoundTrip) {
  ASSERT_TRUE(Registry::WriteText(kKey, "UserName", "山田 太郎（やまだ）"));
  ASSERT_TRUE(Registry::WriteText(kKey, "InstallPath", "C:\\Program Files\\\"Q\"\\"));
  ASSERT_TRUE(Registry::WriteText(kKey, "Empty", ""));
  ASSERT_TRUE(Registry::WriteDword(kKey, "ReportYear", 2021));
  ASSERT_TRUE(Registry::WriteDword(kKey, "Max", 0xffffffffu));
  ASSERT_TRUE(Registry::WriteText(kKey, "", "default value"));

  EXPECT_EQ(Registry::Load(), Registry::LoadStatus::Ok);
  EXPECT_EQ(Registry::ReadText(kKey, "UserName"), "山田 太郎（やまだ）");
  EXPECT_EQ(Registry::ReadText(kKey, "InstallPath"), "C:\\Program Files\\\"Q\"\\");
  EXPECT_EQ(Registry::ReadText(kKey, "Empty"), "");
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2021u);
  EXPECT_EQ(Registry::ReadDword(kKey, "Max"), 0xffffffffu);
  EXPECT_EQ(Registry::ReadText(kKey, ""), "default value");

  const std::string file = reg_.FileText();
  EXPECT_EQ(file.rfind("Windows Registry Editor Version 5.00\n", 0), 0u);
  EXPECT_THAT(file, HasSubstr("[HKEY_LOCAL_MACHINE\\Software\\Quorvane\\QVR2022\\Registration]\n"));
  EXPECT_THAT(file, HasSubstr("\"ReportYear\"=dword:000007e5\n"));
  EXPECT_THAT(file, HasSubstr("\"InstallPath\"=\"C:\\\\Program Files\\\\\\\"Q\\\"\\\\\"\n"));
  EXPECT_THAT(file, HasSubstr("\"UserName\"=\"山田 太郎（やまだ）\"\n"));
  EXPECT_THAT(file, HasSubstr("@=\"default value\"\n"));
}

TEST_F(RegistryTest, OverwritingAValueReplacesItsLineOnly) {
  ASSERT_TRUE(Registry::WriteText(kKey, "DataPath", "/old/"));
  ASSERT_TRUE(Registry::WriteDword(kKey, "ReportYear", 2020));
  ASSERT_TRUE(Registry::WriteText(kKey, "datapath", "/new/"));
  ASSERT_TRUE(Registry::WriteDword(kKey, "REPORTYEAR", 2021));
  EXPECT_EQ(Registry::ReadText(kKey, "DataPath"), "/new/");
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2021u);
  const std::string file = reg_.FileText();
  EXPECT_THAT(file, Not(HasSubstr("/old/")));
  EXPECT_THAT(file, HasSubstr("\"DataPath\"=\"/new/\"\n")) << "the line keeps the name as first written";
}

TEST_F(RegistryTest, KeyAndValueNamesMatchWithoutRegardToCase) {
  ASSERT_TRUE(Registry::WriteText(kKey, "DataPath", "/srv/"));
  EXPECT_EQ(Registry::ReadText("SOFTWARE\\quorvane\\qvr2022\\REGISTRATION", "datapath"), "/srv/");
  EXPECT_EQ(Registry::ReadText("\\Software\\Quorvane\\QVR2022\\Registration\\", "DATAPATH"), "/srv/");
  EXPECT_TRUE(Registry::KeyExists("software\\QUORVANE"));
  EXPECT_FALSE(Registry::KeyExists("Software\\Quorv"));
}

TEST_F(RegistryTest, ConvertsBetweenDwordAndDecimalText) {
  ASSERT_TRUE(Registry::WriteDword(kKey, "Year", 2021));
  ASSERT_TRUE(Registry::WriteText(kKey, "Password", "629"));
  ASSERT_TRUE(Registry::WriteText(kKey, "Name", "abc"));
  ASSERT_TRUE(Registry::WriteText(kKey, "TooBig", "4294967296"));
  EXPECT_EQ(Registry::ReadText(kKey, "Year"), "2021");
  EXPECT_EQ(Registry::ReadDword(kKey, "Password"), 629u);
  EXPECT_FALSE(Registry::ReadDword(kKey, "Name"));
  EXPECT_FALSE(Registry::ReadDword(kKey, "TooBig"));
}

TEST_F(RegistryTest, ReadsAHandWrittenFile) {
  reg_.WriteFileText(
      "\xEF\xBB\xBF"
      "; written by hand\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Quorvane\\QVR2022\\Registration]\r\n"
      "\"DataPath\"=\"/srv/qvr/data/\"\r\n"
      "\"ReportYear\"=dword:7E5\r\n"
      "\"Binary\"=hex:01,02,\\\r\n"
      "  03,04\r\n"
      "\"After\" = \"still read\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Quorvane]\r\n"
      "\"DataPath\"=\"elsewhere\"\r\n"
      "[hkey_local_machine\\Software\\Quorvane\\QVR2021\\Registration]\r\n"
      "\"DataPath\"=\"/srv/last/\"");
  std::vector<Registry::Problem> problems;
  EXPECT_EQ(Registry::Load(&problems), Registry::LoadStatus::Malformed);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 9) << "the key of another hive";
  EXPECT_EQ(Registry::ReadText(kKey, "DataPath"), "/srv/qvr/data/");
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2021u);
  EXPECT_FALSE(Registry::ReadText(kKey, "Binary"));
  EXPECT_EQ(Registry::ReadText(kKey, "After"), "still read");
  EXPECT_EQ(Registry::ReadText("Software\\Quorvane\\QVR2021\\Registration", "DataPath"), "/srv/last/");
}

TEST_F(RegistryTest, ReportsMalformedLinesByNumberWithoutTheirText) {
  reg_.WriteFileText(
      "Windows Registry Editor Version 5.00\n"
      "\"Orphan\"=\"secret-before-key\"\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Q]\n"
      "\"Good\"=\"ok\"\n"
      "\"Bad\"=\"secret-unterminated\n"
      "\"Escape\"=\"secret\\q\"\n"
      "\"Dword\"=dword:secret123\n"
      "secret-garbage\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Q\n"
      "\"Trailing\"=\"x\" secret-trailing\n"
      "\"Deleted\"=-\n"
      "\"Later\"=dword:00000001\n");
  std::vector<Registry::Problem> problems;
  EXPECT_EQ(Registry::Load(&problems), Registry::LoadStatus::Malformed);
  std::vector<int> lines;
  for (const auto& p : problems) {
    lines.push_back(p.line);
    EXPECT_THAT(p.message, Not(HasSubstr("secret"))) << "line " << p.line;
    EXPECT_FALSE(p.message.empty());
  }
  EXPECT_EQ(lines, (std::vector<int>{2, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Registry::ReadText("Software\\Q", "Good"), "ok");
  EXPECT_FALSE(Registry::ReadText("Software\\Q", "Bad"));
}

TEST_F(RegistryTest, AWriteKeepsCommentsAndLinesItDoesNotUnderstand) {
  const std::string original =
      "; settings of the test installation\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Q]\n"
      "\"A\"=\"1\"\n"
      "this line is not understood\n"
      "\"Bin\"=hex:00,\\\n"
      "  01\n"
      "\n"
      "; next key\n"
      "[HKEY_LOCAL_MACHINE\\Software\\R]\n"
      "\"C\"=\"3\"\n";
  reg_.WriteFileText(original);
  ASSERT_TRUE(Registry::WriteText("Software\\Q", "B", "2"));
  ASSERT_TRUE(Registry::WriteText("Software\\S", "D", "4"));
  EXPECT_EQ(reg_.FileText(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "; settings of the test installation\n"
            "[HKEY_LOCAL_MACHINE\\Software\\Q]\n"
            "\"A\"=\"1\"\n"
            "this line is not understood\n"
            "\"Bin\"=hex:00,\\\n"
            "  01\n"
            "\"B\"=\"2\"\n"
            "\n"
            "; next key\n"
            "[HKEY_LOCAL_MACHINE\\Software\\R]\n"
            "\"C\"=\"3\"\n"
            "\n"
            "[HKEY_LOCAL_MACHINE\\Software\\S]\n"
            "\"D\"=\"4\"\n");
}

// A line ended by several CRs before its LF reads the same before and after
// another value is written: a write never changes what an untouched line says.
TEST_F(RegistryTest, AWriteKeepsWhatALineWithSeveralCarriageReturnsSays) {
  reg_.WriteFileText("[HKEY_LOCAL_MACHINE\\Software\\Q]\r\n\"Year\"=dword:000007e5\r\r\n");
  const std::optional<std::uint32_t> before = Registry::ReadDword("Software\\Q", "Year");
  ASSERT_TRUE(Registry::WriteText("Software\\Q", "Other", "x"));
  EXPECT_EQ(Registry::ReadDword("Software\\Q", "Year"), before);
  EXPECT_EQ(before, 2021u);
  const std::string once = reg_.FileText();
  ASSERT_TRUE(Registry::WriteText("Software\\Q", "Other", "y"));
  EXPECT_EQ(reg_.FileText(), Replace(once, "\"Other\"=\"x\"", "\"Other\"=\"y\""));
}

TEST_F(RegistryTest, ANameGivenTwiceReadsTheLastAndIsWrittenEverywhere) {
  reg_.WriteFileText(
      "[HKEY_LOCAL_MACHINE\\Software\\Q]\n\"A\"=\"first\"\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Q]\n\"a\"=\"second\"\n");
  EXPECT_EQ(Registry::ReadText("Software\\Q", "A"), "second");
  ASSERT_TRUE(Registry::WriteText("Software\\Q", "A", "third"));
  EXPECT_EQ(Registry::ReadText("Software\\Q", "A"), "third");
  EXPECT_THAT(reg_.FileText(), Not(HasSubstr("first")));
}

TEST_F(RegistryTest, CreateKeyMakesAnEmptyKeyOnce) {
  ASSERT_TRUE(Registry::CreateKey(kKey));
  ASSERT_TRUE(Registry::CreateKey("software\\quorvane\\qvr2022\\registration"));
  EXPECT_TRUE(Registry::KeyExists(kKey));
  EXPECT_TRUE(Registry::KeyExists("Software\\Quorvane\\QVR2022"));
  const std::string file = reg_.FileText();
  EXPECT_EQ(file.find("[HKEY"), file.rfind("[HKEY"));
  EXPECT_FALSE(Registry::CreateKey(""));
}

TEST_F(RegistryTest, SeesChangesMadeByAnotherWriter) {
  ASSERT_TRUE(Registry::WriteText(kKey, "DataPath", "/a/"));
  EXPECT_EQ(Registry::ReadText(kKey, "DataPath"), "/a/");
  reg_.WriteFileText("[HKEY_LOCAL_MACHINE\\" + std::string(kKey) + "]\n\"DataPath\"=\"/b/\"\n");
  EXPECT_EQ(Registry::ReadText(kKey, "DataPath"), "/b/");
}

TEST_F(RegistryTest, RefusesValuesThatCannotBeWrittenAsOneLine) {
  ASSERT_TRUE(Registry::WriteText(kKey, "A", "1"));
  const std::string before = reg_.FileText();
  EXPECT_FALSE(Registry::WriteText(kKey, "A", "two\nlines"));
  EXPECT_FALSE(Registry::WriteText(kKey, "A", "cr\r"));
  EXPECT_FALSE(Registry::WriteText(kKey, "Line\nName", "x"));
  EXPECT_FALSE(Registry::WriteText("", "A", "x"));
  EXPECT_FALSE(Registry::WriteText("Bad]Key", "A", "x"));
  EXPECT_EQ(reg_.FileText(), before);
}

TEST_F(RegistryTest, ARefusedWriteLeavesTheFileUnchanged) {
  ASSERT_TRUE(Registry::WriteText(kKey, "A", "1"));
  const std::string before = reg_.FileText();
  // The lock file cannot be created: a folder stands in its place.
  fs::remove(reg_.Path() + ".lock");
  fs::create_directory(reg_.Path() + ".lock");
  EXPECT_FALSE(Registry::WriteText(kKey, "A", "2"));
  EXPECT_FALSE(Registry::WriteDword(kKey, "B", 2));
  EXPECT_EQ(reg_.FileText(), before);
  EXPECT_EQ(Registry::ReadText(kKey, "A"), "1");
}

TEST_F(RegistryTest, RefusesAFileThatCannotBeCreated) {
  // The parent of the registry file is a regular file.
  const std::string blocker = reg_.Folder() + "/plain-file";
  std::ofstream(blocker) << "x";
  test::ScopedEnv env("RUDORU21_REGISTRY", blocker + "/registry.reg");
  EXPECT_FALSE(Registry::WriteText(kKey, "A", "1"));
  EXPECT_EQ(Registry::Load(), Registry::LoadStatus::Missing);

  // The registry path is a folder.
  const std::string folder = reg_.Folder() + "/folder";
  fs::create_directory(folder);
  test::ScopedEnv env2("RUDORU21_REGISTRY", folder);
  EXPECT_FALSE(Registry::WriteText(kKey, "A", "1"));
  EXPECT_EQ(Registry::Load(), Registry::LoadStatus::Unreadable);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(RegistryTest, RefusesWritesToAReadOnlyFolderForOrdinaryUsers) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  ASSERT_TRUE(Registry::WriteText(kKey, "A", "1"));
  const std::string before = reg_.FileText();
  fs::permissions(reg_.Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Registry::WriteText(kKey, "A", "2"));
  fs::permissions(reg_.Folder(), fs::perms::owner_all);
  EXPECT_EQ(reg_.FileText(), before);
}

TEST_F(RegistryTest, WritesLeaveNoTemporaryFilesAndKeepPermissions) {
  ASSERT_TRUE(Registry::WriteText(kKey, "A", "1"));
  struct stat st {};
  ASSERT_EQ(stat(reg_.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "a new file may hold secrets";

  chmod(reg_.Path().c_str(), 0640);
  ASSERT_TRUE(Registry::WriteText(kKey, "A", "2"));
  ASSERT_EQ(stat(reg_.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(reg_.Folder())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

TEST_F(RegistryTest, CreatesTheFolderOfANewFile) {
  test::ScopedEnv env("RUDORU21_REGISTRY", reg_.Folder() + "/etc/rudoru21/registry.reg");
  ASSERT_TRUE(Registry::WriteDword(kKey, "ReportYear", 2021));
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2021u);
}

TEST(RegistryPath, FollowsTheEnvironment) {
  {
    test::ScopedEnv a("RUDORU21_REGISTRY", "/x/reg.reg");
    EXPECT_EQ(Registry::FilePath(), "/x/reg.reg");
  }
  test::ScopedEnv a("RUDORU21_REGISTRY", std::nullopt);
  test::ScopedEnv home("HOME", "/home/qvr");
  {
    test::ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(Registry::FilePath(), "/cfg/rudoru21/registry.reg");
  }
  test::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(Registry::FilePath(), "/home/qvr/.config/rudoru21/registry.reg");
}

// A program that knows its installation names the file itself; the
// environment then no longer decides which settings are read or written.
TEST_F(RegistryTest, ExplicitPathOutranksTheEnvironment) {
  ASSERT_TRUE(Registry::WriteDword(kKey, "ReportYear", 2020));  // the file the environment names
  const std::string named = reg_.Folder() + "/named.reg";
  SetRegistryPath(named);
  EXPECT_EQ(Registry::FilePath(), named);
  EXPECT_FALSE(Registry::ReadDword(kKey, "ReportYear"));
  ASSERT_TRUE(Registry::WriteDword(kKey, "ReportYear", 2021));
  EXPECT_TRUE(fs::is_regular_file(named));

  SetRegistryPath("");
  EXPECT_EQ(Registry::FilePath(), reg_.Path());
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2020u);
  SetRegistryPath(named);
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2021u);
  SetRegistryPath(std::nullopt);
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2020u);
}

}  // namespace
}  // namespace rudoru21::platform
