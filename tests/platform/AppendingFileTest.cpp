#include "platform/AppendingFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/TestRegistry.h"

namespace rudoru21::platform {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) { return test::ReadFileText(path); }

class AppendingFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const std::string folder_ = test::MakeTempFolder();
  const std::string path_ = folder_ + "/event.log";
};

// Whatever happens to the path between two appends, the second lands in the
// file the path names then, as if the file were opened for each append.
TEST_F(AppendingFileTest, EachAppendLandsInTheFileThePathNamesThen) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> between;
    std::string atPath;
  } cases[] = {
      {"nothing", [](const std::string&) {}, "one\ntwo\n"},
      {"removed", [](const std::string& p) { fs::remove(p); }, "two\n"},
      {"renamed away", [](const std::string& p) { fs::rename(p, p + ".old"); }, "two\n"},
      {"replaced",
       [](const std::string& p) {
         std::ofstream(p + ".new", std::ios::binary) << "other\n";
         fs::rename(p + ".new", p);
       },
       "other\ntwo\n"},
      {"truncated", [](const std::string& p) { fs::resize_file(p, 0); }, "two\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    AppendingFile file;
    ASSERT_TRUE(file.Append(path_, "one\n"));
    c.between(path_);
    ASSERT_TRUE(file.Append(path_, "two\n"));
    EXPECT_EQ(ReadAll(path_), c.atPath);
  }
}

TEST_F(AppendingFileTest, AnotherPathGetsTheLaterAppends) {
  AppendingFile file;
  ASSERT_TRUE(file.Append(path_, "one\n"));
  ASSERT_TRUE(file.Append(path_ + "2", "two\n"));
  EXPECT_EQ(ReadAll(path_), "one\n");
  EXPECT_EQ(ReadAll(path_ + "2"), "two\n");
}

TEST_F(AppendingFileTest, LinkPutInPlaceOfTheFileIsNotFollowed) {
  const std::string target = folder_ + "/target";
  std::ofstream(target, std::ios::binary) << "kept\n";
  AppendingFile file;
  ASSERT_TRUE(file.Append(path_, "one\n"));
  fs::remove(path_);
  fs::create_symlink(target, path_);
  EXPECT_FALSE(file.Append(path_, "two\n"));
  EXPECT_EQ(ReadAll(target), "kept\n");
}

TEST_F(AppendingFileTest, MissingFolderFailsUntilItExists) {
  const std::string inFolder = folder_ + "/later/event.log";
  AppendingFile file;
  EXPECT_FALSE(file.Append(inFolder, "one\n"));
  fs::create_directory(folder_ + "/later");
  EXPECT_TRUE(file.Append(inFolder, "two\n"));
  EXPECT_EQ(ReadAll(inFolder), "two\n");
}

}  // namespace
}  // namespace rudoru21::platform
