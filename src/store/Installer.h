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
  // The shared layouts only: the connection URI of a PostgreSQL database that
  // keeps the shared data in place of the data file (kept as "DataServer"
  // beside "DataPath"; see IsServerLocation). It may carry no password: the
  // server's password comes from libpq's password file or PGPASSWORD.
  std::optional<std::string> dataServer;
};

struct InstallResult {
  bool alreadyInstalled = false;  // the year was installed before; only missing tables were added
  std::vector<std::string> addedTables;  // tables a newer engine needs, added to an existing installation
  std::string registryFile;       // <root>/registry.reg: the value for RUDORU21_REGISTRY
  std::string settingsKey;        // Software\Quorvane\QVR<year+1>\Registration
  std::string installDir;         // folders end in "/"
  std::string dataDir;
  std::string workDir;
  std::string dataFile;           // the data file, or the URI of the data on a server
  bool dataKept = false;          // the server held the data already: kept, only missing tables added
  std::string workDataFile;       // the work data file; "" in the stand-alone layout
  std::string subFile;            // the sub database in the install folder
  std::string addressFile;        // the address database in the install folder
};

// Raises RuntimeError naming the option when `options` cannot make an
// installation (unknown edition or layout, a year other than 2021 or 2020, a
// password or pass phrase of the wrong form, a data server for the
// stand-alone layout, or one that is no URI or carries a password). Install
// checks the same.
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
//
// With a data server the data file is made in that database (which must
// exist and be the installing user's to create tables in) instead of the
// data folder; the data folder is made all the same (the claims, the
// personal-number folder and the start-up use it), and the work, sub and
// address databases stay local files. A database that holds the data
// already (made by the setup of another machine of the installation) is
// kept: only the tables it lacks are added, and the data password given (or
// the other year's) must be its password.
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

// Whether `location` names data on a server ("postgresql://..." or
// "postgres://...") rather than a file.
bool IsServerLocation(std::string_view location);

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
