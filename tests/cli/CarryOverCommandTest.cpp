#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "store/Database.h"
#include "store/Installer.h"
#include "support/LastYearData.h"
#include "support/TestData.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

// Enough returns that the progress lines overfill a one-page pipe.
constexpr int kReturns = 120;

// A 2020 and a 2021 installation under `root`, last year's file filled.
store::InstallResult InstallBothYears(const std::string& root) {
  store::InstallOptions o;
  o.root = root;
  o.dataPassword = "629";
  o.year = 2020;
  const store::InstallResult last = store::Install(o);
  o.year = 2021;
  const store::InstallResult now = store::Install(o);
  store::Database::OpenOptions open;
  open.password = "629";
  auto db = store::Database::Open(last.dataFile, open);
  FillLastYearsFile(*db, kReturns);
  db->Close();
  return now;
}

std::string Dump(const std::string& dataFile) {
  store::Database::OpenOptions open;
  open.password = "629";
  open.readOnly = true;
  auto db = store::Database::Open(dataFile, open);
  return DumpDataFile(*db);
}

// Starts `carry-over` with its standard error on a pipe of one page, waits
// for its first progress line and kills it (SIGKILL). Since the command then
// blocks on the full pipe before its last return, it dies in the middle of
// the run.
void KillAfterFirstProgressLine(const std::string& root) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[0], F_SETPIPE_SZ, 4096);
  const std::string cli = CliPath(), from = root + "/2020/data";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(fds[0]);
    execl(cli.c_str(), cli.c_str(), "carry-over", "--from", from.c_str(), "--root", root.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string line;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the command ended before it was killed: " << line;
  ASSERT_NE(line.find("carry-over: "), std::string::npos) << line;
}

TEST(CarryOverCommand, AKilledRunFinishedByASecondGivesTheFileOfAnUninterruptedRun) {
  TestInstallation home;  // scratch folders and environment
  const std::string root = home.Root() + "/both";
  const store::InstallResult now = InstallBothYears(root);
  const std::vector<std::string> carryOver = {"carry-over", "--from", root + "/2020/data", "--root", root};

  KillAfterFirstProgressLine(root);
  // Killed after the taxpayers were replaced and before the last return.
  EXPECT_EQ(QueryNumber(now.dataFile, "SELECT State FROM CarryOverTBL"), 1);
  const std::int64_t carriedBeforeKill = QueryNumber(now.dataFile, "SELECT COUNT(*) FROM DeclarationTbl");
  EXPECT_LT(carriedBeforeKill, kReturns);
  const CliResult rerun = RunCli(carryOver);
  ASSERT_EQ(rerun.exitCode, 0) << rerun.err;
  EXPECT_NE(rerun.out.find("returns carried: " + std::to_string(kReturns - carriedBeforeKill)), std::string::npos)
      << rerun.out;
  EXPECT_NE(rerun.out.find("returns skipped: " + std::to_string(carriedBeforeKill)), std::string::npos) << rerun.out;
  const std::string resumed = Dump(now.dataFile);

  // The same file carried again in one go, from the start.
  {
    store::Database::OpenOptions open;
    open.password = "629";
    store::Database::Open(now.dataFile, open)->Execute("DELETE FROM CarryOverTBL");
  }
  const CliResult once = RunCli(carryOver);
  ASSERT_EQ(once.exitCode, 0) << once.err;
  EXPECT_NE(once.out.find("returns carried: " + std::to_string(kReturns)), std::string::npos) << once.out;
  EXPECT_EQ(Dump(now.dataFile), resumed);
}

TEST(CarryOverCommand, RefusesBadArgumentsAndAFolderWithoutLastYearsFile) {
  TestInstallation home;
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"carry-over"}, "--from DIR is required"},
      {{"carry-over", "--from"}, "missing value after --from"},
      {{"carry-over", "--from", home.Root(), "--year", "2020"}, "unknown argument --year"},
      {{"carry-over", "--from", home.Root() + "/nothing"}, "holds no data file of 2020"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace rudoru21::test
