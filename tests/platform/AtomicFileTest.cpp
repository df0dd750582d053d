#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/TestRegistry.h"

namespace rudoru21::platform {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) { return test::ReadFileText(path); }

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetTemporarySuffixSourceForTesting({});
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Temporary names taken from a list, then from "fresh0", "fresh1", ...
  void UseSuffixes(std::vector<std::string> suffixes) {
    SetTemporarySuffixSourceForTesting([list = std::move(suffixes), n = std::size_t{0}]() mutable {
      const std::string s = n < list.size() ? list[n] : "fresh" + std::to_string(n - list.size());
      ++n;
      return s;
    });
  }

  const std::string folder_ = test::MakeTempFolder();
  const std::string target_ = folder_ + "/settings.dat";
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(ReplaceFileAtomically(target_, "first"));
  ASSERT_TRUE(ReplaceFileAtomically(target_, "second, longer"));
  ASSERT_TRUE(ReplaceFileAtomically(target_, ""));
  EXPECT_EQ(ReadAll(target_), "");
  ASSERT_TRUE(ReplaceFileAtomically(target_, "end"));
  EXPECT_EQ(ReadAll(target_), "end");
  EXPECT_EQ(Names(), std::vector<std::string>{"settings.dat"});
}

// A reader that opens the file while it is replaced over and over sees one
// whole version each time, never a truncated or mixed file.
TEST_F(AtomicFileTest, AReaderSeesTheOldOrTheNewContentNeverAPart) {
  const std::string a(256 * 1024, 'a');
  const std::string b(256 * 1024 + 7, 'b');
  ASSERT_TRUE(ReplaceFileAtomically(target_, a));
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      const std::string seen = ReadAll(target_);
      if (seen != a && seen != b) ++torn;
    }
  });
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(ReplaceFileAtomically(target_, i % 2 ? a : b));
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0);
}

TEST_F(AtomicFileTest, AFailedReplacementKeepsTheOldFileAndCleansUp) {
  WriteText(target_, "old");
  // The target's name is taken by a folder with something in it: the rename fails.
  const std::string blocked = folder_ + "/blocked";
  fs::create_directory(blocked);
  WriteText(blocked + "/inside", "x");
  EXPECT_FALSE(ReplaceFileAtomically(blocked, "new"));
  EXPECT_TRUE(fs::is_directory(blocked));
  // The folder of the target does not exist: nothing can be created.
  EXPECT_FALSE(ReplaceFileAtomically(folder_ + "/missing/settings.dat", "new"));
  EXPECT_EQ(ReadAll(target_), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"blocked", "settings.dat"}));
}

// Someone who can write the folder plants a link at the temporary name the
// writer will pick: the writer must neither write through it nor reuse it.
TEST_F(AtomicFileTest, APlantedLinkAtTheTemporaryNameIsNotFollowed) {
  const std::string victim = folder_ + "/victim";
  WriteText(victim, "precious");
  WriteText(target_, "old");
  fs::create_symlink(victim, target_ + ".tmp-planted");
  fs::create_symlink(folder_ + "/nowhere", target_ + ".tmp-dangling");
  UseSuffixes({"planted", "dangling"});

  ASSERT_TRUE(ReplaceFileAtomically(target_, "new"));
  EXPECT_EQ(ReadAll(target_), "new");
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(target_)));
  EXPECT_EQ(ReadAll(victim), "precious");
  EXPECT_FALSE(fs::exists(folder_ + "/nowhere"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target_ + ".tmp-planted")));
  EXPECT_FALSE(fs::exists(target_ + ".tmp-fresh0")) << "the temporary file took the target's name";

  // Every name the writer tries is taken: it gives up and changes nothing.
  SetTemporarySuffixSourceForTesting([] { return std::string("planted"); });
  EXPECT_FALSE(ReplaceFileAtomically(target_, "newer"));
  EXPECT_EQ(ReadAll(target_), "new");
  EXPECT_EQ(ReadAll(victim), "precious");
}

TEST_F(AtomicFileTest, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
  const std::string victim = folder_ + "/victim";
  WriteText(victim, "precious");
  fs::create_symlink(victim, target_);
  ASSERT_TRUE(ReplaceFileAtomically(target_, "new"));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(target_)));
  EXPECT_EQ(ReadAll(target_), "new");
  EXPECT_EQ(ReadAll(victim), "precious");
}

TEST_F(AtomicFileTest, NewFilesAreTheOwnersOnlyUnlessAskedOtherwise) {
  const mode_t old = umask(0);
  ASSERT_TRUE(ReplaceFileAtomically(target_, "secret"));
  EXPECT_EQ(ModeOf(target_), 0600u);

  ReplaceOptions shared;
  shared.mode = 0644;
  ASSERT_TRUE(ReplaceFileAtomically(target_, "shared", shared));
  EXPECT_EQ(ModeOf(target_), 0644u);

  ReplaceOptions keep;
  keep.keepExisting = true;
  chmod(target_.c_str(), 0640);
  ASSERT_TRUE(ReplaceFileAtomically(target_, "kept", keep));
  EXPECT_EQ(ModeOf(target_), 0640u);
  const std::string fresh = folder_ + "/fresh.dat";
  ASSERT_TRUE(ReplaceFileAtomically(fresh, "new", keep));
  EXPECT_EQ(ModeOf(fresh), 0600u) << "a new file has nothing to keep";
  umask(old);
}

TEST_F(AtomicFileTest, CopiesIntoPlaceTheSameWay) {
  const std::string source = folder_ + "/source.mdb";
  std::string bytes(200 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  WriteText(source, bytes);
  WriteText(target_, "old");
  fs::create_symlink(folder_ + "/victim", target_ + ".tmp-planted");
  UseSuffixes({"planted"});

  ASSERT_TRUE(CopyFileAtomically(source, target_));
  EXPECT_EQ(ReadAll(target_), bytes);
  EXPECT_EQ(ModeOf(target_), 0600u);
  EXPECT_FALSE(fs::exists(folder_ + "/victim"));

  EXPECT_FALSE(CopyFileAtomically(folder_ + "/missing.mdb", target_));
  EXPECT_FALSE(CopyFileAtomically(folder_, target_)) << "a folder is not a file to copy";
  EXPECT_EQ(ReadAll(target_), bytes);
  EXPECT_EQ(Names(), (std::vector<std::string>{"settings.dat", "settings.dat.tmp-planted", "source.mdb"}));
}

TEST_F(AtomicFileTest, RenamesACompleteFileDurably) {
  WriteText(target_, "old");
  WriteText(folder_ + "/compacted", "new");
  ASSERT_TRUE(RenameDurably(folder_ + "/compacted", target_));
  EXPECT_EQ(ReadAll(target_), "new");
  EXPECT_FALSE(RenameDurably(folder_ + "/compacted", target_));
  EXPECT_EQ(ReadAll(target_), "new");
}

}  // namespace
}  // namespace rudoru21::platform
