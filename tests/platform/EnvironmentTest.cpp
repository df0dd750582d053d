#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>

#include "support/ScopedEnv.h"

namespace rudoru21::platform {
namespace {

using test::ScopedEnv;

struct FolderCase {
  std::optional<std::string> variable;  // XDG_DOCUMENTS_DIR or XDG_DATA_HOME
  std::optional<std::string> home;
  std::string documents, localAppData;
};

TEST(Environment, FoldersFollowTheXdgVariablesThenHome) {
  const std::vector<FolderCase> cases = {
      {"/data/docs", "/home/q", "/data/docs/", "/data/docs/"},
      {"/data/docs/", "/home/q", "/data/docs/", "/data/docs/"},
      {std::nullopt, "/home/q", "/home/q/Documents/", "/home/q/.local/share/"},
      {std::nullopt, "/home/q/", "/home/q/Documents/", "/home/q/.local/share/"},
      {"", "/home/q", "/home/q/Documents/", "/home/q/.local/share/"},
      {"relative/docs", "/home/q", "/home/q/Documents/", "/home/q/.local/share/"},
  };
  for (const auto& c : cases) {
    ScopedEnv home("HOME", c.home);
    ScopedEnv docs("XDG_DOCUMENTS_DIR", c.variable);
    ScopedEnv data("XDG_DATA_HOME", c.variable);
    EXPECT_EQ(DocumentsFolder(), c.documents) << c.variable.value_or("(unset)");
    EXPECT_EQ(LocalAppDataFolder(), c.localAppData) << c.variable.value_or("(unset)");
  }
}

TEST(Environment, WithoutHomeFallsBackToThePasswordDatabase) {
  ScopedEnv home("HOME", std::nullopt);
  ScopedEnv docs("XDG_DOCUMENTS_DIR", std::nullopt);
  const auto folder = DocumentsFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->front(), '/');
  EXPECT_TRUE(folder->ends_with("/Documents/"));
}

TEST(Environment, TerminalSessionOnlyWhenTheVariableIsOne) {
  const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
      {"1", true}, {"0", false}, {"", false}, {"yes", false}, {"11", false}, {std::nullopt, false}};
  for (const auto& [value, expected] : cases) {
    ScopedEnv env("RUDORU21_TERMINAL_SESSION", value);
    EXPECT_EQ(IsTerminalSession(), expected) << value.value_or("(unset)");
  }
}

TEST(Environment, KnowsTheUserAndTheProgramFolder) {
  EXPECT_FALSE(LoggedOnUserName().empty());
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(folder + "test_platform"));
}

// The automation date of a Unix time read as UTC.
double UtcSerial(std::time_t t) { return static_cast<double>(t) / 86400.0 + 25569.0; }

TEST(Environment, NowIsTheLocalTimeToTheSecond) {
  for (const auto& [zone, offsetHours] : std::vector<std::pair<std::string, int>>{{"UTC0", 0}, {"JST-9", 9}}) {
    ScopedEnv tz("TZ", zone);
    tzset();
    const std::time_t before = std::time(nullptr);
    const Date now = Now();
    const std::time_t after = std::time(nullptr);
    const double local = now.Serial() - offsetHours / 24.0;
    EXPECT_GE(local, UtcSerial(before) - 1e-6) << zone;
    EXPECT_LE(local, UtcSerial(after) + 1e-6) << zone;
    const double seconds = now.Serial() * 86400.0;
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3) << "whole seconds";
  }
}

}  // namespace
}  // namespace rudoru21::platform
