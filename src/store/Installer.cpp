/*
 * Sets up one year's installation under a root folder. Install first checks the options, then
 * plans the paths under root/year, then reads the registry file to decide whether the year is
 * already fully installed, partly installed or new. For a new installation it makes the folders
 * and creates the sub, address, work and data databases from embedded schema scripts, whose "--
 * @include" lines ExpandedSchema expands. It writes the settings last, and a failure removes every
 * file made so far. The shared data can live on a PostgreSQL server, where data already there is
 * kept and given any tables it lacks.
 */
#include "store/Installer.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Version.h"
#include "platform/AtomicFile.h"
#include "platform/Crypto.h"
#include "platform/FileLock.h"
#include "platform/FileModes.h"
#include "platform/RegistryDocument.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/EmbeddedSchema.h"
#include "store/PgBackend.h"
#include "store/Transaction.h"

namespace rudoru21::store {

namespace fs = std::filesystem;

namespace {

// The first word of every file's title property, which Properties builds.
constexpr std::string_view kTitleMark = "redaduderov";
// A schema line that starts with this mark is replaced by the named script, expanded in turn.
constexpr std::string_view kIncludeMark = "-- @include ";
constexpr std::size_t kPassPhraseLength = 9;

[[noreturn]] void Fail(const std::string& message) { throw RuntimeError(err::kInvalidProcedureCall, message); }

bool IsOneOf(const std::string& value, std::initializer_list<std::string_view> allowed) {
  for (std::string_view a : allowed) {
    if (value == a) return true;
  }
  return false;
}

// The path in normal form with a trailing slash: "a/b/../c" becomes "a/c/", and an empty path
// becomes "/".
std::string Folder(const fs::path& path) {
  std::string s = path.lexically_normal().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

constexpr std::size_t kDataPasswordLength = 16;

// `length` characters from [A-Za-z0-9], drawn without bias from system
// randomness.
std::string RandomText(std::size_t length) {
  // Each byte below 248 maps onto the 62 characters exactly 4 times, so dropping bytes 248 to 255
  // leaves every character equally likely. More bytes are drawn until the text is long enough.
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  while (text.size() < length) {
    for (std::uint8_t b : platform::RandomBytes(16)) {
      if (b >= 248 || text.size() == length) continue;  // 248 = 4 * 62
      text += kAlphabet[b % kAlphabet.size()];
    }
  }
  return text;
}

bool IsPrintableAscii(std::string_view s) {
  for (char c : s) {
    // The range 0x21 to 0x7e leaves out space and control characters. Bytes of 0x80 and above are
    // negative as char, so they fail too. Empty text passes, which is why the caller checks for
    // empty on its own.
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

}  // namespace

void CheckInstallOptions(const InstallOptions& o) {
  // The checks run in order, and the first one that fails raises with its message.
  if (o.root.empty()) Fail("setup: no root folder given");
  if (!IsOneOf(o.edition, {"Roder", "Noren", "Umiko", "Pitavo", "Lindar"})) {
    Fail("setup: unknown edition '" + o.edition + "' (Roder, Noren, Umiko, Pitavo or Lindar)");
  }
  if (!IsOneOf(o.layout, {"StandAlone", "LAN", "ALL"})) {
    Fail("setup: unknown layout '" + o.layout + "' (StandAlone, LAN or ALL)");
  }
  if (o.year != 2021 && o.year != 2020) Fail("setup: the year must be 2021, or 2020 for last year's installation");
  if (o.dataPassword && (o.dataPassword->empty() || !IsPrintableAscii(*o.dataPassword))) {
    Fail("setup: the data file password must be printable ASCII without blanks");
  }
  if (o.passPhrase && (o.passPhrase->size() != kPassPhraseLength || !IsPrintableAscii(*o.passPhrase))) {
    Fail("setup: the pass phrase must be 9 printable ASCII characters without blanks");
  }
  if (o.dataServer) {
    if (o.layout == "StandAlone") Fail("setup: --server is for the LAN and ALL layouts; StandAlone keeps a local file");
    if (!IsServerLocation(*o.dataServer)) {
      Fail("setup: --server takes a connection URI (postgresql://HOST/DATABASE...)");
    }
    if (detail::UriCarriesPassword(*o.dataServer)) {
      // The URI is not shown: it would show the password.
      Fail("setup: the server's password belongs in the password file (~/.pgpass or PGPASSFILE) or PGPASSWORD, not "
           "in the --server URI");
    }
  }
}

bool IsServerLocation(std::string_view location) { return detail::IsServerUri(location); }

namespace {

// The folders lie under root/year. For root /srv and year 2021 the data file is
// /srv/2021/data/viveraz2021.mdb. On a server, the URI takes the place of the data file path.
// StandAlone has no work file, so its path stays empty.
InstallResult PlannedPaths(const InstallOptions& o) {
  const fs::path root = fs::absolute(o.root).lexically_normal();
  const fs::path yearFolder = root / std::to_string(o.year);
  InstallResult r;
  r.registryFile = (root / "registry.reg").string();
  r.settingsKey = SettingsKey(o.year);
  r.installDir = Folder(yearFolder / "program");
  r.dataDir = Folder(yearFolder / "data");
  r.workDir = Folder(yearFolder / "work");
  r.dataFile = o.dataServer ? *o.dataServer : r.dataDir + DataFileName(o.year);
  r.workDataFile = o.layout == "StandAlone" ? std::string() : r.workDir + WorkFileName(o.year);
  r.subFile = r.installDir + SubFileName(o.year);
  r.addressFile = r.installDir + std::string(kAddressFileName);
  return r;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty text.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the registry file in one step, so that a reader sees the old or
// the new file; the file is readable by its owner only.
void ReplaceRegistryFile(const std::string& path, const std::string& content) {
  if (!platform::ReplaceFileAtomically(path, content)) Fail("setup: cannot replace " + path);
}

struct RegistrySnapshot {
  bool exists = false;
  platform::RegistryDocument doc;
};

RegistrySnapshot ReadRegistry(const std::string& path) {
  RegistrySnapshot s;
  std::error_code ec;
  s.exists = fs::exists(path, ec);
  // A missing registry file reads as an empty document.
  s.doc = platform::RegistryDocument::Parse(s.exists ? ReadTextFile(path) : std::string());
  return s;
}

bool HasText(const platform::RegistryDocument& doc, const std::string& key, std::string_view name) {
  const auto* v = doc.Find(key, name);
  return v != nullptr && v->kind == platform::RegistryDocument::Kind::Text && !v->text.empty();
}

// The data file password of the other year installed in the registry file,
// which the carry-over uses for last year's file as well.
std::optional<std::string> OtherYearsDataPassword(const platform::RegistryDocument& doc, int year) {
  // 2021 looks at the 2020 settings, and any other year looks at the 2021 settings.
  const std::string key = SettingsKey(year == 2021 ? 2020 : 2021);
  if (!HasText(doc, key, "DataPassword")) return std::nullopt;
  return doc.Find(key, "DataPassword")->text;
}

// The installation's files on this machine (the data file unless it is kept on a server).
std::vector<std::string> LocalFilesOf(const InstallResult& r) {
  std::vector<std::string> files = {r.subFile, r.addressFile};
  // A server URI is not a local file, so it is left out of the existence checks and out of the
  // cleanup.
  if (!IsServerLocation(r.dataFile)) files.push_back(r.dataFile);
  if (!r.workDataFile.empty()) files.push_back(r.workDataFile);
  return files;
}

void CreateDataFile(const std::string& path, const std::vector<std::string_view>& scripts, const FileProperties& props) {
  // Every script runs in one transaction. On failure a local file is removed together with its
  // ".lock" side file, and the error is raised again.
  auto db = Database::Create(path, props);
  try {
    Transaction t(*db);
    for (std::string_view script : scripts) db->ExecuteScript(ExpandedSchema(script));
    t.Commit();
    db->Close();
  } catch (...) {
    if (IsServerLocation(path)) {
      // The tables were rolled back; without MSysInfo the database holds no
      // data file again, so that the next setup makes it afresh.
      try {
        // This runs as a best effort: a failure to drop the table is ignored, so that the first
        // error is the one raised.
        db->Execute("DROP TABLE MSysInfo");
      } catch (...) {
      }
      db->Close();
      throw;
    }
    db->Close();
    std::error_code ec;
    fs::remove(path, ec);
    fs::remove(path + ".lock", ec);
    throw;
  }
  if (IsServerLocation(path)) return;
  // Nobody else can hold the side file of a file made a moment ago.
  std::error_code ec;
  fs::remove(path + ".lock", ec);
}

FileProperties Properties(std::string_view what, int year, std::optional<std::string> password) {
  FileProperties p;
  // For example, "<mark> RUDORU21 data file", with the year as the subject.
  p.title = std::string(kTitleMark) + " RUDORU21 " + std::string(what);
  p.subject = std::to_string(year);
  p.password = std::move(password);
  p.schemaVersion = std::string(kSchemaVersion);
  return p;
}

void WriteSettings(const InstallOptions& o, const InstallResult& r, const std::string& dataPassword,
                   const std::string& passPhrase) {
  platform::FileLock lock;
  // The registry file is read and replaced while the lock is held, so settings written by another
  // setup at the same time are not lost.
  if (!lock.Lock(r.registryFile + ".lock", platform::FileLock::Mode::Exclusive, true)) {
    Fail("setup: cannot lock " + r.registryFile);
  }
  RegistrySnapshot reg = ReadRegistry(r.registryFile);
  auto& doc = reg.doc;
  std::vector<std::string> keys = {r.settingsKey};
  // The administration tool of the cooperative editions reads its own key.
  if (o.edition == "Noren" || o.edition == "Umiko") {
    keys.push_back("Software\\Quorvane\\QVR" + std::to_string(o.year + 1) + "\\UnyoRegistration");
  }
  // The same folder and edition settings go under every key. The password and pass phrase below go
  // under the main settings key only.
  for (const std::string& key : keys) {
    doc.SetText(key, "DataPath", r.dataDir);
    if (o.dataServer) doc.SetText(key, regname::kDataServer, *o.dataServer);
    doc.SetText(key, "InstallFolder", r.installDir);
    doc.SetText(key, "WorkFolder", r.workDir);
    doc.SetText(key, "PackageStyle", o.layout);
    doc.SetText(key, "SubSystem", o.edition);
    doc.SetDword(key, "ReportYear", static_cast<std::uint32_t>(o.year));
    doc.SetText(key, "Version", RUDORU21_VERSION);
    doc.SetText(key, "SchemaVersion", std::string(kSchemaVersion));
  }
  doc.SetText(r.settingsKey, "DataPassword", dataPassword);
  doc.SetText(r.settingsKey, "MyNumPassPhrase", passPhrase);
  if (o.previousDataDir) {
    const std::string previousKey = SettingsKey(o.year - 1);
    // Last year's DataPath is written only when that year has none, so an existing installation's
    // path is kept.
    if (!HasText(doc, previousKey, "DataPath")) doc.SetText(previousKey, "DataPath", Folder(*o.previousDataDir));
  }
  ReplaceRegistryFile(r.registryFile, doc.Serialize());
}

}  // namespace

std::string DataFileName(int year) { return "viveraz" + std::to_string(year) + ".mdb"; }
std::string WorkFileName(int year) { return "VIVEraz" + std::to_string(year) + "wk.mdb"; }
std::string SubFileName(int year) { return "VIVEraz" + std::to_string(year) + "Sub.mdb"; }
// The key carries the year after the report year: 2021 gives QVR2022.
std::string SettingsKey(int year) { return "Software\\Quorvane\\QVR" + std::to_string(year + 1) + "\\Registration"; }

// Walks the script line by line and keeps line endings. An include line becomes the named script's
// expanded text plus a newline, with trailing CR, LF and spaces removed from the name. A script
// that names itself directly raises, and an unknown name raises.
std::string ExpandedSchema(std::string_view name) {
  const std::string_view text = EmbeddedSchema(name);
  if (text.empty()) Fail("no schema script named '" + std::string(name) + "'");
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    end = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line = text.substr(pos, end - pos);
    if (line.substr(0, kIncludeMark.size()) == kIncludeMark) {
      std::string_view included = line.substr(kIncludeMark.size());
      while (!included.empty() && (included.back() == '\n' || included.back() == '\r' || included.back() == ' ')) {
        included.remove_suffix(1);
      }
      if (included == name) Fail("schema script '" + std::string(name) + "' includes itself");
      out += ExpandedSchema(included);
      out += '\n';
    } else {
      out += line;
    }
    pos = end;
  }
  return out;
}

namespace {

// The statements of a schema script, comments removed.
std::vector<std::string> Statements(const std::string& script) {
  // The text from "--" to the end of each line is dropped. Then the code is split at each ";", and
  // any text after the last ";" is not returned.
  std::string code;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t comment = line.find("--");
    code += line.substr(0, comment) + "\n";
  }
  std::vector<std::string> statements;
  std::size_t start = 0;
  for (std::size_t end; (end = code.find(';', start)) != std::string::npos; start = end + 1) {
    statements.push_back(code.substr(start, end - start));
  }
  return statements;
}

// Adds to `db` the tables of `script` it lacks, with their indexes.
void AddTablesOfScript(Database& db, std::string_view script, std::vector<std::string>& added) {
  // Captures the table name of a CREATE TABLE, with or without IF NOT EXISTS or quotes.
  static const std::regex createTable(R"re(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+)"?)re", std::regex::icase);
  // Captures the table that a CREATE [UNIQUE] INDEX is built on.
  static const std::regex createIndex(R"re(^\s*CREATE\s+(?:UNIQUE\s+)?INDEX\s+\S+\s+ON\s+"?(\w+)"?)re", std::regex::icase);
  std::set<std::string> present;
  // Names are compared in ASCII lowercase, so a table that exists under another case counts as
  // present.
  for (const std::string& name : db.TableNames()) present.insert(text::AsciiLower(name));
  std::set<std::string> missing;
  std::vector<std::string> toRun;
  for (const std::string& statement : Statements(ExpandedSchema(script))) {
    std::smatch m;
    if (std::regex_search(statement, m, createTable)) {
      if (present.contains(text::AsciiLower(m[1].str()))) continue;
      missing.insert(text::AsciiLower(m[1].str()));
      added.push_back(m[1]);
      toRun.push_back(statement);
    } else if (std::regex_search(statement, m, createIndex) && missing.contains(text::AsciiLower(m[1].str()))) {
      toRun.push_back(statement);
    }
  }
  if (toRun.empty()) return;
  // All new tables and indexes are created in one transaction, so a failure adds none of them.
  Transaction tx(db);
  for (const std::string& statement : toRun) db.Execute(statement);
  tx.Commit();
}

std::string TextOf(const platform::RegistryDocument& doc, const std::string& key, std::string_view name) {
  const auto* v = doc.Find(key, name);
  // A missing value or one that is not text reads as empty text.
  return v != nullptr && v->kind == platform::RegistryDocument::Kind::Text ? v->text : std::string();
}

// The shared data of a year as its settings name it: DataServer's URI when
// set, else the data file in DataPath ("" when neither is set).
std::string SharedDataIn(const platform::RegistryDocument& doc, int year) {
  const std::string key = SettingsKey(year);
  const std::string server = TextOf(doc, key, regname::kDataServer);
  if (!server.empty()) return server;
  const std::string dataDir = TextOf(doc, key, "DataPath");
  return dataDir.empty() ? std::string() : Folder(dataDir) + DataFileName(year);
}

}  // namespace

// Opens the year's shared data with the stored password. The work file is opened, with the same
// password, only outside StandAlone and only when it exists. Returns the names of the tables added
// to either one.
std::vector<std::string> AddMissingTables(const std::string& registryFile, int year) {
  const RegistrySnapshot reg = ReadRegistry(registryFile);
  const std::string key = SettingsKey(year);
  const std::string dataFile = SharedDataIn(reg.doc, year);
  if (dataFile.empty()) Fail("setup: " + std::to_string(year) + " is not installed under " + registryFile);
  Database::OpenOptions options;
  options.password = TextOf(reg.doc, key, "DataPassword");
  auto data = Database::Open(dataFile, options);
  std::shared_ptr<Database> work;
  const std::string workFolder = TextOf(reg.doc, key, "WorkFolder");
  const std::string workFile = workFolder + WorkFileName(year);
  std::error_code ec;
  if (TextOf(reg.doc, key, "PackageStyle") != "StandAlone" && !workFolder.empty() && fs::exists(workFile, ec)) {
    work = Database::Open(workFile, options);
  }
  std::vector<std::string> added = AddMissingTablesTo(*data, work.get());
  data->Close();
  if (work) work->Close();
  return added;
}

std::vector<std::string> AddMissingTablesTo(Database& data, Database* work) {
  std::vector<std::string> added;
  AddTablesOfScript(data, "data.sql", added);
  if (work != nullptr) AddTablesOfScript(*work, "work.sql", added);
  return added;
}

namespace {

// Whether the database `uri` names holds a data file of ours; raises when it
// cannot be reached (or its data is held exclusively).
bool ServerHoldsData(const std::string& uri) {
  Database::OpenOptions probe;
  // The probe opens read-only with no password. An unrecognised format means nothing of ours is
  // there, and a refused password means a data file is there. Any other error is raised.
  probe.readOnly = true;
  try {
    Database::Open(uri, probe)->Close();
  } catch (const RuntimeError& e) {
    if (e.Number() == dberr::kUnrecognisedFormat) return false;
    // A data file that refuses the empty password is one.
    if (e.Number() == dberr::kNotValidPassword) return true;
    throw;
  }
  return true;
}

// Keeps the data a server holds already for this installation: its password
// must be the one given, and the tables it lacks are added.
void KeepServerData(const std::string& uri, const std::string& dataPassword) {
  Database::OpenOptions options;
  options.password = dataPassword;
  std::shared_ptr<Database> db;
  try {
    db = Database::Open(uri, options);
  } catch (const RuntimeError& e) {
    // Only a wrong password becomes setup's own message. Other errors, such as an unreachable
    // server, are raised as they are.
    if (e.Number() != dberr::kNotValidPassword) throw;
    Fail("setup: the data on " + detail::UriForMessages(uri) +
         " has another password; give it through $RUDORU21_DATA_PASSWORD or --data-password-fd N");
  }
  std::vector<std::string> added;
  AddTablesOfScript(*db, "data.sql", added);
  db->Close();
}

}  // namespace

InstallResult Install(const InstallOptions& options) {
  CheckInstallOptions(options);
  InstallResult r = PlannedPaths(options);
  const bool onServer = options.dataServer.has_value();

  std::error_code ec;
  const RegistrySnapshot reg = ReadRegistry(r.registryFile);
  // A key that exists must name the same server, or none for local data. Otherwise setup stops
  // rather than point the year at other data.
  const bool keyPresent = reg.doc.HasKey(r.settingsKey);
  if (keyPresent && TextOf(reg.doc, r.settingsKey, regname::kDataServer) != options.dataServer.value_or("")) {
    Fail("setup: " + std::to_string(options.year) + " is installed in " + options.root +
         " with its data in another place; remove it first");
  }
  bool allFiles = true, anyFile = false;
  for (const std::string& f : LocalFilesOf(r)) {
    const bool present = fs::exists(f, ec);
    allFiles = allFiles && present;
    anyFile = anyFile || present;
  }
  const bool serverData = onServer && ServerHoldsData(r.dataFile);
  // A complete installation is the key with its DataPath, every local file present, and the data
  // found when it is on a server. In that case only the missing tables are added, and the settings
  // are not rewritten.
  if (keyPresent && HasText(reg.doc, r.settingsKey, "DataPath") && allFiles && (!onServer || serverData)) {
    r.alreadyInstalled = true;
    r.dataKept = serverData;
    r.addedTables = AddMissingTables(r.registryFile, options.year);
    return r;
  }
  // Anything left over from a partial installation stops setup, so that no file is overwritten.
  if (keyPresent || anyFile) {
    Fail("setup: an incomplete installation of " + std::to_string(options.year) + " exists in " + options.root +
         "; remove it first");
  }

  // StandAlone folders are for the owner only. LAN and ALL folders are shared with the group.
  const platform::Sharing sharing =
      options.layout == "StandAlone" ? platform::Sharing::Owner : platform::Sharing::Group;
  for (const std::string& folder : {r.installDir, r.dataDir, r.workDir}) {
    if (!platform::MakeFolders(folder, sharing)) {
      Fail("setup: cannot create " + folder + ": " + std::error_code(errno, std::generic_category()).message());
    }
  }
  const std::string passPhrase = options.passPhrase ? *options.passPhrase : RandomText(kPassPhraseLength);
  // The order is: the password given, then the other year's password so that the carry-over can
  // open both years, then new random text.
  const std::string dataPassword = options.dataPassword   ? *options.dataPassword
                                   : OtherYearsDataPassword(reg.doc, options.year).value_or(RandomText(kDataPasswordLength));
  std::vector<std::string> made;
  try {
    CreateDataFile(r.subFile, {"sub.sql"}, Properties("sub database", options.year, passPhrase));
    made.push_back(r.subFile);
    CreateDataFile(r.addressFile, {"address.sql"}, Properties("address database", options.year, std::nullopt));
    made.push_back(r.addressFile);
    if (!r.workDataFile.empty()) {
      CreateDataFile(r.workDataFile, {"work.sql"}, Properties("work file", options.year, dataPassword));
      made.push_back(r.workDataFile);
    }
    // The shared data last: a failure before it leaves the server untouched.
    if (serverData) {
      KeepServerData(r.dataFile, dataPassword);
      r.dataKept = true;
    } else {
      FileProperties dataProperties = Properties("data file", options.year, dataPassword);
      // Only a StandAlone data file uses a write-ahead log.
      dataProperties.writeAheadLog = options.layout == "StandAlone";
      CreateDataFile(r.dataFile, {"data.sql", "kinds.sql"}, dataProperties);
      if (!onServer) made.push_back(r.dataFile);
    }
    WriteSettings(options, r, dataPassword, passPhrase);
  } catch (...) {
    // Only files made by this call are removed. Data kept on a server and data created on a server
    // are not in the list.
    for (const std::string& f : made) fs::remove(f, ec);
    throw;
  }
  return r;
}

}  // namespace rudoru21::store
