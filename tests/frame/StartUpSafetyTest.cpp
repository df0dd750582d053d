// Start-up writes nowhere it should not: folder settings that would put the
// engine's files in the wrong place are refused, nothing is reached through a
// link another user planted, and the temporary files a killed process left
// in its folders are removed, but nothing else.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "FrameInstallation.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"

namespace rudoru21 {
namespace {

using test::FrameInstallation;
namespace fs = std::filesystem;

// A user other than the one running the tests (nobody).
constexpr uid_t kOtherUser = 65534;

class StartUpSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override { cwd_ = fs::current_path(); }
  void TearDown() override { fs::current_path(cwd_); }

  // The reason start-up gave, which must name the setting or the link.
  static std::string Reason() { return StartUpFailureReason(); }

  FrameInstallation inst;
  CSYS sys;
  fs::path cwd_;
};

// ---------------------------------------------------------------------------
// Folder settings

struct UnsafeFolder {
  const char* name;      // the test case
  const char* setting;   // the registry value
  // The value, made from the installation's root folder (which is also the
  // current folder while start-up runs, so that relative paths resolve).
  std::function<std::string(const std::string& root)> value;
};

void PrintTo(const UnsafeFolder& c, std::ostream* os) { *os << c.name; }

// A folder every user of the machine may write, holding what start-up copies.
std::string OpenFolder(const std::string& root) {
  const std::string folder = root + "open/";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all);
  for (const char* file : {"VIVEraz2021Sub.mdb", "adrdata.mdb", "rudoru21"}) {
    fs::copy_file(root + "install/" + file, folder + file, fs::copy_options::overwrite_existing);
  }
  return folder;
}

const UnsafeFolder kUnsafeFolders[] = {
    {"RootAsWorkFolder", "WorkFolder", [](const std::string&) { return std::string("/"); }},
    {"RootAsDataFolder", "DataPath", [](const std::string&) { return std::string("/"); }},
    {"RelativeInstallFolder", "InstallFolder", [](const std::string&) { return std::string("install/"); }},
    {"RelativeWorkFolder", "WorkFolder", [](const std::string&) { return std::string("install"); }},
    {"RelativeDataFolder", "DataPath", [](const std::string&) { return std::string("./data/"); }},
    {"WorkFolderEveryoneWrites", "WorkFolder", OpenFolder},
    {"InstallFolderEveryoneWrites", "InstallFolder", OpenFolder},
};

class UnsafeFolderTest : public StartUpSafetyTest, public ::testing::WithParamInterface<UnsafeFolder> {};

TEST_P(UnsafeFolderTest, IsRefusedNamingTheSetting) {
  const UnsafeFolder& c = GetParam();
  fs::current_path(inst.Root());
  FrameInstallation::SetThis(c.setting, c.value(inst.Root()));
  EXPECT_EQ(sys.Initial(), -1);
  EXPECT_NE(Reason().find(std::string("\"") + c.setting + "\""), std::string::npos) << Reason();
  EXPECT_FALSE(FrameInstallation::Exists(inst.Root() + "QVRLOG")) << "nothing was written into the current folder";
}

INSTANTIATE_TEST_SUITE_P(Settings, UnsafeFolderTest, ::testing::ValuesIn(kUnsafeFolders),
                         [](const ::testing::TestParamInfo<UnsafeFolder>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Planted links

struct PlantedLink {
  const char* name;
  const char* at;      // below the work folder: where the link is planted
  bool toFolder;       // the link points at a folder (else at a file)
};

void PrintTo(const PlantedLink& c, std::ostream* os) { *os << c.name; }

const PlantedLink kPlantedLinks[] = {
    {"WorkFolder", "", true},
    {"LogFolder", "log", true},
    {"PersonalNumberStore", "VIVEraz2021Sub.mdb", false},
    {"AddressDatabase", "adrdata.mdb", false},
    {"SettingsRecord", "QVRLOG", false},
};

class PlantedLinkTest : public StartUpSafetyTest, public ::testing::WithParamInterface<PlantedLink> {
 protected:
  void SetUp() override {
    StartUpSafetyTest::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs the super-user";
    victimFolder_ = inst.Root() + "victim/";
    victimFile_ = victimFolder_ + "file";
    FrameInstallation::WriteFile(victimFile_, "another user's file");
    fs::permissions(victimFile_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::others_read);
  }

  // Plants a link at `path` to the victim, owned by `owner`.
  void Plant(const std::string& path, bool toFolder, uid_t owner) {
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_symlink(toFolder ? victimFolder_ : victimFile_, path);
    ASSERT_EQ(lchown(path.c_str(), owner, owner), 0);
  }

  // The work folder, a real one unless the link replaces it.
  std::string WorkFolder() const { return inst.Root() + "work"; }

  std::string victimFolder_;
  std::string victimFile_;
};

// A link another user planted stops start-up before anything goes through it:
// the victim's folder gets no file and its file keeps content and mode.
TEST_P(PlantedLinkTest, AnotherUsersLinkIsNeverFollowed) {
  const PlantedLink& c = GetParam();
  if (*c.at != '\0') fs::create_directories(WorkFolder());
  const std::string at = *c.at == '\0' ? WorkFolder() : WorkFolder() + "/" + c.at;
  Plant(at, c.toFolder, kOtherUser);
  FrameInstallation::SetThis("WorkFolder", WorkFolder() + "/");

  EXPECT_EQ(sys.Initial(), -1);
  EXPECT_NE(Reason().find(at), std::string::npos) << Reason();
  std::size_t entries = 0;
  for (const auto& e : fs::directory_iterator(victimFolder_)) entries += e.path().filename() != "file" ? 1 : 0;
  EXPECT_EQ(entries, 0u) << "something was written into the victim's folder";
  EXPECT_EQ(FrameInstallation::ReadFile(victimFile_), "another user's file");
  struct stat st {};
  ASSERT_EQ(stat(victimFile_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u) << "the victim's file mode changed";
}

// A link the user (or the administrator) made is the user's own choice.
TEST_P(PlantedLinkTest, TheUsersOwnLinkIsFollowed) {
  const PlantedLink& c = GetParam();
  if (*c.at != '\0') fs::create_directories(WorkFolder());
  const std::string at = *c.at == '\0' ? WorkFolder() : WorkFolder() + "/" + c.at;
  Plant(at, c.toFolder, geteuid());
  FrameInstallation::SetThis("WorkFolder", WorkFolder() + "/");
  EXPECT_EQ(sys.Initial(), 0) << Reason();
}

INSTANTIATE_TEST_SUITE_P(Places, PlantedLinkTest, ::testing::ValuesIn(kPlantedLinks),
                         [](const ::testing::TestParamInfo<PlantedLink>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Temporary files left by a killed process

struct LeftFile {
  const char* name;      // in the work folder
  bool removed;          // whether start-up removes it
  bool heldByAWriter;    // a live writer keeps it locked
  bool fresh;            // changed a moment ago
  bool anotherUsers;     // owned by another user
};

void PrintTo(const LeftFile& c, std::ostream* os) { *os << c.name; }

const LeftFile kLeftFiles[] = {
    {"QVRLOG.tmp-0123456789ab", true, false, false, false},
    {"VIVEraz2021Sub.mdb.tmp-a1b2c3d4e5f6", true, false, false, false},
    {"VIVEraz2021wk.mdb.tmp-ffffffffffff", true, false, false, false},
    {"adrdata.mdb.tmp-00000000000a", true, false, false, false},
    // Not surely left by a killed process of the engine.
    {"QVRLOG.tmp-abcdef012345", false, true, false, false},
    {"QVRLOG.tmp-123456789abc", false, false, true, false},
    {"QVRLOG.tmp-fedcba987654", false, false, false, true},
    {"QVRLOG.tmp-0123456789AB", false, false, false, false},
    {"QVRLOG.tmp-0123456789a", false, false, false, false},
    {"QVRLOG.tmp-0123456789abc", false, false, false, false},
    {"QVRLOG.tmp-notours", false, false, false, false},
    {"report.txt.tmp-0123456789ab", false, false, false, false},
    {"QVRLOG.tmp", false, false, false, false},
};

class LeftTemporaryTest : public StartUpSafetyTest, public ::testing::WithParamInterface<LeftFile> {};

TEST_P(LeftTemporaryTest, OnlyTheEnginesOwnStaleTemporariesGo) {
  const LeftFile& c = GetParam();
  if (c.anotherUsers && geteuid() != 0) GTEST_SKIP() << "giving a file away needs the super-user";
  const std::string work = inst.Root() + "work/";
  const std::string path = work + c.name;
  FrameInstallation::WriteFile(path, "left");
  if (c.anotherUsers) {
    ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherUser), 0);
  }
  if (!c.fresh) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(path, old);
  }
  int holder = -1;
  if (c.heldByAWriter) {
    holder = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
  }
  FrameInstallation::SetThis("WorkFolder", work);
  ASSERT_EQ(sys.Initial(), 0) << Reason();
  if (holder >= 0) close(holder);
  EXPECT_EQ(!FrameInstallation::Exists(path), c.removed);
  if (c.removed) {
    EXPECT_NE(FrameInstallation::ReadFile(SysBlock().EvLogFile).find(c.name), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LeftTemporaryTest, ::testing::ValuesIn(kLeftFiles),
                         [](const ::testing::TestParamInfo<LeftFile>& info) { return std::to_string(info.index); });

// A link planted under a temporary's name is left as it is, and so is what
// it points at.
TEST_F(StartUpSafetyTest, ALinkNamedLikeATemporaryIsLeftAlone) {
  const std::string work = inst.Root() + "work/";
  fs::create_directories(work);
  FrameInstallation::WriteFile(inst.Root() + "victim", "another user's file");
  fs::last_write_time(inst.Root() + "victim", fs::file_time_type::clock::now() - std::chrono::hours(1));
  fs::create_symlink(inst.Root() + "victim", work + "QVRLOG.tmp-0123456789ab");
  FrameInstallation::SetThis("WorkFolder", work);
  ASSERT_EQ(sys.Initial(), 0) << Reason();
  EXPECT_TRUE(fs::is_symlink(work + "QVRLOG.tmp-0123456789ab"));
  EXPECT_EQ(FrameInstallation::ReadFile(inst.Root() + "victim"), "another user's file");
}

}  // namespace
}  // namespace rudoru21
