#include <gtest/gtest.h>

#include <filesystem>

#include "FrameInstallation.h"
#include "core/RuntimeError.h"
#include "frame/FileUtil.h"
#include "frame/mSYS.h"

namespace rudoru21 {
namespace {

using test::FrameInstallation;
namespace fs = std::filesystem;

TEST(FileUtilTest, FolderOfAPathEndsInASlash) {
  EXPECT_EQ(FileFolderOf("/srv/qvr/data/viveraz2021.mdb"), "/srv/qvr/data/");
  EXPECT_EQ(FileFolderOf("/viveraz2021.mdb"), "/");
  EXPECT_EQ(FileFolderOf("/srv/qvr/"), "/srv/qvr/");
  EXPECT_EQ(FileFolderOf("viveraz2021.mdb"), "");
}

TEST(FileUtilTest, DeleteRemovesAFileAndIgnoresAMissingOne) {
  FrameInstallation inst;
  const std::string file = inst.Root() + "UCompact.MDB";
  FrameInstallation::WriteFile(file, "x");
  Long status = -1;
  FileDelete(file, status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(FrameInstallation::Exists(file));
  FileDelete(file, status);
  EXPECT_EQ(status, 0);
}

TEST(FileUtilTest, CopyOverwritesTheDestination) {
  FrameInstallation inst;
  const std::string source = inst.Root() + "a.mdb";
  const std::string destination = inst.Root() + "b.mdb";
  FrameInstallation::WriteFile(source, "new contents");
  FrameInstallation::WriteFile(destination, "old contents, longer than the new ones");
  Long status = -1;
  FileCopy(source, destination, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(FrameInstallation::ReadFile(destination), "new contents");
  EXPECT_EQ(uFileCopy(source, inst.Root() + "c.mdb"), 0);
  EXPECT_EQ(FrameInstallation::ReadFile(inst.Root() + "c.mdb"), "new contents");
  for (const auto& entry : fs::directory_iterator(inst.Root())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);  // no temporary copy left
  }
}

TEST(FileUtilTest, FailedCopyRaisesAndKeepsTheDestination) {
  FrameInstallation inst;
  const std::string destination = inst.Root() + "b.mdb";
  FrameInstallation::WriteFile(destination, "old");
  Long status = 0;
  try {
    FileCopy(inst.Root() + "missing.mdb", destination, status);
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), err::kFileNotFound);
  }
  EXPECT_EQ(status, err::kFileNotFound);
  EXPECT_EQ(FrameInstallation::ReadFile(destination), "old");
  EXPECT_NE(uFileCopy(inst.Root() + "missing.mdb", destination), 0);
  FrameInstallation::WriteFile(inst.Root() + "a.mdb", "x");
  EXPECT_EQ(uFileCopy(inst.Root() + "a.mdb", inst.Root() + "no/such/folder/b.mdb"), err::kPathNotFound);
}

// The mode is restricted on the file itself; a link in its place, even one
// of the user's own, is left alone and so is what it points at.
TEST(FileUtilTest, RestrictingToTheOwnerNeverFollowsALink) {
  FrameInstallation inst;
  const std::string target = inst.Root() + "another users file";
  const std::string link = inst.Root() + "VIVEraz2021Sub.mdb";
  FrameInstallation::WriteFile(target, "x");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  fs::create_symlink(target, link);
  EXPECT_EQ(FileRestrictToOwner(link), err::kPermissionDenied);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(FileRestrictToOwner(target), 0);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FileRestrictToOwner(inst.Root() + "missing"), err::kFileNotFound);
}

TEST(FileUtilTest, DocumentsFolderHasNoTrailingSlash) {
  FrameInstallation inst;
  EXPECT_EQ(uGetMyDocumentPath(0) + "/", inst.Documents());
}

struct CutCase {
  const char* text;
  Integer length;
  const char* expected;
};

class TextCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(TextCutTest, CutsToCp932Bytes) {
  const CutCase& c = GetParam();
  EXPECT_EQ(TextCut(c.text, c.length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCutTest,
                         ::testing::Values(CutCase{"abcdef", 4, "abcd"}, CutCase{"abc", 28, "abc"},
                                           CutCase{"給与所得", 4, "給与"}, CutCase{"給与所得", 5, "給与"},
                                           CutCase{"a給与", 2, "a"}, CutCase{"ｱｲｳｴ", 3, "ｱｲｳ"},
                                           CutCase{"abc", 0, ""}, CutCase{"abc", -1, ""}, CutCase{"", 5, ""}));

TEST(SupportInfTest, VersionLineOverridesTheRegistryVersion) {
  FrameInstallation inst;
  const std::string file = inst.Root() + "support.inf";
  EXPECT_EQ(ReadSupportInfVersion(file), std::nullopt);
  FrameInstallation::WriteFile(file, "[General]\r\n x[=製品ﾊﾞｰｼﾞｮﾝ=]9\r\n[=製品ﾊﾞｰｼﾞｮﾝ=]2.1.0 SP1\r\n[=製品ﾊﾞｰｼﾞｮﾝ=]3\r\n");
  EXPECT_EQ(ReadSupportInfVersion(file), "2.1.0 SP1");
  // The same in CP932: [=製品ﾊﾞｰｼﾞｮﾝ=] is 5B 3D 90 BB 95 69 CA DE B0 BC DE AE DD 3D 5D.
  FrameInstallation::WriteFile(file, "a\r\n[=\x90\xBB\x95\x69\xCA\xDE\xB0\xBC\xDE\xAE\xDD=]4.0\r\n");
  EXPECT_EQ(ReadSupportInfVersion(file), "4.0");
  FrameInstallation::WriteFile(file, "no marker here\n");
  EXPECT_EQ(ReadSupportInfVersion(file), std::nullopt);
}

}  // namespace
}  // namespace rudoru21
