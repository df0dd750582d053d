#include "frame/CSYS.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "frame/mSysDates.h"
#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "frame/ResumeNext.h"
#include "frame/StartUpLinks.h"

namespace fs = std::filesystem;

namespace rudoru21 {
namespace {

constexpr Long kFirstYearOfSeries = 2001;
constexpr const char* kTitleTag = "〈令和３年分申告用〉";

SysSettings& S() { return SysBlock(); }

// ---- the settings record file ----

// Replaces the settings file in one step: a crash leaves the old or the new
// record. The file belongs to its user alone.
bool StoreSettingsRecord(const std::string& path, const R_QVRLOG& record) {
  const std::optional<std::string> bytes = record.Encode();
  return bytes && platform::ReplaceFileAtomically(path, *bytes);
}

std::optional<R_QVRLOG> LoadSettingsRecord(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(R_QVRLOG::kRecordLength, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return R_QVRLOG::Decode(bytes);
}

// A missing or empty settings file gets the default record, which also
// becomes the process-wide record.
bool EnsureSettingsFile(SysSettings& s) {
  std::error_code ec;
  if (fs::is_regular_file(s.LogFile, ec) && fs::file_size(s.LogFile, ec) > 0 && !ec) return true;
  s.Log = R_QVRLOG::Defaults();
  return StoreSettingsRecord(s.LogFile, s.Log);
}

// ---- folder checks ----

bool SameFolder(const std::string& a, const std::string& b) {
  return !b.empty() && text::AsciiLower(a) == text::AsciiLower(b);
}

std::string WithSlash(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

std::string Setting(const std::string& key, const char* name) {
  std::string value = platform::Registry::ReadText(key, name).value_or("");
  const std::size_t nul = value.find('\0');
  if (nul != std::string::npos) value.resize(nul);
  return value.empty() ? value : WithSlash(value);
}

bool HasExtension(const fs::path& p, const std::string& extension) {
  return text::AsciiLower(p.extension().string()) == extension;
}

// Whether the folder holds a data file (*.mdb).
bool HoldsDataFile(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && HasExtension(entry.path(), ".mdb")) return true;
  }
  return false;
}

// Whether the folder holds a program: a "*.exe", or, on this system, any
// regular file that may be executed.
bool HoldsProgram(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (HasExtension(entry.path(), ".exe")) return true;
    const fs::perms p = entry.status().permissions();
    if ((p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none) return true;
  }
  return false;
}

// Whether folder is the data, install or administration-tool install folder
// of the installation of tax year `year`. Raises on file-system errors.
bool IsFolderOfYear(const std::string& folder, Long year) {
  const std::string key = SysSettingsKey(year, false);
  // A data folder whose data is kept on a server holds no data file.
  if (SameFolder(folder, Setting(key, regname::kDataPath)) &&
      (HoldsDataFile(folder) || !Setting(key, regname::kDataServer).empty())) {
    return true;
  }
  if (SameFolder(folder, Setting(key, regname::kInstallFolder)) && HoldsProgram(folder)) return true;
  const std::string unyoInstall = year > 2002 ? Setting(SysSettingsKey(year, true), regname::kInstallFolder)
                                              : Setting(key, regname::kUnyoInstallDir);
  return SameFolder(folder, unyoInstall) && HoldsProgram(folder);
}

bool LoadRegistryForChecks() {
  const auto status = platform::Registry::Load();
  return status != platform::Registry::LoadStatus::Missing && status != platform::Registry::LoadStatus::Unreadable;
}

std::string Title(const char* name) { return std::string(name) + kTitleTag; }

}  // namespace

Long CSYS::Initial() {
  const Long result = SysStartUp(false);
  links::InitialDone().CallEach();
  return result;
}

Long CSYS::UnyoInitial() { return SysStartUp(true); }

std::string CSYS::InstallDir() const { return S().InstallDir; }
std::string CSYS::WorkDir() const { return S().WorkDir; }
std::string CSYS::MyNumDir() const { return S().MyNumDir; }
std::string CSYS::DataFile() const { return S().DataFile; }
std::string CSYS::WorkdataFile() const { return S().WorkdataFile; }
std::string CSYS::ProgVersion() const { return S().ProgVersion; }
std::string CSYS::SchemaVersion() const { return S().SchemaVersion; }
std::string CSYS::PrevDataDir() const { return S().PrevDataDir; }
std::string CSYS::PrevDataFile() const { return S().PrevDataFile; }
std::string CSYS::DataDir() const { return S().DataDir; }

void CSYS::SetDataDir(const std::string& value) {
  ResumeNext("CSYS.SetDataDir", [&] {
    SysSettings& s = S();
    if (value.empty() || s.ThisRegKey.empty()) return;
    const std::string folder = WithSlash(value);
    if (!platform::Registry::WriteText(s.ThisRegKey, regname::kDataPath, folder)) return;
    s.DataDir = folder;
    s.DataFile = SharedDataFile(s);
    if (IsStandAloneLayout(s.SysType)) s.WorkdataFile = s.DataFile;
  });
}

Long CSYS::SysType() const { return S().SysType; }
Long CSYS::ReportYear() const { return S().ReportYear; }
Boolean CSYS::NextYearProc() const { return S().NextYearProc; }

Boolean CSYS::IsNoren() const { return S().EditionCode == kEditionNoren; }
Boolean CSYS::IsUmiko() const { return S().EditionCode == kEditionUmiko; }
Boolean CSYS::IsRoder() const { return S().EditionCode == kEditionRoder; }
Boolean CSYS::IsPitavo() const { return S().EditionCode == kEditionPitavo; }
Boolean CSYS::IsUnyoMode() const { return S().UnyoMode; }
Boolean CSYS::CheckWTSRun() const { return S().WTSRun; }

Long CSYS::SystemFontSize() const { return 0; }
Boolean CSYS::IsDisplayStandard() const { return true; }

Boolean CSYS::CheckThisYeardir(const std::string& iDir) const {
  try {
    if (!LoadRegistryForChecks()) return false;
    return IsFolderOfYear(WithSlash(iDir), kTaxYear);
  } catch (...) {
    return false;
  }
}

Boolean CSYS::CheckPrevYeardir(const std::string& iDir) const {
  try {
    if (!LoadRegistryForChecks()) return false;
  } catch (...) {
    return false;
  }
  const std::string folder = WithSlash(iDir);
  for (Long year = kFirstYearOfSeries; year < kTaxYear; ++year) {
    try {
      if (IsFolderOfYear(folder, year)) return true;
    } catch (...) {
      return true;  // a folder that cannot be examined is taken as one of that year
    }
  }
  return false;
}

std::string CSYS::GetQVRPRGNAME() const {
  if (IsStandAloneLayout(SysType())) {
    return Title(IsPitavo() ? "RUDORU21 所得税確定申告 パートナー版" : "RUDORU21 所得税確定申告");
  }
  if (IsUmiko()) {
    return Title(IsUnyoMode() ? "RUDORU21 漁協確定申告システム 運用ツール" : "RUDORU21 漁協確定申告システム");
  }
  return Title(IsUnyoMode() ? "RUDORU21 農協確定申告システム 運用ツール" : "RUDORU21 農協確定申告システム");
}

std::string CSYS::HelpFile() const {
  if (IsUnyoMode()) return IsUmiko() ? "QVRUmikoUnyo.html" : "QVRNorenUnyo.html";
  if (IsRoder()) return "QVRRoder.html";
  if (IsPitavo()) return "QVRPitavo.html";
  return IsUmiko() ? "QVRUmiko.html" : "QVRNoren.html";
}

std::string CSYS::ManualFile() const {
  if (IsPitavo()) return InstallDir() + "manual/QVRRoderManual.pdf";
  if (IsNoren()) return InstallDir() + "manual/QVRNorenManual.pdf";
  return InstallDir() + "manual/QVRRoderManual.pdf";
}

std::string CSYS::IconFile() const { return InstallDir() + (IsUnyoMode() ? "QVRUnyo.ico" : "QVR.ico"); }

std::string CSYS::IconFileMain() const {
  switch (S().EditionCode) {
    case kEditionUmiko: return InstallDir() + "QVRUmiko.ico";
    case kEditionRoder: return InstallDir() + "QVRRoder.ico";
    case kEditionLindar: return InstallDir() + "QVRLindar.ico";
    case kEditionPitavo: return InstallDir() + "QVRPitavo.ico";
    default: return InstallDir() + "QVRNoren.ico";
  }
}

std::string CSYS::KaiteiFile() const { return IsNoren() ? "QVRKaiteiNoren.pdf" : "QVRKaitei.pdf"; }

Long CSYS::LogRead(R_QVRLOG& oLog) {
  try {
    SysSettings& s = S();
    if (s.LogFile.empty()) return -1;
    if (!EnsureSettingsFile(s)) return -1;
    std::optional<R_QVRLOG> record = LoadSettingsRecord(s.LogFile);
    if (!record) return -1;
    record->KoyomiKubun = 1;
    oLog = *record;
    s.Log = *record;
    return 0;
  } catch (...) {
    return -1;
  }
}

Integer CSYS::LogWrite(const R_QVRLOG& iLog) {
  try {
    SysSettings& s = S();
    if (s.LogFile.empty()) return -1;
    if (!StoreSettingsRecord(s.LogFile, iLog)) return -1;
    s.Log = iLog;
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CSYS::OddBackColor() const { return S().Log.OddBackColor; }
Long CSYS::OddForeColor() const { return S().Log.OddForeColor; }
Long CSYS::EvenBackColor() const { return S().Log.EvenBackColor; }
Long CSYS::EvenForeColor() const { return S().Log.EvenForeColor; }
Long CSYS::NaviFile() const { return S().Log.NaviFile; }
void CSYS::SetNaviFile(Long value) { S().Log.NaviFile = value; }
Long CSYS::NaviRpt() const { return S().Log.NaviRpt; }
void CSYS::SetNaviRpt(Long value) { S().Log.NaviRpt = value; }
Long CSYS::NaviKsn() const { return S().Log.NaviKsn; }
void CSYS::SetNaviKsn(Long value) { S().Log.NaviKsn = value; }
Long CSYS::NaviTnp() const { return S().Log.NaviTnp; }
void CSYS::SetNaviTnp(Long value) { S().Log.NaviTnp = value; }
Long CSYS::NaviNtc() const { return S().Log.NaviNtc; }
void CSYS::SetNaviNtc(Long value) { S().Log.NaviNtc = value; }
Integer CSYS::NextNotDisp() const { return S().Log.NextNotDisp; }
void CSYS::SetNextNotDisp(Integer value) { S().Log.NextNotDisp = value; }
Boolean CSYS::WarekiDate() const { return rudoru21::WarekiDate(); }
Boolean CSYS::SeirekiDate() const { return rudoru21::SeirekiDate(); }

Boolean CSYS::DateValid(const Variant& iValue, const std::string& iCaption, const std::string& iItemName,
                        const std::optional<Variant>& iAttr) const {
  return rudoru21::DateValid(iValue, iCaption, iItemName, iAttr);
}
Long CSYS::RoderCheckDigit(const std::string& sMyNum) const { return rudoru21::RoderCheckDigit(sMyNum); }
Long CSYS::HojinCheckDigit(const std::string& sMyNum) const { return rudoru21::HojinCheckDigit(sMyNum); }
std::string CSYS::MakeGUID() const { return rudoru21::MakeGUID(); }
ByteArray CSYS::StringToByteArray(const std::string& strSource) const { return rudoru21::StringToByteArray(strSource); }
std::string CSYS::ByteArrayToString(const ByteArray& bytData) const { return rudoru21::ByteArrayToString(bytData); }
Boolean CSYS::EncRoderCode(const std::string& sSrcCode, std::string& sDstCode) const {
  return rudoru21::EncRoderCode(sSrcCode, sDstCode);
}
Boolean CSYS::DecRoderCode(const std::string& sSrcCode, std::string& sDstCode) const {
  return rudoru21::DecRoderCode(sSrcCode, sDstCode);
}

Integer CSYS::SysEvLogWrite(Integer iMsgType, const std::string& iMsg) { return rudoru21::SysEvLogWrite(iMsgType, iMsg); }

}  // namespace rudoru21
