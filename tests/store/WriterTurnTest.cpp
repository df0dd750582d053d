// Writers of one file take turns: processes that write again and again
// without a pause keep no other writer out beyond a short wait, and no write
// is lost.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "store/DbError.h"
#include "store/ScratchDatabase.h"
#include "store/Transaction.h"

namespace rudoru21::store::test {
namespace {

struct Crowd {
  const char* name;
  int busyWriters;  // processes that write without a pause
};

// Two and four processes at once.
const Crowd kCrowds[] = {{"TwoProcesses", 1}, {"FourProcesses", 3}};

void PrintTo(const Crowd& c, std::ostream* os) { *os << c.name; }

// How long one transaction holds the turn, as a return's computation holds it.
constexpr auto kHold = std::chrono::milliseconds(2);
// What the latecomer waits at most for each of its turns: a writer that
// writes again at once must not keep it out for longer.
constexpr int kLatecomerBoundMs = 100;
constexpr int kLatecomerWrites = 8;

bool StopAsked(int stopFd) {
  pollfd p{stopFd, POLLIN, 0};
  return poll(&p, 1, 0) > 0;
}

// Waits (at most a few seconds) for a byte on `fd`.
bool ByteArrives(int fd) {
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  return poll(&p, 1, 5000) > 0 && read(fd, &c, 1) == 1;
}

// The busy writers: told to stop and waited for however the test ends.
class BusyWriters {
 public:
  BusyWriters() = default;
  ~BusyWriters() { Stop(); }
  BusyWriters(const BusyWriters&) = delete;
  BusyWriters& operator=(const BusyWriters&) = delete;

  void Add(pid_t pid) { pids_.push_back(pid); }
  void SetStopFd(int fd) { stopFd_ = fd; }
  // Tells them to stop; true when every one ended with success.
  bool Stop() {
    if (stopFd_ >= 0) close(stopFd_);
    stopFd_ = -1;
    bool allWell = true;
    for (pid_t pid : pids_) {
      int status = 0;
      allWell = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allWell;
    }
    pids_.clear();
    return allWell;
  }

 private:
  std::vector<pid_t> pids_;
  int stopFd_ = -1;
};

// Writes rows tagged `tag` in back-to-back transactions until the stop pipe
// closes; tells `startedFd` after its first commit. Exits 0 when every
// transaction committed.
[[noreturn]] void BusyWriter(const ScratchDatabase& scratch, int tag, int startedFd, int stopFd) {
  int status = 0;
  try {
    auto db = scratch.Open(false, "629", 5000);
    db->Execute("PRAGMA synchronous = OFF");  // the turns are what is tested, not the disk
    bool told = false;
    while (!StopAsked(stopFd)) {
      const auto level = db->BeginTrans();
      db->Execute("INSERT INTO Other (SampleID, Label) VALUES (?, 'busy')", {Variant(Long{tag})});
      std::this_thread::sleep_for(kHold);
      db->CommitTrans(level);
      if (!told) {
        told = write(startedFd, "s", 1) == 1;
        if (!told) status = 4;
      }
    }
    db->Close();
  } catch (...) {
    status = 3;
  }
  _exit(status);
}

class WriterTurnTest : public testing::TestWithParam<Crowd> {};

TEST_P(WriterTurnTest, ALatecomerGetsItsTurnWhileOthersWriteWithoutPause) {
  ScratchDatabase scratch;
  std::array<int, 2> started{};
  std::array<int, 2> stop{};
  ASSERT_EQ(pipe(started.data()), 0);
  ASSERT_EQ(pipe(stop.data()), 0);
  BusyWriters writers;
  writers.SetStopFd(stop[1]);
  for (int i = 0; i < GetParam().busyWriters; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(started[0]);
      close(stop[1]);
      BusyWriter(scratch, 100 + i, started[1], stop[0]);
    }
    writers.Add(pid);
  }
  close(started[1]);
  close(stop[0]);
  for (int i = 0; i < GetParam().busyWriters; ++i) {
    ASSERT_TRUE(ByteArrives(started[0])) << "a busy writer never got to write";
  }

  int refused = 0;
  {
    auto db = scratch.Open(false, "629", kLatecomerBoundMs);
    db->Execute("PRAGMA synchronous = OFF");
    for (int n = 0; n < kLatecomerWrites; ++n) {
      const long number = ErrorNumberOf([&] {
        Transaction tx(*db);
        db->Execute("INSERT INTO Other (SampleID, Label) VALUES (1, 'late')");
        tx.Commit();
      });
      if (number != 0) {
        EXPECT_EQ(number, dberr::kLocked);
        ++refused;
      }
    }
    db->Close();
  }
  EXPECT_TRUE(writers.Stop()) << "a busy writer failed";
  close(started[0]);
  EXPECT_EQ(refused, 0) << "the latecomer waited past its bound " << refused << " times";
  auto db = scratch.Open();
  EXPECT_EQ(db->Lookup("SELECT COUNT(*) FROM Other WHERE SampleID = 1").ToLong(), kLatecomerWrites - refused)
      << "every committed write is kept";
}

INSTANTIATE_TEST_SUITE_P(Crowds, WriterTurnTest, ::testing::ValuesIn(kCrowds),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rudoru21::store::test
