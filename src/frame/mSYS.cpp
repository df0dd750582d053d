#include "frame/mSYS.h"
#include "frame/ResumeNext.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/Date.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Variant.h"
#include "frame/FileUtil.h"
#include "platform/AppendingFile.h"
#include "platform/AtomicFile.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/FileModes.h"
#include "platform/Registry.h"
#include "frame/StartUpLinks.h"

namespace fs = std::filesystem;

namespace rudoru21 {
namespace {

constexpr const char* kSettingsKeyBase = "Software\\Quorvane\\QVR";
constexpr const char* kVendorFolder = "Quorvane/";
constexpr const char* kLogFolder = "log/";
constexpr const char* kEventLogPrefix = "RODIzUra_";
constexpr const char* kSupportInfName = "support.inf";
constexpr const char* kVersionMarker = "[=製品ﾊﾞｰｼﾞｮﾝ=]";
constexpr const char* kNoTaxpayer = "0,未選択,";

std::function<EventLogTaxpayer()>& TaxpayerSource() {
  static std::function<EventLogTaxpayer()> source;
  return source;
}

// Kept open for the life of the process (a return's load writes a line for
// each schedule whose row count is off), and never destroyed, so that a line
// written while the process ends still finds it.
platform::AppendingFile& EventLogFile() {
  static auto* const file = new platform::AppendingFile;
  return *file;
}

// The taxpayer the source names; none when there is no source or it fails.
EventLogTaxpayer CurrentTaxpayer() {
  try {
    if (TaxpayerSource()) return TaxpayerSource()();
  } catch (...) {
    // A line about this failure would ask the source again: counted only.
    CountSwallowedError(CurrentErrorReport());
  }
  return EventLogTaxpayer{};
}

// A registry text; missing key or value give "". Cut at the first NUL.
std::string ReadSetting(const std::string& key, const char* name) {
  std::string value = platform::Registry::ReadText(key, name).value_or("");
  const std::size_t nul = value.find('\0');
  if (nul != std::string::npos) value.resize(nul);
  return value;
}

// Folder values carry their trailing "/" so that names append directly; one
// is added when the setting lacks it.
std::string AsFolder(std::string value) {
  if (!value.empty() && value.back() != '/') value += '/';
  return value;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The reason a file or folder on `path` cannot be used because the way to it
// passes a symbolic link another user could have planted; "" when it does not.
std::string PlantedLinkReason(const std::string& path) {
  const std::optional<std::string> link = platform::PlantedLinkOn(path);
  if (!link) return {};
  return "シンボリックリンク " + *link + " (所有者がこの利用者でも管理者でもない) を経由するため使えません: " + path;
}

// Creates the folder when missing, with the mode of `sharing` (the process's
// by default); raises when that is impossible, or when the way to it passes
// a link another user could have planted.
void EnsureFolder(const std::string& folder, platform::Sharing sharing = platform::CurrentSharing()) {
  if (const std::string planted = PlantedLinkReason(folder); !planted.empty()) {
    throw RuntimeError(err::kPermissionDenied, planted);
  }
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  if (!platform::MakeFolders(folder, sharing)) throw RuntimeError(err::kPathNotFound, "Path not found: " + folder);
}

// Copies source to target only when target does not exist yet.
void CopyWhenMissing(const std::string& source, const std::string& target) {
  if (FileExists(target)) return;
  Long status = 0;
  FileCopy(source, target, status);
}

// The personal-number store is its user's alone: a new copy is made readable
// by its owner only, and an existing one that others could read is restricted
// (as far as the file system allows; start-up goes on either way).
void CopyPersonalNumberStoreWhenMissing(const std::string& source, const std::string& target) {
  if (FileExists(target)) {
    FileRestrictToOwner(target);
    return;
  }
  Long status = 0;
  FileCopyPrivate(source, target, status);
}

bool DecodePackageStyle(const std::string& text, Long& sysType) {
  if (text == "StandAlone") sysType = myStandAlone;
  else if (text == "LAN") sysType = myLAN;
  else if (text == "ALL") sysType = 0;
  else return false;
  return true;
}

Long DecodeSubSystem(const std::string& text) {
  if (text == "Umiko") return kEditionUmiko;
  if (text == "Roder") return kEditionRoder;
  if (text == "Lindar") return kEditionLindar;
  if (text == "Pitavo") return kEditionPitavo;
  return kEditionNoren;
}

std::string YearText(Long year) { return std::to_string(year); }

// In a terminal-services session every user gets a private copy of the shared
// work file below the local application-data folder, copied only the first
// time; the work folder and the work data file then point there.
bool RedirectToUserWorkFolder(SysSettings& s) {
  if (!s.WTSRun) return true;
  const std::optional<std::string> base = platform::LocalAppDataFolder();
  if (!base || base->empty()) return false;
  const std::string appData = AsFolder(*base);
  EnsureFolder(appData, platform::Sharing::Owner);
  EnsureFolder(appData + kVendorFolder, platform::Sharing::Owner);
  const std::string userFolder = appData + kVendorFolder + "QVR" + YearText(kTaxYear) + "/";
  EnsureFolder(userFolder, platform::Sharing::Owner);
  const std::string userFile = userFolder + kWorkDataFileName;
  if (!FileExists(userFile) && !s.UnyoMode) {
    Long status = 0;
    FileCopy(s.WorkDir + kWorkDataFileName, userFile, status);
  }
  s.WorkDir = userFolder;
  s.WorkdataFile = userFile;
  return true;
}

// Characters of an installation's folder name taken from its data folder.
constexpr std::size_t kInstallationNameTail = 40;

bool IsPlainNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

std::string InstallationFolderName(const std::string& dataDir) {
  std::string readable;
  for (char c : dataDir) {
    const char kept = IsPlainNameCharacter(c) ? c : '_';
    if (kept == '_' && (readable.empty() || readable.back() == '_')) continue;
    readable += kept;
  }
  while (!readable.empty() && readable.back() == '_') readable.pop_back();
  if (readable.size() > kInstallationNameTail) readable.erase(0, readable.size() - kInstallationNameTail);
  static constexpr char kHex[] = "0123456789abcdef";
  const auto digest = platform::Md5(platform::Bytes(dataDir.begin(), dataDir.end()));
  std::string tag;
  for (std::size_t i = 0; i < 4; ++i) {
    tag += kHex[digest[i] >> 4];
    tag += kHex[digest[i] & 15];
  }
  return readable.empty() ? tag : readable + "-" + tag;
}

std::string SharedPersonalNumberFolder(const std::string& documents, Long taxYear, const std::string& dataDir) {
  return documents + "/" + kVendorFolder + "QVR" + YearText(taxYear + 1) + "/" + InstallationFolderName(dataDir) + "/";
}

std::string PersonalNumberFolderOfKey(const std::string& regKey, Long taxYear) {
  Long sysType = 0;
  if (!DecodePackageStyle(ReadSetting(regKey, regname::kPackageStyle), sysType)) return {};
  if (IsStandAloneLayout(sysType)) {
    const std::string work = AsFolder(ReadSetting(regKey, regname::kWorkFolder));
    return work.empty() ? AsFolder(ReadSetting(regKey, regname::kInstallFolder)) : work;
  }
  const std::string documents = uGetMyDocumentPath(0);
  const std::string dataDir = AsFolder(ReadSetting(regKey, regname::kDataPath));
  if (documents.empty() || dataDir.empty()) return {};
  return SharedPersonalNumberFolder(documents, taxYear, dataDir);
}

namespace {

// The personal-number folder: the work folder on a single machine; in the
// shared layouts a folder of the user's own below the documents folder, one
// per installation (named after its data folder), since each installation's
// store opens only with its own pass phrase.
std::string PersonalNumberFolder(const SysSettings& s) {
  if (IsStandAloneLayout(s.SysType)) return s.WorkDir;
  const std::string documents = uGetMyDocumentPath(0);
  if (documents.empty()) throw RuntimeError(err::kPathNotFound, "The documents folder is unknown");
  const std::string vendor = documents + "/" + kVendorFolder;
  EnsureFolder(vendor, platform::Sharing::Owner);
  const std::string yearFolder = vendor + "QVR" + YearText(kTaxYear + 1) + "/";
  EnsureFolder(yearFolder, platform::Sharing::Owner);
  const std::string folder = SharedPersonalNumberFolder(documents, kTaxYear, s.DataDir);
  EnsureFolder(folder, platform::Sharing::Owner);
  return folder;
}

// The value of 1 to 4 decimal digits and nothing else; nullopt otherwise.
std::optional<Long> SmallDecimal(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  Long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The report year must be the engine's own tax year, written in digits.
bool ParseReportYear(const std::string& text, Long& year) {
  const std::optional<Long> value = SmallDecimal(text::Trim(text));
  if (!value) return false;
  year = *value;
  return year == kTaxYear;
}

// A schema version of this engine's family no later than its own revision.
bool IsSupportedSchemaVersion(const std::string& text) {
  const std::string_view family = kSchemaFamily;
  if (!text.starts_with(family)) return false;
  const std::optional<Long> revision = SmallDecimal(std::string_view(text).substr(family.size()));
  return revision && *revision >= 1 && *revision <= kSchemaRevision;
}

Long DecodeKnownSubSystem(const std::string& text, bool& known) {
  known = text == "Umiko" || text == "Roder" || text == "Lindar" || text == "Pitavo" || text == "Noren";
  return DecodeSubSystem(text);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Fixes the settings record file and the event log file of this process
// start, and the user name the event lines carry.
void PrepareLogFiles(SysSettings& s) {
  s.LogFile = s.WorkDir + kSettingsRecordFileName;
  EnsureFolder(s.WorkDir + kLogFolder);
  s.EvLogFile = s.WorkDir + kLogFolder + kEventLogPrefix + platform::Now().Format("yyyymmddhhnnss") + ".log";
  s.WindowsUserName = platform::LoggedOnUserName();
}

// Removes the temporary files that replacements of the engine's own files in
// the work and personal-number folders left when their process was killed.
void RemoveLeftTemporaryFiles(const SysSettings& s) {
  const std::vector<std::string> names = {kSettingsRecordFileName, kWorkDataFileName, kAddressFileName,
                                          kSubDataFileName};
  std::vector<std::string> folders = {s.WorkDir};
  if (s.MyNumDir != s.WorkDir) folders.push_back(s.MyNumDir);
  for (const std::string& folder : folders) {
    for (const std::string& name : platform::RemoveLeftTemporaries(folder, names)) {
      SysEvLogWrite(EvLogKind::kFunction, "前回の処理が残した一時ファイルを削除しました: " + folder + name);
    }
  }
}

void ReportRegistryProblems(const std::vector<platform::Registry::Problem>& problems) {
  const std::string file = platform::Registry::FilePath();
  for (const auto& problem : problems) {
    SysEvLogWrite(EvLogKind::kError, "レジストリファイルの形式が正しくありません: " + file + " 行 " + std::to_string(problem.line) + ": " +
                         problem.message);
  }
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || (n == 2 && c < 0xC2) || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitRunEnd(const std::string& s, std::size_t from) {
  while (from < s.size() && IsAsciiDigit(s[from])) ++from;
  return from;
}

// Masks what looks like a personal number: a run of exactly twelve digits, or
// three groups of four digits joined by the same "-" or " ".
std::string MaskPersonalNumbers(const std::string& s) {
  std::string out;
  std::size_t i = 0;
  out.reserve(s.size());
  while (i < s.size()) {
    if (!IsAsciiDigit(s[i])) {
      std::size_t end = i + 1;
      while (end < s.size() && !IsAsciiDigit(s[end])) ++end;
      out.append(s, i, end - i);
      i = end;
      continue;
    }
    const std::size_t end = DigitRunEnd(s, i);
    if (end - i == 12) {
      out += std::string(12, '*');
      i = end;
      continue;
    }
    if (end - i == 4 && end < s.size() && (s[end] == '-' || s[end] == ' ')) {
      const char sep = s[end];
      const std::size_t second = DigitRunEnd(s, end + 1);
      if (second - (end + 1) == 4 && second < s.size() && s[second] == sep) {
        const std::size_t third = DigitRunEnd(s, second + 1);
        if (third - (second + 1) == 4) {
          out += "****" + std::string(1, sep) + "****" + std::string(1, sep) + "****";
          i = third;
          continue;
        }
      }
    }
    out.append(s, i, end - i);
    i = end;
  }
  return out;
}

std::string OneLine(std::string s) {
  for (char& c : s) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

const char* KindMark(Integer kind) {
  switch (kind) {
    case EvLogKind::kFunction: return "【機能】";
    case EvLogKind::kWarning: return "【警告】";
    case EvLogKind::kError: return "【エラー】";
    default: return "【その他】";
  }
}

std::string& FailureReason() {
  static std::string reason;
  return reason;
}

// Records why start-up stops and returns -1. The reason goes to the event log
// when the work folder is known (the log lives there), and is kept for
// StartUpFailureReason in any case.
Long FailStartUp(SysSettings& s, const std::string& reason) {
  FailureReason() = reason;
  if (!s.WorkDir.empty()) {
    // A log that cannot be made leaves the reason as it is.
    ResumeNext("CSYS.Initial", [&] {
      if (s.EvLogFile.empty()) PrepareLogFiles(s);
      SysEvLogWrite(EvLogKind::kError, "起動に失敗しました: " + reason);
    });
  }
  return -1;
}

// The reason for a registry value that is missing or cannot be used.
std::string SettingReason(const std::string& key, const char* name, const char* problem) {
  return std::string("レジストリ ") + platform::Registry::FilePath() + " の [" + key + "] \"" + name + "\" " + problem;
}

// What makes a folder setting unsafe to write into, "" when nothing does: a
// relative path (it would depend on the folder the program starts in), the
// root folder, a folder every user of the machine may write (another user
// could put files or links in it before the engine does), or a way that
// passes a link another user could have planted.
std::string UnsafeFolderProblem(const std::string& folder) {
  if (folder.empty() || folder.front() != '/') return "は絶対パスでなければなりません: " + folder;
  if (fs::path(folder).lexically_normal() == fs::path("/")) return "にルートフォルダは使えません: " + folder;
  if (const std::string planted = PlantedLinkReason(folder); !planted.empty()) return "は" + planted;
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (!ec && fs::is_directory(status) && (status.permissions() & fs::perms::others_write) != fs::perms::none) {
    return "はすべての利用者が書き込めるフォルダなので使えません: " + folder;
  }
  return {};
}

// The start-up sequence proper; raises on run-time errors.
Long RunStartUp(SysSettings& s, bool unyoMode) {
  FailureReason().clear();
  platform::SetSharing(platform::Sharing::Owner);
  s = SysSettings{};
  s.WTSRun = platform::IsTerminalSession();
  s.UnyoMode = unyoMode;
  s.PrevDataFileName = kPrevDataFileName;
  s.PrevRegKey = SysSettingsKey(kTaxYear - 1, unyoMode);
  s.ThisRegKey = SysSettingsKey(kTaxYear, unyoMode);

  std::vector<platform::Registry::Problem> problems;
  const platform::Registry::LoadStatus loaded = platform::Registry::Load(&problems);
  if (loaded == platform::Registry::LoadStatus::Missing) {
    return FailStartUp(s, "レジストリファイル " + platform::Registry::FilePath() + " がありません");
  }
  if (loaded == platform::Registry::LoadStatus::Unreadable) {
    return FailStartUp(s, "レジストリファイル " + platform::Registry::FilePath() + " を読めません");
  }
  const bool malformed = loaded == platform::Registry::LoadStatus::Malformed;

  s.PrevDataDir = AsFolder(ReadSetting(s.PrevRegKey, regname::kDataPath));
  const std::string previousServer = ReadSetting(s.PrevRegKey, regname::kDataServer);
  if (!previousServer.empty()) {
    s.PrevDataFile = previousServer;
  } else if (!s.PrevDataDir.empty() && FileExists(s.PrevDataDir + s.PrevDataFileName)) {
    s.PrevDataFile = s.PrevDataDir + s.PrevDataFileName;
  }

  const std::string installFolder = AsFolder(ReadSetting(s.ThisRegKey, regname::kInstallFolder));
  if (installFolder.empty()) return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kInstallFolder, "がありません"));
  if (const std::string problem = UnsafeFolderProblem(installFolder); !problem.empty()) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kInstallFolder, problem.c_str()));
  }
  s.InstallDir = installFolder;
  if (!IsFolder(s.InstallDir)) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kInstallFolder, "のフォルダがありません: ") + s.InstallDir);
  }
  const std::string workFolder = AsFolder(ReadSetting(s.ThisRegKey, regname::kWorkFolder));
  if (!workFolder.empty()) {
    if (const std::string problem = UnsafeFolderProblem(workFolder); !problem.empty()) {
      s.WorkDir = s.InstallDir;  // the event log stays in the install folder
      return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kWorkFolder, problem.c_str()));
    }
  }
  s.WorkDir = workFolder.empty() ? s.InstallDir : workFolder;

  if (malformed) {
    // A damaged registry file is never trusted; its faults go to the event
    // log of the work folder it names, when that much could be read.
    PrepareLogFiles(s);
    ReportRegistryProblems(problems);
    return FailStartUp(s, "レジストリファイル " + platform::Registry::FilePath() + " の形式が正しくありません");
  }

  if (!DecodePackageStyle(ReadSetting(s.ThisRegKey, regname::kPackageStyle), s.SysType)) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kPackageStyle, "がないか正しくありません"));
  }
  // The users of a shared layout reach its folders through their group.
  platform::SetSharing(IsStandAloneLayout(s.SysType) ? platform::Sharing::Owner : platform::Sharing::Group);

  const std::string subSystem = ReadSetting(s.ThisRegKey, regname::kSubSystem);
  if (subSystem.empty()) return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kSubSystem, "がありません"));
  bool knownEdition = false;
  s.EditionCode = DecodeKnownSubSystem(subSystem, knownEdition);
  if (!knownEdition) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kSubSystem,
                                        "が正しくありません (Roder, Noren, Umiko, Pitavo, Lindar のいずれか): ") +
                              subSystem);
  }

  if (!ParseReportYear(ReadSetting(s.ThisRegKey, regname::kReportYear), s.ReportYear)) {
    s.ReportYear = 0;
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kReportYear, "がないか正しくありません (2021 のみ)"));
  }
  s.SchemaVersion = ReadSetting(s.ThisRegKey, regname::kSchemaVersion);
  if (!IsSupportedSchemaVersion(s.SchemaVersion)) {
    const std::string found = s.SchemaVersion;
    s.SchemaVersion.clear();
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kSchemaVersion, "はこのエンジンの扱えない版です (") +
                              kEngineSchemaVersion + " まで): \"" + found + "\"");
  }

  const std::string dataFolder = AsFolder(ReadSetting(s.ThisRegKey, regname::kDataPath));
  if (dataFolder.empty()) return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kDataPath, "がありません"));
  if (const std::string problem = UnsafeFolderProblem(dataFolder); !problem.empty()) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kDataPath, problem.c_str()));
  }
  s.DataDir = dataFolder;
  if (!IsFolder(s.DataDir)) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kDataPath, "のフォルダがありません: ") + s.DataDir);
  }
  s.DataServer = ReadSetting(s.ThisRegKey, regname::kDataServer);
  // The stand-alone layout's data file is its work file, which stays local.
  if (!s.DataServer.empty() && IsStandAloneLayout(s.SysType)) {
    return FailStartUp(s, SettingReason(s.ThisRegKey, regname::kDataServer, "は LAN, ALL の形態でのみ使えます"));
  }
  s.DataFile = SharedDataFile(s);
  if (IsStandAloneLayout(s.SysType)) {
    s.WorkdataFile = s.DataFile;
  } else {
    s.WorkdataFile = s.WorkDir + kWorkDataFileName;
    if (!RedirectToUserWorkFolder(s)) return FailStartUp(s, "利用者の作業フォルダを用意できません: " + s.WorkDir);
  }

  s.MyNumDir = PersonalNumberFolder(s);
  // Nothing start-up writes, changes or the engine opens is reached through a
  // link another user could have planted.
  for (const std::string& file : {s.MyNumDir + kSubDataFileName, s.WorkDir + kAddressFileName, s.WorkdataFile,
                                  s.WorkDir + kSettingsRecordFileName, s.WorkDir + kLogFolder}) {
    if (const std::string planted = PlantedLinkReason(file); !planted.empty()) return FailStartUp(s, planted);
  }
  CopyPersonalNumberStoreWhenMissing(s.InstallDir + kSubDataFileName, s.MyNumDir + kSubDataFileName);
  CopyWhenMissing(s.InstallDir + kAddressFileName, s.WorkDir + kAddressFileName);

  s.ProgVersion = ReadSetting(s.ThisRegKey, regname::kVersion);
  // Without a known program folder there is no "support.inf" to consult
  // (never one in the current folder).
  const std::string programFolder = platform::ProgramFolder();
  if (!programFolder.empty()) {
    if (std::optional<std::string> version = ReadSupportInfVersion(programFolder + kSupportInfName)) {
      s.ProgVersion = *version;
    }
  }
  PrepareLogFiles(s);
  RemoveLeftTemporaryFiles(s);

  if (s.SysType == myStandAlone && !s.PrevDataFile.empty()) {
    std::error_code ec;
    const bool haveSettings = FileExists(s.LogFile) && fs::file_size(s.LogFile, ec) > 0 && !ec;
    s.NextYearProc = !haveSettings;
  }

  links::SettingsRead().CallEach();
  return 0;
}

}  // namespace

std::string SharedDataFile(const SysSettings& s) {
  return s.DataServer.empty() ? s.DataDir + kDataFileName : s.DataServer;
}

SysSettings& SysBlock() {
  static SysSettings block;
  return block;
}

std::string SysSettingsKey(Long taxYear, bool unyoMode) {
  std::string key = kSettingsKeyBase;
  if (taxYear != 2001) key += YearText(taxYear + 1);
  key += (unyoMode && taxYear > 2002) ? "\\UnyoRegistration" : "\\Registration";
  return key;
}

Long SysStartUp(bool unyoMode) {
  try {
    return RunStartUp(SysBlock(), unyoMode);
  } catch (...) {
    const ErrorReport error = CurrentErrorReport();
    return FailStartUp(SysBlock(), "エラー " + std::to_string(error.number) + " " + error.text);
  }
}

const std::string& StartUpFailureReason() { return FailureReason(); }

std::string FormatEventLine(Integer iMsgType, const std::string& userName, const EventLogTaxpayer& taxpayer,
                            const std::string& message, const std::string& timeStamp) {
  // Names and messages are written as given, but with what a terminal or a
  // reader of the file would act on (line breaks, escape sequences,
  // bidirectional marks) escaped, so that one event stays one line as shown.
  using text::EscapeControls;
  std::string line = std::string(KindMark(iMsgType)) + "," + EscapeControls(userName) + ",";
  if (taxpayer.KumiaiID != 0) {
    line += std::to_string(taxpayer.KumiaiID) + "," + EscapeControls(taxpayer.UserName) + ",";
  } else {
    line += kNoTaxpayer;
  }
  return line + EscapeControls(message) + "," + timeStamp;
}

Integer SysEvLogWrite(Integer iMsgType, const std::string& iMsg) {
  try {
    const SysSettings& s = SysBlock();
    if (s.EvLogFile.empty()) return -1;
    const EventLogTaxpayer taxpayer = CurrentTaxpayer();
    const std::string line =
        FormatEventLine(iMsgType, s.WindowsUserName, taxpayer, OneLine(MaskPersonalNumbers(iMsg)),
                        platform::Now().Format("yyyy/mm/dd hh:nn:ss"));
    return EventLogFile().Append(s.EvLogFile, line + "\r\n") ? 0 : -1;
  } catch (...) {
    return -1;
  }
}

void SetEventLogTaxpayerSource(std::function<EventLogTaxpayer()> source) { TaxpayerSource() = std::move(source); }

std::optional<std::string> ReadSupportInfVersion(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(err::kPermissionDenied, "Permission denied: " + path);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    if (!IsValidUtf8(line)) line = text::FromCp932(line);
    if (line.rfind(kVersionMarker, 0) == 0) return line.substr(std::string_view(kVersionMarker).size());
  }
  if (in.bad()) throw RuntimeError(err::kPermissionDenied, "Permission denied: " + path);
  return std::nullopt;
}

}  // namespace rudoru21
