#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/mSYS.h"

namespace rudoru21::store {

class Database;

// The schema version every file of this installer carries ("SchemaVersion"
// in the settings key and in MSysInfo).
inline constexpr std::string_view kSchemaVersion = kEngineSchemaVersion;

struct InstallOptions {
  std::string root;                     // the installation's folder; made when missing
  std::string edition = "Roder";        // SubSystem: Roder, Noren, Umiko, Pitavo or Lindar
  std::string layout = "StandAlone";    // PackageStyle: StandAlone, LAN or ALL
  int year = 2021;                      // 2021, or 2020 for last year's installation
  // DataPassword of the data and work files (printable ASCII). When missing,
  // the other year's password in the same registry file (so that this year's
  // carry-over opens last year's file), else a random one.
  std::optional<std::string> dataPassword;
  std::optional<std::string> passPhrase;       // MyNumPassPhrase (9 characters); random when missing
  std::optional<std::string> previousDataDir;  // last year's data folder, for last year's key
};

struct InstallResult {
  bool alreadyInstalled = false;  // the year was installed before; only missing tables were added
  std::vector<std::string> addedTables;  // tables a newer engine needs, added to an existing installation
  std::string registryFile;       // <root>/registry.reg: the value for RUDORU21_REGISTRY
  std::string settingsKey;        // Software\Quorvane\QVR<year+1>\Registration
  std::string installDir;         // folders end in "/"
  std::string dataDir;
  std::string workDir;
  std::string dataFile;
  std::string workDataFile;       // the work data file; "" in the stand-alone layout
  std::string subFile;            // the sub database in the install folder
  std::string addressFile;        // the address database in the install folder
};

// Raises RuntimeError naming the option when `options` cannot make an
// installation (unknown edition or layout, a year other than 2021 or 2020, a
// password or pass phrase of the wrong form). Install checks the same.
void CheckInstallOptions(const InstallOptions& options);

// Makes a working installation of one tax year under options.root:
//   <root>/registry.reg          the settings key of the year (every value the
//                                start-up reads, DataPassword, MyNumPassPhrase)
//   <root>/<year>/program/       install folder: sub and address databases
//   <root>/<year>/data/          data folder: the data file
//   <root>/<year>/work/          work folder: the work data file (LAN layouts)
// Files holding personal data and the registry file are readable by their
// owner only; the folders are the owner's (StandAlone) or the owner's and
// the group's (LAN, ALL), whatever the umask. Installing a year that is complete already says so in the
// result and changes nothing but adding the tables its files lack (see
// AddMissingTables). Raises RuntimeError for bad options, for a partial
// installation of the year, or when a folder or file cannot be written.
InstallResult Install(const InstallOptions& options);

// Brings the data file and, in the shared layouts, the work data file of the
// year installed under the registry file up to this engine's schema: every
// table (with its indexes) of the schema that a file lacks is created, in one
// transaction per file. Tables that exist are left as they are. Returns the
// names of the tables added ("" entries never); raises RuntimeError when the
// year is not installed there or a file cannot be opened or changed.
std::vector<std::string> AddMissingTables(const std::string& registryFile, int year);
// The same on files a run holds open already: the data file and, when given,
// the work data file.
std::vector<std::string> AddMissingTablesTo(Database& data, Database* work);

// A schema script of schema/ with its "-- @include name" lines replaced by the
// included scripts. Raises RuntimeError for an unknown name.
std::string ExpandedSchema(std::string_view name);

// File names and settings key of a tax year.
std::string DataFileName(int year);      // viveraz2021.mdb
std::string WorkFileName(int year);      // VIVEraz2021wk.mdb
std::string SubFileName(int year);       // VIVEraz2021Sub.mdb
std::string SettingsKey(int year);       // Software\Quorvane\QVR2022\Registration
inline constexpr std::string_view kAddressFileName = "adrdata.mdb";

}  // namespace rudoru21::store
