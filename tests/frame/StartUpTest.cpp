/*
 * Drives start-up of the system object against a throwaway installation and checks the
 * process-wide settings block that start-up fills. Each test gets a fresh FrameInstallation with a
 * registry file and install, data and previous-year folders. It edits registry values through that
 * installation, calls Initial or UnyoInitial, and reads the outcome through CSYS accessors and
 * SysBlock. Start-up returns 0 on success and -1 when it rejects a setting; the failure reason,
 * event log, copied files and folder layout are then checked. Later groups cover writing DataDir,
 * recognising this year's and earlier years' folders, settings keys per tax year, and titles and
 * help files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "FrameInstallation.h"
#include "platform/Environment.h"
#include "platform/Registry.h"

namespace rudoru21 {
namespace {

using test::FrameInstallation;
namespace fs = std::filesystem;

// Members are built in declaration order, so the installation exists before the CSYS object. Every
// CSYS reads the one shared block, as the end of the first test shows, so sys is only a handle for
// starting up and reading accessors.
class StartUpTest : public ::testing::Test {
 protected:
  FrameInstallation inst;
  CSYS sys;
};

// With the fixture's registry untouched the layout is stand-alone: the work folder is the install
// folder, the work data file is the data file itself, and the personal-number folder equals the
// work folder. Both previous-year values stay empty, so NextYearProc is false.
TEST_F(StartUpTest, StandAloneInstallationFixesEveryProperty) {
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.InstallDir(), inst.Install());
  EXPECT_EQ(sys.WorkDir(), inst.Install());
  EXPECT_EQ(sys.DataDir(), inst.Data());
  EXPECT_EQ(sys.DataFile(), inst.Data() + "viveraz2021.mdb");
  EXPECT_EQ(sys.WorkdataFile(), sys.DataFile());
  EXPECT_EQ(sys.MyNumDir(), sys.WorkDir());
  EXPECT_EQ(sys.SysType(), myStandAlone);
  EXPECT_EQ(sys.ReportYear(), 2021);
  EXPECT_EQ(sys.ProgVersion(), "1.0.3");  // no support.inf beside the test program
  EXPECT_EQ(sys.SchemaVersion(), "2021.1");
  EXPECT_EQ(sys.PrevDataDir(), "");
  EXPECT_EQ(sys.PrevDataFile(), "");
  EXPECT_FALSE(sys.NextYearProc());
  EXPECT_TRUE(sys.IsRoder());
  EXPECT_FALSE(sys.IsNoren() || sys.IsUmiko() || sys.IsPitavo());
  EXPECT_FALSE(sys.IsUnyoMode());
  EXPECT_FALSE(sys.CheckWTSRun());
  EXPECT_EQ(sys.SystemFontSize(), 0);
  EXPECT_TRUE(sys.IsDisplayStandard());

  // LogFile lies in the work folder, the two keys are the current and previous year's, and the
  // previous data file name carries the year before ReportYear: 2021 gives viveraz2020.mdb.
  const SysSettings& block = SysBlock();
  EXPECT_EQ(block.LogFile, inst.Install() + "QVRLOG");
  EXPECT_EQ(block.ThisRegKey, FrameInstallation::kThisKey);
  EXPECT_EQ(block.PrevRegKey, FrameInstallation::kPrevKey);
  EXPECT_EQ(block.PrevDataFileName, "viveraz2020.mdb");
  EXPECT_EQ(block.EditionCode, kEditionRoder);
  // The event log name is RODIzUra_ followed by 20 and twelve more digits, inside a log folder
  // that start-up creates under the install folder.
  EXPECT_TRUE(std::regex_match(block.EvLogFile, std::regex(".*/install/log/RODIzUra_20[0-9]{12}\\.log")));
  EXPECT_TRUE(fs::is_directory(inst.Install() + "log"));
  // WindowsUserName is taken from the logged-on user name that the platform layer reports.
  EXPECT_EQ(block.WindowsUserName, platform::LoggedOnUserName());

  // The sub database goes to the personal-number folder, the address database
  // to the work folder.
  EXPECT_TRUE(FrameInstallation::Exists(sys.MyNumDir() + "VIVEraz2021Sub.mdb"));
  EXPECT_TRUE(FrameInstallation::Exists(sys.WorkDir() + "adrdata.mdb"));
  // Every CSYS sees the one process-wide block.
  EXPECT_EQ(CSYS().DataFile(), sys.DataFile());
}

// Before Initial has run, the accessors give empty text, zero numbers and false flags.
TEST_F(StartUpTest, EverythingIsEmptyBeforeStartUp) {
  EXPECT_EQ(sys.InstallDir(), "");
  EXPECT_EQ(sys.DataFile(), "");
  EXPECT_EQ(sys.SysType(), 0);
  EXPECT_EQ(sys.ReportYear(), 0);
  EXPECT_FALSE(sys.IsNoren());
}

// The expected work folder ends in a slash although the setting has none, so start-up appends it.
// QVRLOG moves with the databases, while the install folder stays as before.
TEST_F(StartUpTest, WorkFolderSettingReplacesTheInstallFolderAsWorkFolder) {
  fs::create_directories(inst.Root() + "work");
  FrameInstallation::SetThis("WorkFolder", inst.Root() + "work");  // no trailing "/": one is added
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.WorkDir(), inst.Root() + "work/");
  EXPECT_EQ(sys.InstallDir(), inst.Install());
  EXPECT_TRUE(FrameInstallation::Exists(inst.Root() + "work/adrdata.mdb"));
  EXPECT_TRUE(FrameInstallation::Exists(inst.Root() + "work/VIVEraz2021Sub.mdb"));
  EXPECT_EQ(SysBlock().LogFile, inst.Root() + "work/QVRLOG");
}

// A WorkFolder that names an absent folder makes start-up return -1.
TEST_F(StartUpTest, MissingWorkFolderFails) {
  FrameInstallation::SetThis("WorkFolder", inst.Root() + "nowhere/");
  EXPECT_EQ(sys.Initial(), -1);
}

// Files are copied into the work folder only when the target is absent, so a pre-existing
// adrdata.mdb keeps the user's content.
TEST_F(StartUpTest, ExistingCopiesAreNotOverwritten) {
  fs::create_directories(inst.Root() + "work");
  FrameInstallation::SetThis("WorkFolder", inst.Root() + "work/");
  FrameInstallation::WriteFile(inst.Root() + "work/adrdata.mdb", "user's address database");
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(FrameInstallation::ReadFile(inst.Root() + "work/adrdata.mdb"), "user's address database");
}

// One row of the layout table: the PackageStyle text, the expected Initial result and SysType, and
// whether a separate work file and personal-number folder are used.
struct LayoutCase {
  const char* packageStyle;
  Long result;
  Long sysType;
  bool workFileInWorkFolder;
};

class LayoutTest : public StartUpTest, public ::testing::WithParamInterface<LayoutCase> {};

// In the shared layouts the work data file is VIVEraz2021wk.mdb in the install folder. The
// personal-number folder lies under Documents and is named from InstallationFolderName of the data
// folder. The stand-alone layout reuses the data file and the work folder instead.
TEST_P(LayoutTest, PackageStyleDecidesLayoutAndWorkFile) {
  const LayoutCase& c = GetParam();
  FrameInstallation::SetThis("PackageStyle", c.packageStyle);
  ASSERT_EQ(sys.Initial(), c.result);
  if (c.result != 0) return;
  EXPECT_EQ(sys.SysType(), c.sysType);
  if (c.workFileInWorkFolder) {
    EXPECT_EQ(sys.WorkdataFile(), inst.Install() + "VIVEraz2021wk.mdb");
    EXPECT_EQ(sys.MyNumDir(), inst.Documents() + "Quorvane/QVR2022/" + InstallationFolderName(sys.DataDir()) + "/");
    EXPECT_TRUE(FrameInstallation::Exists(sys.MyNumDir() + "VIVEraz2021Sub.mdb"));
  } else {
    EXPECT_EQ(sys.WorkdataFile(), sys.DataFile());
    EXPECT_EQ(sys.MyNumDir(), sys.WorkDir());
  }
}

// Only the three exact texts pass, because matching is case-sensitive: standalone fails just like
// empty or unknown text. ALL is accepted, reports SysType 0, and still uses the shared work-file
// layout.
INSTANTIATE_TEST_SUITE_P(Styles, LayoutTest,
                         ::testing::Values(LayoutCase{"StandAlone", 0, myStandAlone, false},
                                           LayoutCase{"LAN", 0, myLAN, true},
                                           LayoutCase{"ALL", 0, 0, true},
                                           LayoutCase{"", -1, 0, false},
                                           LayoutCase{"standalone", -1, 0, false},
                                           LayoutCase{"Network", -1, 0, false}));

// One row of the edition table: the SubSystem text, the expected result and the expected
// EditionCode.
struct EditionCase {
  const char* subSystem;
  Long result;
  Long edition;
};

class EditionTest : public StartUpTest, public ::testing::WithParamInterface<EditionCase> {};

// Each Is flag is true exactly when EditionCode is its edition, so Lindar sets none of the four.
TEST_P(EditionTest, SubSystemDecidesEdition) {
  const EditionCase& c = GetParam();
  FrameInstallation::SetThis("SubSystem", c.subSystem);
  ASSERT_EQ(sys.Initial(), c.result);
  if (c.result != 0) return;
  EXPECT_EQ(SysBlock().EditionCode, c.edition);
  EXPECT_EQ(sys.IsNoren(), c.edition == kEditionNoren);
  EXPECT_EQ(sys.IsUmiko(), c.edition == kEditionUmiko);
  EXPECT_EQ(sys.IsRoder(), c.edition == kEditionRoder);
  EXPECT_EQ(sys.IsPitavo(), c.edition == kEditionPitavo);
}

// Edition names match exactly, so the lower-case roder, an unknown name and empty text all fail.
INSTANTIATE_TEST_SUITE_P(Editions, EditionTest,
                         ::testing::Values(EditionCase{"Umiko", 0, kEditionUmiko}, EditionCase{"Roder", 0, kEditionRoder},
                                           EditionCase{"Lindar", 0, kEditionLindar},
                                           EditionCase{"Pitavo", 0, kEditionPitavo},
                                           EditionCase{"Noren", 0, kEditionNoren},
                                           EditionCase{"Kumamoto", -1, 0}, EditionCase{"roder", -1, 0},
                                           EditionCase{"", -1, 0}));

struct BadSettingCase {
  const char* name;
  const char* value;  // nullptr: the value is removed by writing the key without it
};

class BadSettingTest : public StartUpTest, public ::testing::WithParamInterface<BadSettingCase> {};

// The failure reason must name the setting in double quotes and give the registry file path, so
// the message says what to change and where.
TEST_P(BadSettingTest, StartUpFailsNamingTheSetting) {
  const BadSettingCase& c = GetParam();
  FrameInstallation::SetThis(c.name, c.value);
  EXPECT_EQ(sys.Initial(), -1);
  const std::string reason = StartUpFailureReason();
  EXPECT_NE(reason.find(std::string("\"") + c.name + "\""), std::string::npos) << reason;
  EXPECT_NE(reason.find(platform::Registry::FilePath()), std::string::npos) << reason;
  // Once the work folder is known the reason is in the event log as well.
  if (std::string(c.name) != "InstallFolder") {
    EXPECT_NE(FrameInstallation::ReadFile(SysBlock().EvLogFile).find(reason), std::string::npos);
  }
  // The administration-mode start-up also returns -1 in each of these cases.
  EXPECT_EQ(sys.UnyoInitial(), -1);
}

// A failure leaves a reason behind, and the next successful Initial must clear it, so a stale
// message never outlives its cause.
TEST_F(StartUpTest, ASuccessfulStartUpHasNoFailureReason) {
  FrameInstallation::SetThis("DataPath", "");
  ASSERT_EQ(sys.Initial(), -1);
  FrameInstallation::SetThis("DataPath", inst.Data());
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(StartUpFailureReason(), "");
}

// ReportYear must equal 2021, so neighbouring years, a sign, exponent form and empty text all
// fail; surrounding blanks are ignored, as NumericReportYearTextIsAccepted shows. SchemaVersion
// must be exactly 2021.1. DataPath and InstallFolder fail when empty or when they point to absent
// folders.
INSTANTIATE_TEST_SUITE_P(Values, BadSettingTest,
                         ::testing::Values(BadSettingCase{"InstallFolder", ""}, BadSettingCase{"DataPath", ""},
                                           BadSettingCase{"ReportYear", "0"}, BadSettingCase{"ReportYear", "abc"},
                                           BadSettingCase{"ReportYear", ""}, BadSettingCase{"ReportYear", "2020"},
                                           BadSettingCase{"ReportYear", "2022"}, BadSettingCase{"ReportYear", "-2021"},
                                           BadSettingCase{"ReportYear", "1e3"}, BadSettingCase{"SubSystem", "Kumamoto"},
                                           BadSettingCase{"SchemaVersion", ""}, BadSettingCase{"SchemaVersion", "21.1"},
                                           BadSettingCase{"SchemaVersion", "2021.2"},
                                           BadSettingCase{"SchemaVersion", "2021.x"},
                                           BadSettingCase{"PackageStyle", "Cloud"},
                                           // The stand-alone layout's data file is its local work file.
                                           BadSettingCase{"DataServer", "postgresql:///tax?host=/tmp"},
                                           BadSettingCase{"DataPath", "/nonexistent/rudoru21/data/"},
                                           BadSettingCase{"InstallFolder", "/nonexistent/rudoru21/program/"}));

// In the LAN layout DataServer turns DataFile into the server URI, while DataDir still names the
// data folder and the work file stays in the install folder.
TEST_F(StartUpTest, ASharedLayoutOpensTheDataOnTheServerAndKeepsItsWorkFileLocal) {
  const std::string uri = "postgresql:///tax?host=/tmp";
  FrameInstallation::SetThis("PackageStyle", "LAN");
  FrameInstallation::SetThis("DataServer", uri.c_str());
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.DataFile(), uri);
  EXPECT_EQ(sys.DataDir(), inst.Data());
  EXPECT_EQ(sys.WorkdataFile(), inst.Install() + "VIVEraz2021wk.mdb");
  sys.SetDataDir(inst.Data());
  EXPECT_EQ(sys.DataFile(), uri) << "a new data folder leaves the server's data where it is";
}

// Blanks around the year are trimmed before the number is checked.
TEST_F(StartUpTest, NumericReportYearTextIsAccepted) {
  FrameInstallation::SetThis("ReportYear", " 2021 ");
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.ReportYear(), 2021);
}

// Without a registry file nothing can be read, so DataFile stays empty.
TEST_F(StartUpTest, MissingRegistryFileFails) {
  fs::remove(inst.RegistryFile());
  EXPECT_EQ(sys.Initial(), -1);
  EXPECT_EQ(sys.DataFile(), "");
}

// A path that exists but cannot be read as a file counts as a failure as well.
TEST_F(StartUpTest, UnreadableRegistryFileFails) {
  fs::remove(inst.RegistryFile());
  fs::create_directories(inst.RegistryFile());  // a folder where the file should be
  EXPECT_EQ(sys.Initial(), -1);
}

// One unparsable line rejects the whole file. The event log entry carries the error marker and the
// registry path, so the file can be found.
TEST_F(StartUpTest, MalformedRegistryFileFailsAndIsReportedInTheEventLog) {
  std::string text = FrameInstallation::ReadFile(inst.RegistryFile());
  text += "this line is not a registry line\r\n";
  FrameInstallation::WriteFile(inst.RegistryFile(), text);
  EXPECT_EQ(sys.Initial(), -1);
  EXPECT_EQ(sys.DataFile(), "");  // nothing past the work folder is trusted
  const std::string log = FrameInstallation::ReadFile(SysBlock().EvLogFile);
  EXPECT_NE(log.find("【エラー】"), std::string::npos);
  EXPECT_NE(log.find(inst.RegistryFile()), std::string::npos);
  EXPECT_EQ(log.find("this line is not"), std::string::npos);  // values are never copied into the log
}

// A second Initial re-reads everything. DataPath is read after InstallFolder, so on failure the
// data fields are cleared while the install folder keeps the value read first.
TEST_F(StartUpTest, SecondStartUpResetsTheBlock) {
  ASSERT_EQ(sys.Initial(), 0);
  FrameInstallation::SetThis("DataPath", "");
  EXPECT_EQ(sys.Initial(), -1);
  EXPECT_EQ(sys.DataFile(), "");
  EXPECT_EQ(sys.InstallDir(), inst.Install());  // fields set before the failure stay
}

TEST_F(StartUpTest, SupportInfMissingKeepsRegistryVersion) {
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.ProgVersion(), "1.0.3");
}

// ---- last year's data and the carry-over offer ----

struct NextYearCase {
  // packageStyle and prevFile choose the layout and whether last year's data file exists; expected
  // is the NextYearProc result.
  const char* packageStyle;
  bool prevFile;
  const char* settingsFile;  // nullptr: no QVRLOG file
  bool expected;
};

class NextYearTest : public StartUpTest, public ::testing::WithParamInterface<NextYearCase> {};

// The previous key's DataPath always points at the Prev folder, so PrevDataDir is set in every
// case, while PrevDataFile is filled only when viveraz2020.mdb exists there.
TEST_P(NextYearTest, OfferedOnlyOnAStandAloneFirstRunWithLastYearsFile) {
  const NextYearCase& c = GetParam();
  FrameInstallation::SetThis("PackageStyle", c.packageStyle);
  FrameInstallation::Set(FrameInstallation::kPrevKey, "DataPath", inst.Prev());
  if (c.prevFile) FrameInstallation::WriteFile(inst.Prev() + "viveraz2020.mdb", "last year");
  if (c.settingsFile) FrameInstallation::WriteFile(inst.Install() + "QVRLOG", c.settingsFile);
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(sys.PrevDataDir(), inst.Prev());
  EXPECT_EQ(sys.PrevDataFile(), c.prevFile ? inst.Prev() + "viveraz2020.mdb" : "");
  EXPECT_EQ(sys.NextYearProc(), c.expected);
}

// The offer needs all three: the stand-alone layout, last year's file, and a QVRLOG that is absent
// or empty. Any content in QVRLOG, such as x, suppresses it.
INSTANTIATE_TEST_SUITE_P(Cases, NextYearTest,
                         ::testing::Values(NextYearCase{"StandAlone", true, nullptr, true},
                                           NextYearCase{"StandAlone", true, "", true},
                                           NextYearCase{"StandAlone", true, "x", false},
                                           NextYearCase{"StandAlone", false, nullptr, false},
                                           NextYearCase{"LAN", true, nullptr, false},
                                           NextYearCase{"ALL", true, nullptr, false}));

// ---- administration-tool mode ----

TEST_F(StartUpTest, UnyoInitialReadsTheAdministrationKeys) {
  // MirrorToUnyoKeys copies the edited settings to the administration keys, and the ordinary
  // InstallFolder is then emptied to show that UnyoInitial reads only those keys. The later
  // Initial reads the ordinary key again, fails on the emptied value and leaves administration
  // mode.
  FrameInstallation::SetThis("SubSystem", "Umiko");
  FrameInstallation::SetThis("PackageStyle", "LAN");
  FrameInstallation::MirrorToUnyoKeys();
  FrameInstallation::Set(FrameInstallation::kThisKey, "InstallFolder", "");  // the ordinary key is not read
  ASSERT_EQ(sys.UnyoInitial(), 0);
  EXPECT_TRUE(sys.IsUnyoMode());
  EXPECT_TRUE(sys.IsUmiko());
  EXPECT_EQ(SysBlock().ThisRegKey, FrameInstallation::kThisUnyoKey);
  EXPECT_EQ(SysBlock().PrevRegKey, FrameInstallation::kPrevUnyoKey);
  EXPECT_EQ(sys.InstallDir(), inst.Install());
  EXPECT_EQ(sys.Initial(), -1);  // back in ordinary mode the emptied key fails
  EXPECT_FALSE(sys.IsUnyoMode());
}

// ---- terminal sessions ----

TEST_F(StartUpTest, TerminalSessionGetsAPrivateWorkFileCopiedOnlyOnce) {
  // The environment variable makes CheckWTSRun true. In a LAN layout the work folder then becomes
  // a per-user folder under AppData, which receives the shared work file, the address database and
  // QVRLOG.
  FrameInstallation::SetThis("PackageStyle", "LAN");
  setenv("RUDORU21_TERMINAL_SESSION", "1", 1);
  ASSERT_EQ(sys.Initial(), 0);
  const std::string userFolder = inst.AppData() + "Quorvane/QVR2021/";
  EXPECT_TRUE(sys.CheckWTSRun());
  EXPECT_EQ(sys.WorkDir(), userFolder);
  EXPECT_EQ(sys.WorkdataFile(), userFolder + "VIVEraz2021wk.mdb");
  EXPECT_EQ(FrameInstallation::ReadFile(sys.WorkdataFile()), "shared work file");
  EXPECT_EQ(sys.MyNumDir(), inst.Documents() + "Quorvane/QVR2022/" + InstallationFolderName(sys.DataDir()) + "/");
  EXPECT_TRUE(FrameInstallation::Exists(userFolder + "adrdata.mdb"));
  EXPECT_EQ(SysBlock().LogFile, userFolder + "QVRLOG");

  // The private copy is the user's from now on: a changed shared file is not copied again.
  FrameInstallation::WriteFile(sys.WorkdataFile(), "user's own work");
  FrameInstallation::WriteFile(inst.Install() + "VIVEraz2021wk.mdb", "shared work file, changed");
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_EQ(FrameInstallation::ReadFile(sys.WorkdataFile()), "user's own work");
}

// With no shared work file there is nothing to copy, so start-up fails and no private copy
// appears.
TEST_F(StartUpTest, TerminalSessionWithoutSharedWorkFileFails) {
  FrameInstallation::SetThis("PackageStyle", "LAN");
  setenv("RUDORU21_TERMINAL_SESSION", "1", 1);
  fs::remove(inst.Install() + "VIVEraz2021wk.mdb");
  EXPECT_EQ(sys.Initial(), -1);
  EXPECT_FALSE(FrameInstallation::Exists(inst.AppData() + "Quorvane/QVR2021/VIVEraz2021wk.mdb"));
}

// In administration mode the private work file path is still computed, but no file is copied to
// it.
TEST_F(StartUpTest, TerminalSessionInAdministrationModeCopiesNothing) {
  FrameInstallation::SetThis("PackageStyle", "LAN");
  FrameInstallation::MirrorToUnyoKeys();
  setenv("RUDORU21_TERMINAL_SESSION", "1", 1);
  ASSERT_EQ(sys.UnyoInitial(), 0);
  EXPECT_EQ(sys.WorkdataFile(), inst.AppData() + "Quorvane/QVR2021/VIVEraz2021wk.mdb");
  EXPECT_FALSE(FrameInstallation::Exists(sys.WorkdataFile()));
}

// The stand-alone layout has no separate work file, so a terminal session keeps the install folder
// as its work folder.
TEST_F(StartUpTest, TerminalSessionOnAStandAloneLayoutKeepsTheDataFile) {
  setenv("RUDORU21_TERMINAL_SESSION", "1", 1);
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_TRUE(sys.CheckWTSRun());
  EXPECT_EQ(sys.WorkDir(), inst.Install());
  EXPECT_EQ(sys.WorkdataFile(), sys.DataFile());
}

// ---- writing DataDir ----

TEST_F(StartUpTest, WritingDataDirStoresTheSettingAndMovesTheFiles) {
  // SetDataDir appends the missing slash, stores the folder as DataPath in the current key and
  // recomputes DataFile; in the stand-alone layout the work data file follows it.
  ASSERT_EQ(sys.Initial(), 0);
  sys.SetDataDir(inst.Root() + "moved");
  EXPECT_EQ(sys.DataDir(), inst.Root() + "moved/");
  EXPECT_EQ(sys.DataFile(), inst.Root() + "moved/viveraz2021.mdb");
  EXPECT_EQ(sys.WorkdataFile(), sys.DataFile());
  EXPECT_EQ(platform::Registry::ReadText(FrameInstallation::kThisKey, "DataPath"), inst.Root() + "moved/");
}

// In the LAN layout only DataFile follows the new folder, and the local work file path is kept.
TEST_F(StartUpTest, WritingDataDirOnALanLayoutKeepsTheWorkFile) {
  FrameInstallation::SetThis("PackageStyle", "LAN");
  ASSERT_EQ(sys.Initial(), 0);
  const std::string work = sys.WorkdataFile();
  sys.SetDataDir(inst.Root() + "moved/");
  EXPECT_EQ(sys.DataFile(), inst.Root() + "moved/viveraz2021.mdb");
  EXPECT_EQ(sys.WorkdataFile(), work);
}

TEST_F(StartUpTest, RefusedDataDirWriteChangesNothing) {
  ASSERT_EQ(sys.Initial(), 0);
  const std::string before = FrameInstallation::ReadFile(inst.RegistryFile());
  // A text with a line break cannot be stored; a lock file that cannot be
  // opened refuses every write; an empty folder is never stored.
  sys.SetDataDir(inst.Root() + "a\nb/");
  sys.SetDataDir("");
  fs::remove(inst.RegistryFile() + ".lock");
  fs::create_directories(inst.RegistryFile() + ".lock");
  sys.SetDataDir(inst.Root() + "moved/");
  // All three calls were refused, so the folder, both file paths and the registry text are
  // unchanged since start-up.
  EXPECT_EQ(sys.DataDir(), inst.Data());
  EXPECT_EQ(sys.DataFile(), inst.Data() + "viveraz2021.mdb");
  EXPECT_EQ(sys.WorkdataFile(), inst.Data() + "viveraz2021.mdb");
  EXPECT_EQ(FrameInstallation::ReadFile(inst.RegistryFile()), before);
}

// Before a successful start-up SetDataDir neither writes the registry nor sets DataDir.
TEST_F(StartUpTest, WritingDataDirBeforeStartUpChangesNothing) {
  const std::string before = FrameInstallation::ReadFile(inst.RegistryFile());
  sys.SetDataDir(inst.Root() + "moved/");
  EXPECT_EQ(sys.DataDir(), "");
  EXPECT_EQ(FrameInstallation::ReadFile(inst.RegistryFile()), before);
}

// ---- folder checks ----

TEST_F(StartUpTest, ThisYearsFoldersAreRecognised) {
  // A folder counts as this year's when it holds this year's data file or the program. A path
  // without a slash is accepted, and the data folder is not mistaken for an earlier year's.
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_TRUE(sys.CheckThisYeardir(inst.Data()));
  EXPECT_TRUE(sys.CheckThisYeardir(inst.Root() + "data"));     // trailing "/" added
  EXPECT_TRUE(sys.CheckThisYeardir(inst.Install()));           // holds a program
  EXPECT_FALSE(sys.CheckThisYeardir(inst.Prev()));
  EXPECT_FALSE(sys.CheckPrevYeardir(inst.Data()));
}

// Once the expected files are gone, any file with the .MDB extension is enough for a data folder,
// and setup.exe is enough for an install folder.
TEST_F(StartUpTest, FolderWithoutItsFilesIsNotRecognised) {
  fs::remove(inst.Data() + "viveraz2021.mdb");
  fs::remove(inst.Install() + "rudoru21");
  EXPECT_FALSE(sys.CheckThisYeardir(inst.Data()));
  FrameInstallation::WriteFile(inst.Data() + "other.MDB", "");
  EXPECT_TRUE(sys.CheckThisYeardir(inst.Data()));
  EXPECT_FALSE(sys.CheckThisYeardir(inst.Install()));
  FrameInstallation::WriteFile(inst.Install() + "setup.exe", "");
  EXPECT_TRUE(sys.CheckThisYeardir(inst.Install()));
}

// With DataServer set, the data folder is recognised even though its data file is gone, and it is
// still not taken for an earlier year's folder.
TEST_F(StartUpTest, TheDataFolderOfDataOnAServerIsRecognisedWithoutItsFile) {
  fs::remove(inst.Data() + "viveraz2021.mdb");
  FrameInstallation::SetThis("DataServer", "postgresql:///tax?host=/tmp");
  EXPECT_TRUE(sys.CheckThisYeardir(inst.Data()));
  EXPECT_FALSE(sys.CheckPrevYeardir(inst.Data()));
}

// An earlier year's folder is found through the DataPath of that year's key, which carries the
// following year: 2015 data sits under the QVR2016 key. The folder must hold that year's data
// file.
TEST_F(StartUpTest, EarlierYearsFoldersAreRecognised) {
  const std::string old2015 = inst.Root() + "qvr2015/";
  FrameInstallation::WriteFile(old2015 + "viveraz2015.mdb", "");
  FrameInstallation::Set("Software\\Quorvane\\QVR2016\\Registration", "DataPath", old2015);
  EXPECT_TRUE(sys.CheckPrevYeardir(old2015));
  EXPECT_FALSE(sys.CheckThisYeardir(old2015));

  // 2001 has no year digits in its key, and its administration tool's folder
  // is "UnyoInstallDir" of the ordinary key.
  const std::string unyo2001 = inst.Root() + "unyo2001/";
  FrameInstallation::WriteFile(unyo2001 + "unyo.exe", "");
  FrameInstallation::Set("Software\\Quorvane\\QVR\\Registration", "UnyoInstallDir", unyo2001);
  EXPECT_TRUE(sys.CheckPrevYeardir(unyo2001));

  // After 2002 it is "InstallFolder" of the UnyoRegistration key.
  const std::string unyo2010 = inst.Root() + "unyo2010/";
  FrameInstallation::WriteFile(unyo2010 + "unyo.exe", "");
  FrameInstallation::Set("Software\\Quorvane\\QVR2011\\UnyoRegistration", "InstallFolder", unyo2010);
  EXPECT_TRUE(sys.CheckPrevYeardir(unyo2010));

  // With no data file written into it and no DataPath set, the fixture's previous folder is not
  // recognised.
  EXPECT_FALSE(sys.CheckPrevYeardir(inst.Prev()));
}

// The key carries the year after the tax year, so 2021 gives QVR2022, and 2001 maps to the key
// without digits. The administration flag picks UnyoRegistration only from 2003 on, so 2002 gives
// Registration even with the flag set.
TEST(SettingsKeyTest, KeysOfTaxYears) {
  EXPECT_EQ(SysSettingsKey(2021, false), "Software\\Quorvane\\QVR2022\\Registration");
  EXPECT_EQ(SysSettingsKey(2020, true), "Software\\Quorvane\\QVR2021\\UnyoRegistration");
  EXPECT_EQ(SysSettingsKey(2001, false), "Software\\Quorvane\\QVR\\Registration");
  EXPECT_EQ(SysSettingsKey(2002, true), "Software\\Quorvane\\QVR2003\\Registration");
  EXPECT_EQ(SysSettingsKey(2003, true), "Software\\Quorvane\\QVR2004\\UnyoRegistration");
}

// ---- titles and file names ----

struct TitleCase {
  // titleHas is a fragment expected somewhere in the title; helpFile is a bare name, while manual
  // is a path under the install folder.
  const char* packageStyle;
  const char* subSystem;
  bool unyo;
  const char* titleHas;
  const char* helpFile;
  const char* manual;
};

class TitleTest : public StartUpTest, public ::testing::WithParamInterface<TitleCase> {};

// Both key sets are written, so either start-up can run. The title must contain its edition
// fragment and end with the fixed year suffix.
TEST_P(TitleTest, TitleAndFilesFollowEditionLayoutAndMode) {
  const TitleCase& c = GetParam();
  FrameInstallation::SetThis("PackageStyle", c.packageStyle);
  FrameInstallation::SetThis("SubSystem", c.subSystem);
  FrameInstallation::MirrorToUnyoKeys();
  ASSERT_EQ(c.unyo ? sys.UnyoInitial() : sys.Initial(), 0);
  const std::string title = sys.GetQVRPRGNAME();
  EXPECT_NE(title.find(c.titleHas), std::string::npos) << title;
  EXPECT_TRUE(title.ends_with("〈令和３年分申告用〉"));
  EXPECT_EQ(sys.HelpFile(), c.helpFile);
  EXPECT_EQ(sys.ManualFile(), inst.Install() + c.manual);
  EXPECT_EQ(sys.IconFile(), inst.Install() + (c.unyo ? "QVRUnyo.ico" : "QVR.ico"));
  EXPECT_EQ(sys.KaiteiFile(), sys.IsNoren() ? "QVRKaiteiNoren.pdf" : "QVRKaitei.pdf");
}

// Lindar shares the Noren help file but uses the Roder manual. Only Noren has its own manual, and
// administration mode adds Unyo to the help file name.
INSTANTIATE_TEST_SUITE_P(
    Editions, TitleTest,
    ::testing::Values(
        TitleCase{"StandAlone", "Roder", false, "所得税確定申告", "QVRRoder.html", "manual/QVRRoderManual.pdf"},
        TitleCase{"StandAlone", "Pitavo", false, "パートナー版", "QVRPitavo.html", "manual/QVRRoderManual.pdf"},
        TitleCase{"LAN", "Umiko", false, "漁協確定申告システム", "QVRUmiko.html", "manual/QVRRoderManual.pdf"},
        TitleCase{"LAN", "Umiko", true, "漁協確定申告システム 運用ツール", "QVRUmikoUnyo.html", "manual/QVRRoderManual.pdf"},
        TitleCase{"ALL", "Noren", false, "農協確定申告システム", "QVRNoren.html", "manual/QVRNorenManual.pdf"},
        TitleCase{"LAN", "Noren", true, "農協確定申告システム 運用ツール", "QVRNorenUnyo.html", "manual/QVRNorenManual.pdf"},
        TitleCase{"StandAlone", "Lindar", false, "所得税確定申告", "QVRNoren.html", "manual/QVRRoderManual.pdf"}));

}  // namespace
}  // namespace rudoru21
