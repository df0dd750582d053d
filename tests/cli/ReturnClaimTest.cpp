// The claim of a return across runs of the command: a live holder keeps it
// (and a refused run changes nothing), a killed one leaves it free, and
// `release` frees only what nobody holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "CliRun.h"
#include "declaration/CDeclarationT.h"
#include "frame/CSYS.h"
#include "store/CDB.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

const char* const kSalaried = R"({
  "taxpayer": {"number": "1001", "name": "山田 太郎", "birthday": "1960-01-01"},
  "form": "A",
  "income": [{"kind": 6, "receipts": 5500000}]
})";

const char* const kRenamed = R"({
  "taxpayer": {"number": "1001", "name": "別人 花子", "birthday": "1990-12-31", "sex": "F"},
  "rename": true,
  "form": "B",
  "income": [{"kind": 6, "receipts": 1000000}]
})";

// Every column of every row of a table, as text.
std::string Rows(const std::string& file, const std::string& table) {
  sqlite3* db = nullptr;
  std::string text;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table).c_str(), -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
          const unsigned char* v = sqlite3_column_text(st, c);
          text += (v != nullptr ? reinterpret_cast<const char*>(v) : "NULL") + std::string("|");
        }
        text += "\n";
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return text;
}

// Another user's process holding the installation's one return, as a front
// end holds it, until it is killed.
class HeldReturn {
 public:
  HeldReturn() {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      Hold(ready[1]);
    }
    close(ready[1]);
    Long result = 0;
    claimed_ = read(ready[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result) && result == 1;
    close(ready[0]);
  }
  ~HeldReturn() { Kill(); }
  HeldReturn(const HeldReturn&) = delete;
  HeldReturn& operator=(const HeldReturn&) = delete;

  bool Claimed() const { return claimed_; }
  pid_t Pid() const { return pid_; }
  // SIGKILL: the holder runs no clean-up at all.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  [[noreturn]] static void Hold(int readyFd) {
    CSYS sys;
    CDB cdb;
    Long result = -1;
    if (sys.Initial() == 0 && cdb.Initial(&sys).ToLong() == 0 && cdb.DBOpen() == 0) {
      CDeclarationT d;
      d.Clear();
      d.SetKumiaiID(ProcessDataBase()->Lookup("SELECT KumiaiID FROM DeclarationTbl").ToLong());
      d.SetDecYear(2021);
      d.SetUsedFlg(true);
      result = d.Create();
    }
    if (write(readyFd, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) _exit(3);
    for (;;) pause();
  }

  pid_t pid_ = -1;
  bool claimed_ = false;
};

TEST(ReturnClaimTest, ARefusedRunChangesNothingAndReleaseWaitsForTheHolder) {
  TestInstallation inst;
  ASSERT_EQ(RunCli({"compute", "-", "--root", inst.Root()}, kSalaried).exitCode, 0);
  const std::string taxpayers = Rows(inst.DataFile(), "KumiaiTbl");
  const std::string rows = Rows(inst.DataFile(), "SK_SinkokusyoTBL");

  HeldReturn held;
  ASSERT_TRUE(held.Claimed());
  const CliResult refused = RunCli({"compute", "-", "--root", inst.Root()}, kRenamed);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("in use by another user"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("process " + std::to_string(held.Pid())), std::string::npos) << refused.err;
  EXPECT_EQ(Rows(inst.DataFile(), "KumiaiTbl"), taxpayers) << "name, birthday and form kept";
  EXPECT_EQ(Rows(inst.DataFile(), "SK_SinkokusyoTBL"), rows);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM DeclarationTbl"), 1) << "no second return";

  const CliResult kept = RunCli({"release", "--taxpayer", "1001", "--root", inst.Root()});
  EXPECT_EQ(kept.exitCode, 1);
  EXPECT_NE(kept.err.find("still runs"), std::string::npos) << kept.err;
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT UsedFlg FROM DeclarationTbl"), -1);  // true as stored

  held.Kill();
  const CliResult released = RunCli({"release", "--taxpayer", "1001", "--root", inst.Root()});
  EXPECT_EQ(released.exitCode, 0) << released.err;
  EXPECT_NE(released.out.find("released"), std::string::npos) << released.out;
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT UsedFlg FROM DeclarationTbl"), 0);
  EXPECT_EQ(RunCli({"release", "--taxpayer", "1001", "--root", inst.Root()}).exitCode, 0) << "not claimed";
}

TEST(ReturnClaimTest, AReturnLeftClaimedByAKilledRunIsComputedAgain) {
  TestInstallation inst;
  ASSERT_EQ(RunCli({"compute", "-", "--root", inst.Root()}, kSalaried).exitCode, 0);
  HeldReturn held;
  ASSERT_TRUE(held.Claimed());
  held.Kill();
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT UsedFlg FROM DeclarationTbl"), -1);  // true as stored
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, kRenamed);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT UsedFlg FROM DeclarationTbl"), 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM ClaimHolderTbl"), 0);
}

TEST(ReturnClaimTest, ReleaseRefusesBadArgumentsAndUnknownTaxpayers) {
  TestInstallation inst;
  ASSERT_EQ(RunCli({"compute", "-", "--root", inst.Root()}, kSalaried).exitCode, 0);
  EXPECT_EQ(RunCli({"release", "--root", inst.Root()}).exitCode, 2);
  EXPECT_EQ(RunCli({"release", "--taxpayer"}).exitCode, 2);
  EXPECT_EQ(RunCli({"release", "--taxpayer", "1001", "--force"}).exitCode, 2);
  const CliResult unknown = RunCli({"release", "--taxpayer", "9999", "--root", inst.Root()});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("9999"), std::string::npos) << unknown.err;
}

// Without --root the installation RUDORU21_REGISTRY names is used, not the
// default one; --root still wins.
TEST(ReturnClaimTest, ComputeWithoutRootUsesTheRegistryTheEnvironmentNames) {
  TestInstallation inst;  // sets RUDORU21_REGISTRY to its registry file
  ASSERT_EQ(RunCli({"compute", "-"}, kSalaried).exitCode, 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM DeclarationTbl"), 1);
  EXPECT_FALSE(std::filesystem::exists(inst.HomeDir() + ".local/share/rudoru21/default"));

  const ScopedEnv missing("RUDORU21_REGISTRY", inst.Root() + "/nothing.reg");
  const CliResult r = RunCli({"compute", "-"}, kSalaried);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("nothing.reg"), std::string::npos) << r.err;
  EXPECT_EQ(RunCli({"compute", "-", "--root", inst.Root()}, kSalaried).exitCode, 0) << "the option wins";
}

}  // namespace
}  // namespace rudoru21::test
