// Two users who claim the same return at the same moment never both get it:
// real processes race for it, round after round; a holder's death frees its
// claim. On a local file, a shared one and data on a server.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "declaration/CDeclarationT.h"
#include "declaration/ClaimPlaces.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/ReturnClaims.h"
#include "platform/Environment.h"

namespace rudoru21::test {
namespace {

constexpr int kRacers = 5;
constexpr int kRounds = 12;

struct Claim {
  Long result;
  Long declarationID;
};

class ClaimRaceTest : public DeclarationFixture, public testing::WithParamInterface<Place> {
 protected:
  const char* Layout() const override { return GetParam().layout; }
  bool DataOnServer() const override { return GetParam().onServer; }
};

// Claims taxpayer `kumiaiID`'s return of 2021 as a front end does.
Claim ClaimTheReturn(Long kumiaiID = 5) {
  CDeclarationT d;
  d.Clear();
  d.SetKumiaiID(kumiaiID);
  d.SetDecYear(2021);
  d.SetUsedFlg(true);
  const Long result = d.Create();
  return Claim{result, d.DeclarationID()};
}

// Each racer opens the data file once, then for every byte on its start pipe
// claims the return and reports the result.
[[noreturn]] void Racer(int startFd, int resultFd) {
  if (CDB().DBOpen() != 0) _exit(2);
  char go = 0;
  while (read(startFd, &go, 1) == 1) {
    const Claim claim = ClaimTheReturn();
    if (write(resultFd, &claim, sizeof claim) != static_cast<ssize_t>(sizeof claim)) _exit(3);
  }
  _exit(0);
}

TEST_P(ClaimRaceTest, OnlyOneOfManyRacingProcessesGetsTheReturn) {
  const Long id = AddReturnRow(5, 2021);
  const std::string dataFile = install_->DataFile();
  db_->Close();

  std::array<int, 2> results{};
  ASSERT_EQ(pipe(results.data()), 0);
  std::vector<int> starts;
  std::vector<pid_t> racers;
  for (int i = 0; i < kRacers; ++i) {
    std::array<int, 2> start{};
    ASSERT_EQ(pipe(start.data()), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(start[1]);
      close(results[0]);
      Racer(start[0], results[1]);
    }
    close(start[0]);
    starts.push_back(start[1]);
    racers.push_back(pid);
  }
  close(results[1]);

  auto db = OpenFile(dataFile);
  for (int round = 0; round < kRounds; ++round) {
    db->Execute("UPDATE DeclarationTbl SET UsedFlg=0");
    for (int fd : starts) ASSERT_EQ(write(fd, "g", 1), 1);
    int winners = 0;
    int inUse = 0;
    for (int i = 0; i < kRacers; ++i) {
      Claim claim{};
      ASSERT_EQ(read(results[0], &claim, sizeof claim), static_cast<ssize_t>(sizeof claim));
      EXPECT_EQ(claim.declarationID, id);
      if (claim.result == 1) ++winners;
      if (claim.result == kInUse) ++inUse;
    }
    ASSERT_EQ(winners, 1) << "round " << round;
    ASSERT_EQ(inUse, kRacers - 1) << "round " << round;
    EXPECT_TRUE(db->Lookup("SELECT UsedFlg FROM DeclarationTbl WHERE DeclarationID=?", {Variant(id)}).ToBool());
  }
  for (int fd : starts) close(fd);
  for (pid_t pid : racers) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  close(results[0]);
}

// Claims return (5, 2021), reports the result on `resultFd` and waits to be
// killed, holding the claim.
[[noreturn]] void Holder(int resultFd) {
  if (CDB().DBOpen() != 0) _exit(2);
  const Claim claim = ClaimTheReturn();
  if (write(resultFd, &claim, sizeof claim) != static_cast<ssize_t>(sizeof claim)) _exit(3);
  for (;;) pause();
}

Long ClaimReturn5() { return ClaimTheReturn().result; }

// A holder file's lock goes with its process; a server ends a dead client's
// session (and its lock) when the session next reads its connection, a moment
// after the kill. Waits for that, never for long.
bool HolderBecomesGone(Long decID) {
  for (int i = 0; i < 500; ++i) {
    if (claims::HolderIsGone(decID)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A holder killed with SIGKILL runs no clean-up: its claim stays set, yet the
// next user gets the return, while a live holder keeps it.
TEST_P(ClaimRaceTest, AClaimOfAKilledHolderIsTakenOverAndALiveHoldersIsNot) {
  const Long id = AddReturnRow(5, 2021);
  const Long otherID = AddReturnRow(6, 2021);
  db_->Close();
  std::array<int, 2> results{};
  ASSERT_EQ(pipe(results.data()), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(results[0]);
    Holder(results[1]);
  }
  close(results[1]);
  Claim claim{};
  ASSERT_EQ(read(results[0], &claim, sizeof claim), static_cast<ssize_t>(sizeof claim));
  close(results[0]);
  ASSERT_EQ(claim.result, 1);

  OpenDataFile();
  const std::optional<claims::Holder> recorded = claims::RecordedHolder(id);
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->processID, holder);
  EXPECT_EQ(recorded->host, platform::HostName());
  EXPECT_EQ(ClaimReturn5(), kInUse) << "the holder lives";
  const Claim other = ClaimTheReturn(6);
  EXPECT_EQ(other.result, 1) << "another return is free meanwhile";
  EXPECT_EQ(other.declarationID, otherID);
  std::optional<claims::Holder> seen;
  EXPECT_EQ(claims::ReleaseAbandonedClaim(id, seen), claims::ReleaseOutcome::HolderAlive);

  ASSERT_EQ(kill(holder, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(Column(id, "UsedFlg").ToBool()) << "nobody cleared the flag";
  ASSERT_TRUE(HolderBecomesGone(id));
  EXPECT_EQ(ClaimReturn5(), 1) << "the dead holder's claim is taken over";
  EXPECT_EQ(claims::RecordedHolder(id)->processID, platform::ProcessID());
  EXPECT_EQ(ClaimReturn5(), kInUse) << "and now held by this process";
  CDeclarationT().SetUsedFlg(id, false);
  CDeclarationT().SetUsedFlg(otherID, false);
  EXPECT_FALSE(claims::RecordedHolder(id).has_value());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE UsedFlg<>0"), 0);
}

// A claim set without a holder (by an engine that kept none, or by hand) is
// respected until an administrator releases it.
TEST_P(ClaimRaceTest, AClaimWithoutARecordedHolderWaitsForTheAdministrator) {
  const Long id = AddReturnRow(5, 2021, true);
  EXPECT_EQ(ClaimReturn5(), kInUse);
  std::optional<claims::Holder> holder;
  EXPECT_EQ(claims::ReleaseAbandonedClaim(id, holder), claims::ReleaseOutcome::Released);
  EXPECT_FALSE(holder.has_value());
  EXPECT_EQ(claims::ReleaseAbandonedClaim(id, holder), claims::ReleaseOutcome::NotClaimed);
  EXPECT_EQ(ClaimReturn5(), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, ClaimRaceTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rudoru21::test
