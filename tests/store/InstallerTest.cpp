/*
 * Checks the installer that lays out a year's settings and database files, both in-process through
 * Install and TestInstallation and through the setup command run in a shell. In-process tests read
 * settings back with Registry, whose file path is the registry file the installation wrote, and
 * open the created databases with OpenFile using the data password, the pass phrase or none. A
 * rerun over a finished installation must change nothing but missing tables. Bad options and
 * partial installations must throw without writing a registry file. Command-line tests go through
 * RunCli, whose environment prefix and shell redirections supply secrets and settings, and check
 * exit codes, printed lines, file modes and symbolic links.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/Registry.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Installer.h"
#include "store/Recordset.h"
#include "support/ScopedEnv.h"
#include "support/TestData.h"
#include "support/TestInstallation.h"
#include "support/TestRegistry.h"
#include "ScratchDatabase.h"

namespace rudoru21::store {
namespace {

namespace fs = std::filesystem;
using platform::Registry;
using rudoru21::test::TestInstallation;
using test::ErrorNumberOf;

// Settings key written by a 2021 installation; the previous year's installation writes its own key
// beside it in the same file.
const std::string kKey = "Software\\Quorvane\\QVR2022\\Registration";

// std::nullopt opens without a password. A refused open throws, and ErrorNumberOf turns that into
// the engine's error number, or 0 when nothing was thrown.
std::shared_ptr<Database> OpenFile(const std::string& path, std::optional<std::string> password) {
  Database::OpenOptions o;
  o.password = std::move(password);
  return Database::Open(path, o);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when no group or other permission bit is set, whatever the owner's bits are.
bool PrivateToOwner(const std::string& path) {
  const auto p = fs::status(path).permissions();
  return (p & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
}

// The query must select SyuruiID; IDs come back in the query's own order, so its ORDER BY decides
// the result.
std::vector<Long> KindList(Database& db, const std::string& sql) {
  std::vector<Long> ids;
  auto rs = db.OpenRecordset(sql);
  for (; !rs->IsEOF(); rs->MoveNext()) ids.push_back(rs->Value("SyuruiID").ToLong());
  return ids;
}

TEST(Installer, StandAloneInstallationHasSettingsFilesAndPasswords) {
  TestInstallation inst;
  const InstallResult& r = inst.Result();
  EXPECT_FALSE(r.alreadyInstalled);
  EXPECT_EQ(r.registryFile, inst.Root() + "/registry.reg");
  // Registry now works on the file this installation wrote, so every ReadText below reads that
  // file.
  EXPECT_EQ(Registry::FilePath(), r.registryFile);

  EXPECT_EQ(Registry::ReadText(kKey, "DataPath"), r.dataDir);
  EXPECT_EQ(Registry::ReadText(kKey, "InstallFolder"), r.installDir);
  EXPECT_EQ(Registry::ReadText(kKey, "WorkFolder"), r.workDir);
  EXPECT_EQ(Registry::ReadText(kKey, "PackageStyle"), "StandAlone");
  EXPECT_EQ(Registry::ReadText(kKey, "SubSystem"), "Roder");
  EXPECT_EQ(Registry::ReadDword(kKey, "ReportYear"), 2021u);
  EXPECT_EQ(Registry::ReadText(kKey, "SchemaVersion"), std::string(kSchemaVersion));
  EXPECT_TRUE(Registry::ReadText(kKey, "Version").has_value());
  EXPECT_EQ(Registry::ReadText(kKey, "DataPassword"), "629");
  const auto phrase = Registry::ReadText(kKey, "MyNumPassPhrase");
  ASSERT_TRUE(phrase.has_value());
  // The generated pass phrase is nine characters long, letters and digits only.
  EXPECT_EQ(phrase->size(), 9u);
  for (char c : *phrase) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
  // Folder paths end in '/', so the file paths below are built by plain concatenation.
  for (const std::string& folder : {r.dataDir, r.installDir, r.workDir}) EXPECT_EQ(folder.back(), '/');

  EXPECT_EQ(r.dataFile, r.dataDir + "viveraz2021.mdb");
  EXPECT_EQ(r.subFile, r.installDir + "VIVEraz2021Sub.mdb");
  EXPECT_EQ(r.addressFile, r.installDir + "adrdata.mdb");
  // A stand-alone layout makes no work data file.
  EXPECT_TRUE(r.workDataFile.empty());
  EXPECT_FALSE(fs::exists(r.workDir + "VIVEraz2021wk.mdb"));
  for (const std::string& f : {r.registryFile, r.dataFile, r.subFile}) EXPECT_TRUE(PrivateToOwner(f)) << f;

  auto data = OpenFile(r.dataFile, "629");
  EXPECT_NE(data->Property("Title").find("redaduderov"), std::string::npos);
  EXPECT_EQ(data->Property("Subject"), "2021");
  EXPECT_EQ(data->Property("SchemaVersion"), std::string(kSchemaVersion));
  // The data password opens only the data file. The sub file needs the pass phrase instead, and
  // the address file has no password.
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(r.dataFile, "000"); }), dberr::kNotValidPassword);
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(r.subFile, "629"); }), dberr::kNotValidPassword);
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(r.subFile, *phrase); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(r.addressFile, std::nullopt); }), 0);
}

TEST(Installer, DataFileHoldsTheTablesTheEngineNames) {
  TestInstallation inst;
  auto data = OpenFile(inst.DataFile(), "629");
  for (const char* table :
       {"UserTBL", "SysInfoTBL", "GroupTBL", "KumiaiTbl", "DeclarationTbl", "SK_SinkokusyoTBL", "GuidanceTBL",
        "SyuruiTBL", "SK_SyotokuTBL", "BukkenTBL", "IkuseiTBL", "JyotoMeisaiTBL", "SisanTBL", "SyuUtiFdsnTBL",
        "TokusyuTBL", "TotiJyotoTBL", "ZaisanMeisaiTBL", "AoSenjyuTBL", "AoSenjyuDetailTBL", "AoSinseisyoTBL",
        "AoTokuTBL", "AoTokuMeisaiTBL", "BokiImportTBL", "OtherKeihiKFTBL", "OtherKeihiKNTBL", "PLKFTBL", "PLKNTBL",
        "SyokyakuhyoTBL", "SyokyakuhyoNEWTBL"}) {
    EXPECT_TRUE(data->TableExists(table)) << table;
  }
  // Spellings differ between statements; names match without regard to case.
  EXPECT_TRUE(data->TableExists("DeclarationTBL"));
  EXPECT_TRUE(data->TableExists("KumiaiTBL"));
  // Column indexes are zero-based positions in table order, so [7] is the eighth column.
  EXPECT_EQ(data->TableColumns("DeclarationTbl").size(), 22u);
  EXPECT_EQ(data->TableColumns("GuidanceTBL").size(), 22u);
  EXPECT_EQ(data->TableColumns("KumiaiTbl")[2].name, "KumiaiID");
  EXPECT_EQ(data->TableColumns("DeclarationTbl")[7].type, FieldType::Boolean);
  EXPECT_EQ(data->TableColumns("DeclarationTbl")[19].type, FieldType::Currency);
  auto sub = OpenFile(inst.Result().subFile, Registry::ReadText(kKey, "MyNumPassPhrase"));
  EXPECT_TRUE(sub->TableExists("MyNumInfo"));
  EXPECT_TRUE(sub->TableExists("SysInfoTBL"));
  auto address = OpenFile(inst.Result().addressFile, std::nullopt);
  EXPECT_EQ(address->TableNames(), (std::vector<std::string>{"AddressTable", "MunicipalTable"}));
}

TEST(Installer, IncomeKindsGiveSixFormAKindsAndTwentyTwoFormBKinds) {
  TestInstallation inst;
  auto data = OpenFile(inst.DataFile(), "629");
  // Form A kinds are those of HyoID 3 or 15 in Sort order, which is not ID order: kind 5 comes
  // fourth.
  const auto formA = KindList(*data, "SELECT SyuruiID,Name FROM SyuruiTBL WHERE (HyoID = 3) OR (HyoID = 15) ORDER BY Sort ;");
  EXPECT_EQ(formA, (std::vector<Long>{6, 7, 8, 5, 11, 22}));
  const auto formB = KindList(*data, "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID <> 16 ORDER BY SyuruiID ;");
  const auto separate = KindList(*data, "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID = 16 ORDER BY SyuruiID ;");
  ASSERT_EQ(formB.size() + separate.size(), 22u);
  // The separately taxed kinds go before the last form B kind: 1 to 22 in order.
  std::vector<Long> all(formB.begin(), formB.end() - 1);
  all.insert(all.end(), separate.begin(), separate.end());
  all.push_back(formB.back());
  for (Long k = 1; k <= 22; ++k) EXPECT_EQ(all[static_cast<std::size_t>(k - 1)], k);
  EXPECT_EQ(KindList(*data, "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID = 15 ORDER BY Sort ;"),
            (std::vector<Long>{5}));
  EXPECT_EQ(KindList(*data, "SELECT SyuruiID FROM SyuruiTBL WHERE (HyoID <> 16) OR (SyuruiID = 21) ").size(), 13u);
  // Every kind must have a non-empty name.
  EXPECT_EQ(data->Lookup("SELECT COUNT(*) FROM SyuruiTBL WHERE Name IS NULL OR Name = ''").ToLong(), 0);
}

TEST(Installer, LanLayoutHasAWorkFileWithTheDataFilesWorkTables) {
  TestInstallation inst(TestInstallation::Options{"Noren", "LAN", 2021, false});
  const InstallResult& r = inst.Result();
  EXPECT_EQ(r.workDataFile, r.workDir + "VIVEraz2021wk.mdb");
  EXPECT_TRUE(PrivateToOwner(r.workDataFile));
  EXPECT_EQ(Registry::ReadText(kKey, "PackageStyle"), "LAN");
  // A LAN layout also writes a second settings key holding the install folder but not the data
  // password.
  EXPECT_EQ(Registry::ReadText("Software\\Quorvane\\QVR2022\\UnyoRegistration", "InstallFolder"), r.installDir);
  EXPECT_FALSE(Registry::ReadText("Software\\Quorvane\\QVR2022\\UnyoRegistration", "DataPassword").has_value());
  auto work = OpenFile(r.workDataFile, "629");
  auto data = OpenFile(r.dataFile, "629");
  EXPECT_EQ(work->Property("Subject"), "2021");
  const auto workTables = work->TableNames();
  EXPECT_FALSE(workTables.empty());
  // Each work table must match its namesake in the data file column by column, by name and
  // declared type. A count mismatch ends the test, since indexing the shorter list would go out of
  // range.
  for (const std::string& table : workTables) {
    const auto inWork = work->TableColumns(table);
    const auto inData = data->TableColumns(table);
    ASSERT_EQ(inWork.size(), inData.size()) << table;
    for (std::size_t i = 0; i < inWork.size(); ++i) {
      EXPECT_EQ(inWork[i].name, inData[i].name) << table;
      EXPECT_EQ(inWork[i].declaredType, inData[i].declaredType) << table;
    }
  }
  EXPECT_TRUE(work->TableExists("TotiJyotoTBL"));
  EXPECT_FALSE(work->TableExists("DeclarationTbl"));
}

TEST(Installer, PreviousYearInstallationSharesTheRegistryFile) {
  TestInstallation inst(TestInstallation::Options{"Roder", "StandAlone", 2021, true});
  // A true last option asks for a previous-year installation as well, which PreviousYear then
  // holds.
  ASSERT_TRUE(inst.PreviousYear().has_value());
  const InstallResult& prev = *inst.PreviousYear();
  EXPECT_EQ(prev.settingsKey, "Software\\Quorvane\\QVR2021\\Registration");
  EXPECT_EQ(prev.dataFile, prev.dataDir + "viveraz2020.mdb");
  // Both years' keys live in one registry file, each with its own data folder and ReportYear.
  EXPECT_EQ(Registry::ReadText(prev.settingsKey, "DataPath"), prev.dataDir);
  EXPECT_EQ(Registry::ReadDword(prev.settingsKey, "ReportYear"), 2020u);
  EXPECT_EQ(Registry::ReadText(kKey, "DataPath"), inst.Result().dataDir);
  EXPECT_NE(prev.dataDir, inst.Result().dataDir);
  EXPECT_EQ(OpenFile(prev.dataFile, "629")->Property("Subject"), "2020");
  EXPECT_EQ(OpenFile(inst.DataFile(), "629")->Property("Subject"), "2021");
}

TEST(Installer, RerunChangesNothingAndSaysSo) {
  TestInstallation inst;
  // Byte copies taken before the rerun; unchanged bytes show that nothing was rewritten.
  const std::string registryBefore = ReadFile(inst.RegistryFile());
  const std::string dataBefore = ReadFile(inst.DataFile());
  InstallOptions again;
  again.root = inst.Root();
  again.edition = "Umiko";  // different options do not change a complete installation
  const InstallResult r = Install(again);
  EXPECT_TRUE(r.alreadyInstalled);
  EXPECT_EQ(ReadFile(inst.RegistryFile()), registryBefore);
  EXPECT_EQ(ReadFile(inst.DataFile()), dataBefore);
  // The first run's edition stays; the rerun's edition is ignored.
  EXPECT_EQ(Registry::ReadText(kKey, "SubSystem"), "Roder");
}

TEST(Installer, RerunAddsTheTablesAnEarlierVersionDidNotMake) {
  TestInstallation inst(TestInstallation::Options{"Noren", "LAN", 2021, false});
  {
    // Makes the files look like an earlier version's: two tables dropped from the data file and
    // one from the work file, plus a user row that must survive. The scope closes these handles
    // before Install runs.
    auto data = OpenFile(inst.DataFile(), "629");
    data->Execute("DROP TABLE IryoKojyoTbl");
    data->Execute("DROP TABLE GuidanceTBL");
    data->Execute("INSERT INTO SyuruiTBL (SyuruiID, Name) VALUES (99, 'kept')");
    OpenFile(inst.Result().workDataFile, "629")->Execute("DROP TABLE IryoUtiwakeTBL");
  }
  InstallOptions again;
  again.root = inst.Root();
  const InstallResult r = Install(again);
  EXPECT_TRUE(r.alreadyInstalled);
  // addedTables names every table the rerun created, across the data and work files.
  EXPECT_EQ(std::set<std::string>(r.addedTables.begin(), r.addedTables.end()),
            (std::set<std::string>{"IryoKojyoTbl", "GuidanceTBL", "IryoUtiwakeTBL"}));
  auto data = OpenFile(inst.DataFile(), "629");
  EXPECT_TRUE(data->TableExists("IryoKojyoTbl"));
  EXPECT_TRUE(data->TableExists("GuidanceTBL"));
  EXPECT_EQ(data->Lookup("SELECT Name FROM SyuruiTBL WHERE SyuruiID = 99").ToString(), "kept");
  EXPECT_TRUE(OpenFile(inst.Result().workDataFile, "629")->TableExists("IryoUtiwakeTBL"));
  // A further run finds nothing missing.
  EXPECT_TRUE(Install(again).addedTables.empty());
}

// Each bad option is fixed in turn, so each throw comes from the next one: an unknown edition, an
// unknown layout, an unsupported year, then too short a pass phrase.
TEST(Installer, RefusesBadOptionsAndPartialInstallations) {
  const std::string root = rudoru21::test::MakeTempFolder();
  InstallOptions o;
  o.root = root;
  o.edition = "Unknown";
  EXPECT_THROW(Install(o), RuntimeError);
  o.edition = "Roder";
  o.layout = "Cloud";
  EXPECT_THROW(Install(o), RuntimeError);
  o.layout = "ALL";
  o.year = 2019;
  EXPECT_THROW(Install(o), RuntimeError);
  o.year = 2021;
  o.passPhrase = "short";
  EXPECT_THROW(Install(o), RuntimeError);
  // None of the refused runs wrote the registry file.
  EXPECT_FALSE(fs::exists(root + "/registry.reg"));
  // A data file without its settings is a partial installation: left alone.
  o.passPhrase = "Abc123xyZ";
  fs::create_directories(root + "/2021/data");
  std::ofstream(root + "/2021/data/viveraz2021.mdb") << "someone's file";
  // The stray data file makes Install throw, and its bytes are left as they were.
  EXPECT_THROW(Install(o), RuntimeError);
  EXPECT_EQ(ReadFile(root + "/2021/data/viveraz2021.mdb"), "someone's file");
  fs::remove_all(root);
}

TEST(Installer, SchemaIncludesAreExpanded) {
  const std::string data = ExpandedSchema("data.sql");
  const std::string work = ExpandedSchema("work.sql");
  const std::string shared = ExpandedSchema("worktables.sql");
  // The shared file's text appears whole in both expanded schemas, and no include directive is
  // left behind; an unknown file name throws.
  EXPECT_NE(data.find(shared), std::string::npos);
  EXPECT_NE(work.find(shared), std::string::npos);
  EXPECT_EQ(data.find("-- @include"), std::string::npos);
  EXPECT_THROW(ExpandedSchema("nosuch.sql"), RuntimeError);
}

// Runs `rudoru21 <command> <args>` with the variable assignments `env` in
// front and returns its exit status and output (both streams).
std::pair<int, std::string> RunCli(const std::string& args, const std::string& env = "",
                                   const std::string& command_name = "setup") {
  const std::string command = env + " " + rudoru21::test::CliPath() + " " + command_name + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  // pclose returns a wait status: a normal exit gives its code, anything else, including a failed
  // popen, gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(SetupCommand, InstallsOnceAndPrintsTheRegistryLine) {
  const std::string root = rudoru21::test::MakeTempFolder() + "/inst";
  // The address database stays empty: no postal data to convert.
  rudoru21::test::ScopedEnv postal("RUDORU21_POSTAL_DATA", root + "/no-postal-data");
  // The pass phrase comes from the environment, since an option carrying it on the command line is
  // refused.
  auto [status, out] = RunCli("--root " + root + " --layout ALL --edition Pitavo", "RUDORU21_PASS_PHRASE=Abc123xyZ");
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("RUDORU21_REGISTRY=" + root + "/registry.reg\n"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(root + "/2021/work/VIVEraz2021wk.mdb"));
  EXPECT_NE(ReadFile(root + "/registry.reg").find("\"MyNumPassPhrase\"=\"Abc123xyZ\""), std::string::npos);
  // A second run with only --root finds the installation, reports that nothing changed, and still
  // prints the registry line.
  auto [again, out2] = RunCli("--root " + root);
  EXPECT_EQ(again, 0);
  EXPECT_NE(out2.find("nothing was changed"), std::string::npos) << out2;
  EXPECT_NE(out2.find("RUDORU21_REGISTRY="), std::string::npos);
  // Status 2 marks a usage error: an unknown edition (with nothing created), a missing --root, or
  // an unknown command.
  EXPECT_EQ(RunCli("--root " + root + "2 --edition Nobody").first, 2);
  EXPECT_FALSE(fs::exists(root + "2"));
  EXPECT_EQ(RunCli("--edition Roder").first, 2);
  // An empty command name puts "frobnicate" where the subcommand goes.
  EXPECT_EQ(RunCli("frobnicate", "", "").first, 2);
  fs::remove_all(fs::path(root).parent_path());
}

// Secrets never on the command line: the pass phrase and the data password
// come from a descriptor or the environment; the option with the secret
// itself is a usage error that installs nothing.
TEST(SetupCommand, SecretsComeFromADescriptorOrTheEnvironmentNeverTheCommandLine) {
  const std::string base = rudoru21::test::MakeTempFolder();
  const auto phraseOf = [](const std::string& root) {
    const std::string reg = ReadFile(root + "/registry.reg");
    const std::size_t at = reg.find("\"MyNumPassPhrase\"=\"");
    // 19 is the length of the searched text "MyNumPassPhrase"=", and a phrase is 9 characters
    // long; a missing entry gives an empty string.
    return at == std::string::npos ? std::string() : reg.substr(at + 19, 9);
  };
  // Writes the text and a newline to a file under base and returns its path for a shell
  // redirection.
  const auto secret = [&](const std::string& name, const std::string& text) {
    std::ofstream(base + "/" + name) << text << "\n";
    return base + "/" + name;
  };
  // The shell opens descriptor 3 from a file, and setup reads the pass phrase from it.
  EXPECT_EQ(RunCli("--root " + base + "/a --pass-phrase-fd 3", "", "setup 3<" + secret("fd3", "Fd3Phrase")).first, 0);
  EXPECT_EQ(phraseOf(base + "/a"), "Fd3Phrase");
  // Descriptor 0 is standard input. Its 8-character phrase is refused with status 2, so base/b is
  // never made.
  EXPECT_EQ(RunCli("--root " + base + "/b --pass-phrase-fd 0 --data-password-fd 4", "",
                   "setup <" + secret("in", "StdInPhr") + " 4<" + secret("fd4", "dataPw42")).first,
            2)
      << "8 characters are refused";
  EXPECT_FALSE(fs::exists(base + "/b"));
  EXPECT_EQ(RunCli("--root " + base + "/c --data-password-fd 4", "RUDORU21_PASS_PHRASE=EnvPhrase", "setup 4<" + secret("fd4", "dataPw42"))
                .first,
            0);
  EXPECT_EQ(phraseOf(base + "/c"), "EnvPhrase");
  EXPECT_NE(ReadFile(base + "/c/registry.reg").find("\"DataPassword\"=\"dataPw42\""), std::string::npos);
  // An option carrying the secret itself is a usage error. The message points to the -fd N form
  // and must not echo the secret.
  for (const char* option : {"--pass-phrase Abc123xyZ", "--data-password 123"}) {
    const auto [status, out] = RunCli("--root " + base + "/d " + option);
    EXPECT_EQ(status, 2) << option;
    EXPECT_NE(out.find("-fd N"), std::string::npos) << out;
    EXPECT_EQ(out.find("Abc123xyZ"), std::string::npos) << "the secret is not repeated";
  }
  EXPECT_FALSE(fs::exists(base + "/d"));
  // A descriptor that is not a number is a usage error.
  EXPECT_EQ(RunCli("--root " + base + "/e --pass-phrase-fd x").first, 2);
  fs::remove_all(base);
}

// A new installation gets a random data password, which last year's
// installation in the same registry file shares for the carry-over.
TEST(Installer, DataPasswordIsRandomAndSharedWithTheOtherYear) {
  const std::string base = rudoru21::test::MakeTempFolder();
  const rudoru21::test::ScopedEnv registry("RUDORU21_REGISTRY", std::nullopt);
  InstallOptions options;
  options.root = base + "/one";
  options.year = 2020;
  // Years 2020 and 2021 are installed under one root and share its registry file; root "two" gets
  // a file of its own.
  const InstallResult previous = Install(options);
  options.year = 2021;
  const InstallResult current = Install(options);
  options.root = base + "/two";
  const InstallResult other = Install(options);
  const auto passwordOf = [](const InstallResult& r) {
    const std::string reg = ReadFile(r.registryFile);
    // The search starts at this key's section header, so the DataPassword found belongs to that
    // year's key.
    const std::string key = "[HKEY_LOCAL_MACHINE\\" + r.settingsKey + "]";
    const std::size_t at = reg.find("\"DataPassword\"=\"", reg.find(key));
    // 16 is the length of "DataPassword"=", and the value runs to the next quote.
    return reg.substr(at + 16, reg.find('"', at + 16) - at - 16);
  };
  const std::string password = passwordOf(current);
  EXPECT_EQ(password.size(), 16u);
  EXPECT_EQ(passwordOf(previous), password);
  EXPECT_NE(passwordOf(other), password);
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(current.dataFile, password); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(previous.dataFile, password); }), 0);
  // The random password replaces the fixed one, which the new data file refuses.
  EXPECT_EQ(ErrorNumberOf([&] { OpenFile(current.dataFile, "629"); }), dberr::kNotValidPassword);
  fs::remove_all(base);
}

// Links planted beside the registry file are never followed: not the lock
// file's name (setup stops), not the registry file's (it is replaced).
TEST(SetupCommand, PlantedSymbolicLinksAreNeverFollowed) {
  const std::string base = rudoru21::test::MakeTempFolder();
  const std::string root = base + "/inst";
  fs::create_directories(root);
  // A symbolic link stands where setup makes its lock file. Setup must exit 1, and the link's
  // target must not be created.
  fs::create_symlink(base + "/planted", root + "/registry.reg.lock");
  EXPECT_EQ(RunCli("--root " + root).first, 1);
  EXPECT_FALSE(fs::exists(base + "/planted")) << "the lock file was made through the link";

  fs::remove(root + "/registry.reg.lock");
  std::ofstream(base + "/victim") << "kept\n";
  // The registry file name now links to a file outside the root. Setup succeeds, the target keeps
  // its text, and a regular file private to the owner replaces the link.
  fs::create_symlink(base + "/victim", root + "/registry.reg");
  EXPECT_EQ(RunCli("--root " + root).first, 0);
  EXPECT_EQ(ReadFile(base + "/victim"), "kept\n");
  EXPECT_FALSE(fs::is_symlink(root + "/registry.reg"));
  EXPECT_TRUE(PrivateToOwner(root + "/registry.reg"));
  fs::remove_all(base);
}

// Whatever the umask, what setup and a run of the engine create is the
// owner's alone (stand-alone) or the owner's and the group's (LAN).
class CreatedModes : public ::testing::TestWithParam<const char*> {};

TEST_P(CreatedModes, EveryFileAndFolderIsOwnerOrGroupOnlyWhateverTheUmask) {
  {
    const char* layout = GetParam();
    const std::string base = rudoru21::test::MakeTempFolder();
    const std::string root = base + "/inst";
    // umask 000 stops the shell from masking any bits, so only the modes the program sets can keep
    // them off. HOME and the XDG folders point under base, so a Documents folder made there is
    // walked too.
    const std::string env = "umask 000; HOME=" + base + " XDG_DOCUMENTS_DIR=" + base + "/Documents XDG_DATA_HOME=" +
                            base + "/share RUDORU21_REGISTRY=" + root + "/registry.reg";
    ASSERT_EQ(RunCli("--root " + root + " --layout " + layout, env).first, 0) << layout;
    const auto [computed, out] =
        RunCli(rudoru21::test::TestDataPath("../../examples/family.json"), env, "compute");
    ASSERT_EQ(computed, 0) << out;
    const bool lan = std::string(layout) == "LAN";
    // LAN allows group bits; both layouts forbid bits for others.
    const fs::perms forbidden = lan ? fs::perms::others_all : fs::perms::group_all | fs::perms::others_all;
    int seen = 0;
    for (const std::string& top : {root, base + "/Documents"}) {
      if (!fs::exists(top)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(top)) {
        // Links are skipped because status() would report their target's mode.
        if (entry.is_symlink()) continue;
        ++seen;
        EXPECT_EQ(entry.status().permissions() & forbidden, fs::perms::none) << layout << " " << entry.path();
      }
    }
    // More than ten entries must have been checked, so a missing or empty tree cannot pass.
    EXPECT_GT(seen, 10) << layout;
    fs::remove_all(base);
  }
}

// Runs the mode check once for each layout.
INSTANTIATE_TEST_SUITE_P(Layouts, CreatedModes, ::testing::Values("StandAlone", "LAN"));

}  // namespace
}  // namespace rudoru21::store
