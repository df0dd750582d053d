// A run that fails because the disk is full says so, and points at the
// event log only when the log holds the line. The installation lies on a
// small file system of its own (a tmpfs in a mount namespace of a child
// process), which the test fills.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CliRun.h"
#include "support/ScopedEnv.h"
#include "support/TestInstallation.h"
#include "support/TestRegistry.h"

namespace rudoru21::test {
namespace {

namespace fs = std::filesystem;

// What the child saw.
struct Outcome {
  int exitCode = -1;
  bool eventLogNamed = false;  // the message points at an event log
  bool eventLogHoldsIt = false;  // and that log holds the failure's line
  char message[2048] = {};
};

// Writes zeros into `folder` until its file system is full.
void FillTheDisk(const std::string& folder) {
  std::FILE* f = std::fopen((folder + "/filler").c_str(), "wb");
  if (f == nullptr) return;
  static const char kBlock[4096] = {};
  while (std::fwrite(kBlock, 1, sizeof kBlock, f) == sizeof kBlock) {
  }
  std::fclose(f);
}

// In the child: the event log the message names, "" when none.
std::string NamedEventLog(const std::string& err) {
  const std::string mark = "see the event log ";
  const std::size_t at = err.find(mark);
  if (at == std::string::npos) return {};
  const std::size_t end = err.find('\n', at);
  return err.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size());
}

// Runs in a child: a private mount of a small file system at `folder`, an
// installation on it, the disk filled, and a return computed.
[[noreturn]] void ComputeOnAFullDisk(const std::string& folder, int resultFd) {
  Outcome out;
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=24m") != 0) {
    _exit(77);  // no mount namespace here
  }
  {
    std::unique_ptr<TestInstallation> inst;
    {
      const ScopedEnv tmp("TMPDIR", folder);  // the installation on the small file system
      inst = std::make_unique<TestInstallation>();
    }
    FillTheDisk(folder);
    const CliResult r = RunCli({"compute", ExamplePath("salaried.json"), "--root", inst->Root()});
    out.exitCode = r.exitCode;
    const std::string log = NamedEventLog(r.err);
    out.eventLogNamed = !log.empty();
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.eventLogHoldsIt = !text.empty() && text.find("compute: ") != std::string::npos;
    std::snprintf(out.message, sizeof out.message, "%s", r.err.c_str());
  }
  const bool sent = write(resultFd, &out, sizeof out) == static_cast<ssize_t>(sizeof out);
  _exit(sent ? 0 : 3);
}

TEST(DiskFullTest, AFailureOnAFullDiskNamesTheFullDisk) {
  const std::string folder = MakeTempFolder();
  std::array<int, 2> result{};
  ASSERT_EQ(pipe(result.data()), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(result[0]);
    ComputeOnAFullDisk(folder, result[1]);
  }
  close(result[1]);
  Outcome out;
  const bool got = read(result[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
  close(result[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount of a small file system here";
  ASSERT_TRUE(got);
  EXPECT_EQ(out.exitCode, 1) << out.message;
  EXPECT_NE(std::string(out.message).find("is full"), std::string::npos) << out.message;
  if (out.eventLogNamed) {
    EXPECT_TRUE(out.eventLogHoldsIt) << "the event log named is empty: " << out.message;
  }
}

}  // namespace
}  // namespace rudoru21::test
