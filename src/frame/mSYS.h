#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Types.h"
#include "frame/R_QVRLOG.h"

namespace rudoru21 {

// Installation layout, decoded from the registry value "PackageStyle".
// "ALL" decodes to 0, which has no member and is treated like myLAN.
enum mSysSysType : Long {
  myStandAlone = 1,  // single machine: the data file is the work data file
  myStandNoGyo = 2,  // treated like myStandAlone (never produced by start-up)
  myLAN = 3,         // shared data folder: a work data file in the work folder
};

// Edition codes, decoded from the registry value "SubSystem".
enum SysEdition : Long {
  kEditionNoren = 1,
  kEditionUmiko = 2,
  kEditionRoder = 3,
  kEditionLindar = 4,
  kEditionPitavo = 5,
};

// File names fixed by the tax year.
inline constexpr const char* kDataFileName = "viveraz2021.mdb";
inline constexpr const char* kWorkDataFileName = "VIVEraz2021wk.mdb";
inline constexpr const char* kSubDataFileName = "VIVEraz2021Sub.mdb";
inline constexpr const char* kAddressFileName = "adrdata.mdb";
inline constexpr const char* kPrevDataFileName = "viveraz2020.mdb";
inline constexpr const char* kSettingsRecordFileName = "QVRLOG";
inline constexpr Long kTaxYear = 2021;

// The schema of the data files this engine makes ("SchemaVersion" in the
// settings key and in the files): "2021." and a revision. Start-up accepts
// this revision and the earlier ones, whose files the engine brings up to
// date; a later revision is a newer engine's.
inline constexpr const char* kSchemaFamily = "2021.";
inline constexpr Long kSchemaRevision = 1;
inline constexpr const char* kEngineSchemaVersion = "2021.1";

// Registry value names read at start-up.
namespace regname {
inline constexpr const char* kDataPath = "DataPath";
// The shared layouts: the connection URI of the shared data on a PostgreSQL
// server, in place of the data file of DataPath (which stays a folder).
inline constexpr const char* kDataServer = "DataServer";
inline constexpr const char* kInstallFolder = "InstallFolder";
inline constexpr const char* kWorkFolder = "WorkFolder";
inline constexpr const char* kPackageStyle = "PackageStyle";
inline constexpr const char* kSubSystem = "SubSystem";
inline constexpr const char* kReportYear = "ReportYear";
inline constexpr const char* kVersion = "Version";
inline constexpr const char* kSchemaVersion = "SchemaVersion";
inline constexpr const char* kUnyoInstallDir = "UnyoInstallDir";
}  // namespace regname

// The process-wide settings block. Every text is empty and every number 0
// until start-up runs; start-up resets the block first.
struct SysSettings {
  std::string PrevDataDir;     // "DataPath" of last year's settings key
  std::string PrevDataFile;    // PrevDataDir + viveraz2020.mdb when it exists, or last year's DataServer
  Boolean NextYearProc = false;
  std::string InstallDir;
  Long SysType = 0;            // mSysSysType, or 0 for "ALL"
  std::string DataDir;
  std::string DataFile;        // DataDir + viveraz2021.mdb, or DataServer's URI
  std::string DataServer;      // "DataServer" of this year's settings key
  std::string WorkdataFile;    // the file the engine actually opens
  std::string ProgVersion;
  std::string SchemaVersion;
  Long ReportYear = 0;
  Long EditionCode = 0;        // SysEdition
  std::string WorkDir;
  Boolean UnyoMode = false;    // administration-tool mode
  std::string MyNumDir;        // personal-number folder
  Boolean WTSRun = false;      // runs in a terminal-services session
  std::string LogFile;         // the settings record file, WorkDir + "QVRLOG"
  R_QVRLOG Log;                // the settings record
  std::string EvLogFile;       // the event log file of this process start
  std::string WindowsUserName;
  std::string PrevDataFileName;
  std::string PrevRegKey;      // last year's settings key
  std::string ThisRegKey;      // this year's settings key
};

// The shared data file the settings name: DataServer's URI when set, else
// the data file of DataDir.
std::string SharedDataFile(const SysSettings& s);

// The one settings block of the process.
SysSettings& SysBlock();

// The settings key of a tax year below HKEY_LOCAL_MACHINE:
// "Software\Quorvane\QVR" + (year + 1) + "\Registration" (no year digits for
// 2001; "UnyoRegistration" in administration-tool mode for years after 2002).
std::string SysSettingsKey(Long taxYear, bool unyoMode);

// Runs the start-up sequence (registry, folders, copies, file names) into the
// process-wide block. 0 on success, -1 on any failure; never throws.
Long SysStartUp(bool unyoMode);
// Why the last start-up returned -1, naming the registry file, key and value
// or the folder at fault; empty after a successful start-up. The same text is
// in the event log when the work folder was known.
const std::string& StartUpFailureReason();

// The name of an installation's folder of personal-number stores in the
// shared layouts: the tail of its data folder in plain characters and a tag
// of the whole path, so that two installations never share a store.
std::string InstallationFolderName(const std::string& dataDir);

// The folder of one installation's personal-number store in the shared
// layouts: below `documents`, by the tax year and the installation's data
// folder.
std::string SharedPersonalNumberFolder(const std::string& documents, Long taxYear, const std::string& dataDir);

// The personal-number folder that the start-up of tax year `taxYear` names
// from its settings key `regKey`: the work folder (else the install folder)
// in the stand-alone layouts, else the installation's folder below the
// user's documents. Creates nothing; "" when the key does not name one.
std::string PersonalNumberFolderOfKey(const std::string& regKey, Long taxYear);

// The layouts that keep the data file itself as the work data file.
inline bool IsStandAloneLayout(Long sysType) { return sysType == myStandAlone || sysType == myStandNoGyo; }

// Kinds of event line, by the mark each writes. Debug lines (errors that a
// resume-next step swallowed) carry the mark of "other" kinds.
namespace EvLogKind {
inline constexpr Integer kFunction = 1;  // 【機能】
inline constexpr Integer kWarning = 2;   // 【警告】
inline constexpr Integer kError = 3;     // 【エラー】
inline constexpr Integer kOther = 4;     // 【その他】
inline constexpr Integer kDebug = 9;     // 【その他】
}  // namespace EvLogKind

// Appends one line to the event log of this process start (a UTF-8 text
// file, created by its first line):
//   kind,user,taxpayer part message,yyyy/mm/dd hh:nn:ss CR LF
// 0, or -1 when no log file is set or the line cannot be written. Twelve-digit
// runs (personal numbers) in the message are masked and line breaks become
// spaces, so that a line never carries a personal number and stays one line.
Integer SysEvLogWrite(Integer iMsgType, const std::string& iMsg);

// The taxpayer an event line names: KumiaiID 0 means none is loaded.
struct EventLogTaxpayer {
  Long KumiaiID = 0;
  std::string UserName;
};
// Installs the function that tells the event log which taxpayer is current
// (the taxpayer register installs it); an empty function means "none".
void SetEventLogTaxpayerSource(std::function<EventLogTaxpayer()> source);

// The event line text without the line end, for a given user, taxpayer and
// time stamp ("yyyy/mm/dd hh:nn:ss"). The user name, the taxpayer's name and
// the message have their control characters and bidirectional marks escaped
// (text::EscapeControls).
std::string FormatEventLine(Integer iMsgType, const std::string& userName, const EventLogTaxpayer& taxpayer,
                            const std::string& message, const std::string& timeStamp);

// Reads "support.inf": the rest of the first line that begins with the marker
// "[=製品ﾊﾞｰｼﾞｮﾝ=]", or nullopt when there is no such file or line. The file may be
// UTF-8 or CP932. Raises RuntimeError when the file exists but cannot be read.
std::optional<std::string> ReadSupportInfVersion(const std::string& path);

}  // namespace rudoru21
