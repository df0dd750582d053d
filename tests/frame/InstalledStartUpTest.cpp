#include <gtest/gtest.h>

#include <filesystem>

#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "platform/Environment.h"
#include "store/Installer.h"
#include "support/TestInstallation.h"

namespace rudoru21 {
namespace {

namespace fs = std::filesystem;

struct InstalledCase {
  const char* layout;
  const char* edition;
  bool withPreviousYear;
};

Long EditionOf(const std::string& subSystem) {
  if (subSystem == "Umiko") return kEditionUmiko;
  if (subSystem == "Roder") return kEditionRoder;
  if (subSystem == "Lindar") return kEditionLindar;
  if (subSystem == "Pitavo") return kEditionPitavo;
  return kEditionNoren;
}

class InstalledStartUpTest : public ::testing::TestWithParam<InstalledCase> {};

// An installation made by the installer starts, and every property holds the
// folder or file the start-up derives from the installation's settings.
TEST_P(InstalledStartUpTest, StartsWithEveryPropertySet) {
  const InstalledCase& c = GetParam();
  test::TestInstallation::Options options;
  options.layout = c.layout;
  options.edition = c.edition;
  options.withPreviousYear = c.withPreviousYear;
  test::TestInstallation inst(options);
  const store::InstallResult& r = inst.Result();
  const bool standAlone = std::string(c.layout) == "StandAlone";

  CSYS sys;
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.InstallDir(), r.installDir);
  EXPECT_EQ(sys.WorkDir(), r.workDir);
  EXPECT_EQ(sys.DataDir(), r.dataDir);
  EXPECT_EQ(sys.DataFile(), r.dataFile);
  EXPECT_EQ(sys.WorkdataFile(), standAlone ? r.dataFile : r.workDataFile);
  EXPECT_EQ(sys.SysType(), standAlone ? myStandAlone : std::string(c.layout) == "LAN" ? myLAN : 0);
  EXPECT_EQ(sys.ReportYear(), 2021);
  EXPECT_EQ(sys.SchemaVersion(), store::kSchemaVersion);
  EXPECT_FALSE(sys.ProgVersion().empty());
  EXPECT_EQ(sys.MyNumDir(), standAlone ? r.workDir
                                       : platform::DocumentsFolder().value() + "Quorvane/QVR2022/" +
                                             InstallationFolderName(r.dataDir) + "/");
  EXPECT_TRUE(fs::exists(sys.MyNumDir() + "VIVEraz2021Sub.mdb"));
  EXPECT_TRUE(fs::exists(sys.WorkDir() + "adrdata.mdb"));
  EXPECT_EQ(SysBlock().LogFile, r.workDir + "QVRLOG");
  EXPECT_TRUE(fs::is_directory(r.workDir + "log"));
  EXPECT_EQ(SysBlock().EditionCode, EditionOf(c.edition));
  EXPECT_FALSE(sys.IsUnyoMode());
  EXPECT_FALSE(sys.CheckWTSRun());
  if (c.withPreviousYear) {
    EXPECT_EQ(sys.PrevDataDir(), inst.PreviousYear()->dataDir);
    EXPECT_EQ(sys.PrevDataFile(), inst.PreviousYear()->dataFile);
  } else {
    EXPECT_EQ(sys.PrevDataFile(), "");
  }
  EXPECT_EQ(sys.NextYearProc(), standAlone && c.withPreviousYear);
  EXPECT_TRUE(sys.CheckThisYeardir(r.dataDir));

  R_QVRLOG log;
  ASSERT_EQ(sys.LogRead(log), 0);
  EXPECT_EQ(fs::file_size(SysBlock().LogFile), R_QVRLOG::kRecordLength);
  ASSERT_EQ(sys.SysEvLogWrite(EvLogKind::kFunction, "start"), 0);
}

TEST(InstalledUnyoStartUpTest, AdministrationToolStartsOnACooperativeInstallation) {
  test::TestInstallation::Options options;
  options.layout = "LAN";
  options.edition = "Umiko";
  test::TestInstallation inst(options);
  CSYS sys;
  ASSERT_EQ(sys.UnyoInitial(), 0);
  EXPECT_TRUE(sys.IsUnyoMode());
  EXPECT_TRUE(sys.IsUmiko());
  EXPECT_EQ(sys.DataFile(), inst.DataFile());
  EXPECT_EQ(sys.WorkdataFile(), inst.Result().workDataFile);
  EXPECT_NE(sys.GetQVRPRGNAME().find("運用ツール"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Installations, InstalledStartUpTest,
                         ::testing::Values(InstalledCase{"StandAlone", "Roder", false},
                                           InstalledCase{"StandAlone", "Pitavo", true},
                                           InstalledCase{"LAN", "Noren", true},
                                           InstalledCase{"ALL", "Umiko", false}));

}  // namespace
}  // namespace rudoru21
