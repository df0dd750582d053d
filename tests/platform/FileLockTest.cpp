#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/TestRegistry.h"

namespace rudoru21::platform {
namespace {

using Mode = FileLock::Mode;

class FileLockTest : public ::testing::Test {
 protected:
  FileLockTest() : folder_(test::MakeTempFolder()), path_(folder_ + "/data.mdb.lock") {}
  ~FileLockTest() override { std::filesystem::remove_all(folder_); }
  std::string folder_, path_;
};

TEST_F(FileLockTest, SharedAndExclusiveLocksConflictAsReadersAndWriters) {
  struct Case {
    Mode first, second;
    bool secondSucceeds;
  };
  for (const auto& c : std::vector<Case>{{Mode::Shared, Mode::Shared, true},
                                         {Mode::Shared, Mode::Exclusive, false},
                                         {Mode::Exclusive, Mode::Shared, false},
                                         {Mode::Exclusive, Mode::Exclusive, false}}) {
    FileLock a, b;
    ASSERT_TRUE(a.Lock(path_, c.first, false));
    EXPECT_EQ(b.Lock(path_, c.second, false), c.secondSucceeds);
    EXPECT_EQ(b.IsLocked(), c.secondSucceeds);
    a.Unlock();
    EXPECT_FALSE(a.IsLocked());
    b.Unlock();
    EXPECT_TRUE(b.Lock(path_, c.second, false)) << "free again after unlocking";
  }
  EXPECT_TRUE(std::filesystem::exists(path_)) << "the side file stays";
}

TEST_F(FileLockTest, TheLockLastsAsLongAsItsOwner) {
  FileLock other;
  {
    FileLock a;
    ASSERT_TRUE(a.Lock(path_, Mode::Exclusive, false));
    FileLock moved(std::move(a));
    EXPECT_FALSE(a.IsLocked());
    EXPECT_TRUE(moved.IsLocked());
    EXPECT_FALSE(other.Lock(path_, Mode::Shared, false));
  }
  EXPECT_TRUE(other.Lock(path_, Mode::Shared, true));
  // Relocking in another mode first releases the own lock.
  EXPECT_TRUE(other.Lock(path_, Mode::Exclusive, false));
}

TEST_F(FileLockTest, FailsWhenTheSideFileCannotBeOpened) {
  FileLock a;
  EXPECT_FALSE(a.Lock(folder_ + "/missing/x.lock", Mode::Shared, false));
  EXPECT_FALSE(a.Lock(folder_, Mode::Shared, false));
  EXPECT_FALSE(a.IsLocked());
}

// No other user may open a side file and hold its lock against the engine,
// whatever the umask; an old one left open to all is restricted; a link
// planted at the name is refused, not followed.
TEST_F(FileLockTest, SideFilesAreTheOwnersAloneAndLinksAreNotFollowed) {
  namespace fs = std::filesystem;
  const mode_t old = umask(0);
  FileLock lock;
  ASSERT_TRUE(lock.Lock(path_, Mode::Exclusive, false));
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  lock.Unlock();
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(lock.Lock(path_, Mode::Exclusive, false));
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  umask(old);

  fs::create_symlink(folder_ + "/elsewhere", folder_ + "/planted.lock");
  FileLock planted;
  EXPECT_FALSE(planted.Lock(folder_ + "/planted.lock", Mode::Exclusive, false));
  EXPECT_FALSE(fs::exists(folder_ + "/elsewhere"));
}

}  // namespace
}  // namespace rudoru21::platform
