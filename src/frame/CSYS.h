#pragma once
#include <string>

#include <optional>

#include "core/Types.h"
#include "core/Variant.h"
#include "frame/R_QVRLOG.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"

namespace rudoru21 {

// The system object: start-up, folders and file names of the installation,
// edition and layout, the user settings record and the event log. It holds no
// state of its own: every CSYS reads and writes the one process-wide settings
// block (SysBlock()), so any number of them see the same values.
//
// Call Initial (or UnyoInitial) once before any other class of the engine is
// used and stop when it returns -1; then LogRead.
class CSYS {
 public:
  // Start-up: reads the registry file, fixes every folder and file name,
  // prepares the per-user folders and copies, builds the return-form tables
  // and starts the loss-offset engine. 0 on success, -1 on any failure
  // (missing, unreadable or malformed registry file included).
  Long Initial();
  // The same start-up in administration-tool mode; does not start the
  // loss-offset engine.
  Long UnyoInitial();

  // Folders end in "/"; file names are full paths. Empty before start-up.
  std::string InstallDir() const;
  std::string WorkDir() const;
  std::string MyNumDir() const;
  std::string DataFile() const;
  std::string WorkdataFile() const;
  std::string ProgVersion() const;
  std::string SchemaVersion() const;
  std::string PrevDataDir() const;
  // Last year's data file, or "" when last year's folder holds none.
  std::string PrevDataFile() const;

  std::string DataDir() const;
  // Stores the folder as "DataPath" of this year's settings key; only when the
  // registry accepts the write do DataDir, DataFile (unless DataServer names
  // the data) and (stand-alone layouts) WorkdataFile change. A refused write, an empty text or a call before
  // start-up changes nothing. A missing trailing "/" is added.
  void SetDataDir(const std::string& value);

  // The layout (mSysSysType; 0 for "ALL", which is treated like myLAN).
  Long SysType() const;
  Long ReportYear() const;
  // True when the front end should offer last year's carry-over
  // (stand-alone layout, no settings record yet, last year's file present).
  Boolean NextYearProc() const;

  Boolean IsNoren() const;
  Boolean IsUmiko() const;
  Boolean IsRoder() const;
  Boolean IsPitavo() const;
  Boolean IsUnyoMode() const;
  Boolean CheckWTSRun() const;

  // Point size of the window-caption font. Linux has no caption metrics, so
  // the query always fails and this is 0, the value for a failed query.
  Long SystemFontSize() const;
  // Standard display: 96 pixels per inch and a caption bar under 26 pixels.
  // Without caption metrics this is true (96 pixels per inch assumed, caption
  // height 0), the value the failed queries give.
  Boolean IsDisplayStandard() const;

  // Whether iDir is the data, install or administration-tool install folder
  // of an earlier year's installation (2001 to 2020) / of this year's.
  Boolean CheckPrevYeardir(const std::string& iDir) const;
  Boolean CheckThisYeardir(const std::string& iDir) const;

  // Product title for window captions, by layout, edition and mode.
  std::string GetQVRPRGNAME() const;
  std::string HelpFile() const;      // name of the help file
  std::string ManualFile() const;    // path of the user manual below the install folder
  std::string IconFile() const;      // install folder + window icon name
  std::string IconFileMain() const;  // install folder + main icon of the edition
  std::string KaiteiFile() const;    // name of the tax-law revision notes

  // The user settings record. LogRead makes sure the file exists (a missing
  // or empty file gets the defaults), reads it into oLog with KoyomiKubun set
  // to 1 and makes it the process-wide record: 0, or -1 (also before
  // start-up). LogWrite stores iLog (temporary file + rename, so a crash
  // leaves the old or the new file) and makes it the process-wide record:
  // 0, or -1 when no file name is set or the write fails.
  Long LogRead(R_QVRLOG& oLog);
  Integer LogWrite(const R_QVRLOG& iLog);

  // Fields of the process-wide settings record. Writes change memory only;
  // LogWrite stores them.
  Long OddBackColor() const;
  Long OddForeColor() const;
  Long EvenBackColor() const;
  Long EvenForeColor() const;
  Long NaviFile() const;
  void SetNaviFile(Long value);
  Long NaviRpt() const;
  void SetNaviRpt(Long value);
  Long NaviKsn() const;
  void SetNaviKsn(Long value);
  Long NaviTnp() const;
  void SetNaviTnp(Long value);
  Long NaviNtc() const;
  void SetNaviNtc(Long value);
  Integer NextNotDisp() const;
  void SetNextNotDisp(Integer value);
  // Calendar of the settings record: era years (KoyomiKubun 0) or Western
  // years (1). Before the first LogRead WarekiDate is true.
  Boolean WarekiDate() const;
  Boolean SeirekiDate() const;

  // Date check hook of the front end: accepts every value (true).
  Boolean DateValid(const Variant& iValue, const std::string& iCaption, const std::string& iItemName,
                    const std::optional<Variant>& iAttr = std::nullopt) const;
  // Check digits of the personal number (12 digits) and corporate number
  // (13 digits): 0 valid or empty, 1 wrong length, 2 wrong check digit. The
  // one documented exception: a character that is not a digit raises
  // RuntimeError 13 to the caller.
  Long RoderCheckDigit(const std::string& sMyNum) const;
  Long HojinCheckDigit(const std::string& sMyNum) const;
  // A new GUID as 32 upper-case hexadecimal digits; "" on failure.
  std::string MakeGUID() const;
  // Text to CP932 bytes and back.
  ByteArray StringToByteArray(const std::string& strSource) const;
  std::string ByteArrayToString(const ByteArray& bytData) const;
  // The personal-number cipher (see mSysCipher.h): true with the result in
  // sDstCode, false with sDstCode = sSrcCode.
  Boolean EncRoderCode(const std::string& sSrcCode, std::string& sDstCode) const;
  Boolean DecRoderCode(const std::string& sSrcCode, std::string& sDstCode) const;

  // Appends one line to this process's event log:
  //   kind,Windows user,KumiaiID,name,message,yyyy/mm/dd hh:nn:ss
  // kind is 【機能】 (1), 【警告】 (2), 【エラー】 (3) or 【その他】; without a
  // current taxpayer the taxpayer part is "0,未選択,". 0, or -1 on failure.
  Integer SysEvLogWrite(Integer iMsgType, const std::string& iMsg);
};

}  // namespace rudoru21
