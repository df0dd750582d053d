// A claim guards its return: only the process that holds it saves the return
// or releases it, and nobody removes a return another user holds; a holder
// row whose token the engine never makes names no file. On a local file, a
// shared one and data on a server.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "declaration/CDeclarationT.h"
#include "declaration/ClaimPlaces.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/ReturnClaims.h"
#include "declaration/StandInSchedules.h"
#include "platform/Environment.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21::test {
namespace {

namespace fs = std::filesystem;

// A write of the return that another user's claim must stop.
struct GuardedWrite {
  const char* name;
  std::function<Long(Long declarationID)> run;
};

const GuardedWrite kGuardedWrites[] = {
    {"SaveAllData", [](Long) { return CDeclarationT().SaveAllData(); }},
    {"Save", [](Long) { return CDeclarationT().Save(); }},
    {"ReleaseWithSetUsedFlg", [](Long id) { return CDeclarationT().SetUsedFlg(id, false); }},
    {"ClaimWithSetUsedFlg", [](Long id) { return CDeclarationT().SetUsedFlg(id, true); }},
    {"ReMoveAllData", [](Long) { return CDeclarationT().ReMoveAllData(); }},
    {"ReMove", [](Long) { return CDeclarationT().ReMove(); }},
};

void PrintTo(const GuardedWrite& w, std::ostream* os) { *os << w.name; }

// Loads taxpayer `kumiaiID`'s return of 2021 as the current return, claiming
// it when `claim` is true. The result of Create.
Long LoadReturn(Long kumiaiID, bool claim) {
  CDeclarationT d;
  d.Clear();
  d.SetKumiaiID(kumiaiID);
  d.SetDecYear(2021);
  d.SetUsedFlg(claim);
  return d.Create();
}

// Another user's process that claims return (5, 2021) as a front end does and
// holds it until it is killed.
class OtherHolder {
 public:
  OtherHolder() {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      Long result = -1;
      if (CDB().DBOpen() == 0) result = LoadReturn(5, true);
      if (write(ready[1], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) _exit(3);
      for (;;) pause();
    }
    close(ready[1]);
    Long result = 0;
    claimed_ = read(ready[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result) && result == 1;
    close(ready[0]);
  }
  ~OtherHolder() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;

  bool Claimed() const { return claimed_; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool claimed_ = false;
};

class ClaimGuardTest : public DeclarationFixture, public testing::WithParamInterface<std::tuple<Place, GuardedWrite>> {
 protected:
  const char* Layout() const override { return std::get<0>(GetParam()).layout; }
  bool DataOnServer() const override { return std::get<0>(GetParam()).onServer; }
};

// Whatever this process tries on a return another user holds, nothing is
// written, the claim stays the holder's, and the refusal names the holder.
TEST_P(ClaimGuardTest, AReturnAnotherUserHoldsIsNeitherWrittenNorReleasedNorTaken) {
  const GuardedWrite& write = std::get<1>(GetParam());
  const Long id = AddReturnRow(5, 2021);
  db_->Close();
  OtherHolder holder;
  ASSERT_TRUE(holder.Claimed());
  OpenDataFile();
  ASSERT_EQ(LoadReturn(5, false), 1);  // opened without claiming it, as a careless front end might
  StandInsForAll();
  Calls().clear();
  MessageBoxRecorder boxes;

  EXPECT_EQ(write.run(id), kInUse);
  EXPECT_TRUE(Calls().empty()) << "no schedule was saved or removed";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE DeclarationID=? AND UsedFlg<>0", {Variant(id)}), 1);
  const std::optional<claims::Holder> recorded = claims::RecordedHolder(id);
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->processID, holder.Pid()) << "the claim is still the holder's";
  EXPECT_NE(EventLog().find("process " + std::to_string(holder.Pid())), std::string::npos) << EventLog();
  EXPECT_EQ(LoadReturn(5, true), kInUse) << "and the holder still has it";
}

INSTANTIATE_TEST_SUITE_P(Places, ClaimGuardTest, ::testing::Combine(::testing::ValuesIn(kPlaces),
                                                                    ::testing::ValuesIn(kGuardedWrites)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class OwnClaimTest : public DeclarationFixture, public testing::WithParamInterface<Place> {
 protected:
  const char* Layout() const override { return GetParam().layout; }
  bool DataOnServer() const override { return GetParam().onServer; }
};

// A return nobody claims is saved by no one: the front end claims it first.
// Releasing it changes nothing, and it may be removed.
TEST_P(OwnClaimTest, AReturnNobodyClaimsIsNotSaved) {
  const Long id = AddReturnRow(5, 2021);
  ASSERT_EQ(LoadReturn(5, false), 1);
  StandInsForAll();
  Calls().clear();
  MessageBoxRecorder boxes;
  EXPECT_EQ(CDeclarationT().SaveAllData(), kInUse);
  EXPECT_EQ(CDeclarationT().Save(), kInUse);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(boxes.Count(), 1u) << "the whole-return save tells the user";
  EXPECT_NE(EventLog().find("is not claimed by this process"), std::string::npos) << EventLog();
  EXPECT_EQ(CDeclarationT().SetUsedFlg(id, false), 0);
  EXPECT_EQ(CDeclarationT().ReMoveAllData(), 0);
}

// The order the README gives a front end works from the claim to the release,
// and the release ends this process's hold on the return.
TEST_P(OwnClaimTest, TheHolderSavesAndReleasesItsReturn) {
  const Long id = AddReturnRow(5, 2021);
  ASSERT_EQ(LoadReturn(5, true), 1);
  StandInsForAll();
  CDeclarationT d;
  EXPECT_NE(d.CreateAllData(), -1);
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(d.Save(), 0);
  EXPECT_EQ(d.SetUsedFlg(id, false), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE UsedFlg<>0"), 0);
  EXPECT_EQ(d.SaveAllData(), kInUse) << "released: no longer this process's to save";
}

INSTANTIATE_TEST_SUITE_P(Places, OwnClaimTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// Tokens another user could write into the holder table of a shared file.
const char* const kHostileTokens[] = {
    "../../../victim",
    "../victim",
    "/tmp/victim",
    "sub/victim",
    "0123456789abcdef0123456789abcdef",   // lower case: not the engine's
    "0123456789ABCDEF0123456789ABCDE",    // one digit short
    "0123456789ABCDEF0123456789ABCDEF0",  // one too many
    "0123456789ABCDEF 123456789ABCDEF",
};

class HostileTokenTest : public DeclarationFixture, public testing::WithParamInterface<std::tuple<Place, const char*>> {
 protected:
  const char* Layout() const override { return std::get<0>(GetParam()).layout; }
};

// A holder row whose token the engine never makes counts as a gone holder:
// the return is taken over, and no file the token would name is touched.
TEST_P(HostileTokenTest, ATokenTheEngineNeverMakesNamesNoFile) {
  const std::string token = std::get<1>(GetParam());
  const Long id = AddReturnRow(5, 2021, true);
  const std::string folder = install_->DataFile() + ".claims/";
  fs::create_directories(folder);
  const fs::path victim = fs::path(folder + token + ".lock").lexically_normal();
  fs::create_directories(victim.parent_path());
  std::ofstream(victim) << "another user's file";
  db_->Execute("INSERT INTO ClaimHolderTbl (DeclarationID, Token, Host, ProcessID, UserName, Since) "
               "VALUES (?, ?, 'elsewhere', 4242, 'mallory', '2021-03-01 09:00:00')",
               {Variant(id), Variant(token)});

  EXPECT_TRUE(claims::HolderIsGone(id));
  EXPECT_EQ(LoadReturn(5, true), 1) << "the claim is taken over";
  EXPECT_EQ(claims::RecordedHolder(id)->processID, platform::ProcessID());
  EXPECT_TRUE(fs::exists(victim)) << victim << " was removed";
}

const Place kFilePlaces[] = {kPlaces[0], kPlaces[1]};

INSTANTIATE_TEST_SUITE_P(Places, HostileTokenTest,
                         ::testing::Combine(::testing::ValuesIn(kFilePlaces), ::testing::ValuesIn(kHostileTokens)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace rudoru21::test
