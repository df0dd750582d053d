// The residual-value data check of last year's data file: the assets acquired
// under the rules before April 2007 whose limit amount (残存限度額) breaks
// those rules, written to a text report in the system code page.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Text.h"
#include "declaration/DeclarationDb.h"
#include "frame/ResumeNext.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "statements/DepreciationTables2021.h"
#include "statements/mKS_GenkaCalcT.h"
#include "store/Recordset.h"

namespace rudoru21::mKS_GenkaCalcT {
namespace {

using namespace depreciation2021;

constexpr Long kNothingFlagged = 0;
constexpr Long kReportWritten = -1;
constexpr Long kNotWritten = 1;

constexpr const char* kCaption = "年次更新";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kChk1 = "残存限度額が取得価額の５％相当額ではありません。";
constexpr const char* kChk2 = "資産の種類が牛馬ですが残存限度額が残存価額と等しくありません。";
constexpr const char* kChk3 = "資産の種類が牛馬ですが残存限度額が10万円を超えています。";
constexpr std::size_t kRuleWidth = 80;
constexpr std::size_t kGroupWidth = 5;
constexpr std::size_t kTaxpayerNoWidth = 12;
constexpr std::size_t kNameBytes = 20;
constexpr std::size_t kAssetBytes = 40;

// The rows of last year's depreciation schedules that the check examines:
// methods 1 and 2; the date is tested below.
constexpr const char* kCandidates =
    "SELECT GroupTBL.NoKyoNo AS NoKyoNo, GroupTBL.SisyoNo AS SisyoNo, KumiaiTbl.KumiaiNo AS KumiaiNo, "
    "KumiaiTbl.UserName AS UserName, GenkaTBL.償却名1 AS Name1, GenkaTBL.償却名2 AS Name2, "
    "GenkaTBL.CyohyoID AS CyohyoID, GenkaTBL.資産ID AS Kind, GenkaTBL.取得日 AS Acquired, "
    "GenkaTBL.取得価額 AS Cost, GenkaTBL.残存価額 AS Residual, GenkaTBL.償却限度額 AS LimitAmount "
    "FROM ((GenkaTBL INNER JOIN DeclarationTbl ON GenkaTBL.DecID = DeclarationTbl.DeclarationID) "
    "INNER JOIN KumiaiTbl ON DeclarationTbl.KumiaiID = KumiaiTbl.KumiaiID) "
    "INNER JOIN GroupTBL ON KumiaiTbl.GroupID = GroupTBL.GroupID "
    "WHERE GenkaTBL.償却方法 IN (?, ?) "
    "ORDER BY GroupTBL.NoKyoNo, GroupTBL.SisyoNo, KumiaiTbl.KumiaiNo, GenkaTBL.償却ID";

// One flagged asset with the taxpayer it belongs to.
struct Flagged {
  std::string noKyoNo, sisyoNo, kumiaiNo, userName, asset;
  std::vector<const char*> messages;
};

std::string TextOf(const Variant& v) { return v.IsNull() ? std::string() : v.ToString(); }
Currency MoneyOf(const Variant& v) { return v.IsNull() ? Currency(0) : v.ToCurrency(); }
Long LongOf(const Variant& v) { return v.IsNull() ? 0 : v.ToLong(); }

// Acquired on or before 31 March 2007 (a row without a date is not examined).
bool AcquiredUnderEarlierRules(const Variant& acquired) {
  if (acquired.IsNull()) return false;
  const Date d = acquired.ToDate();
  return !d.IsZero() && d.DateOnly() < Date::FromYmd(kLaterRulesYear, kLaterRulesMonth, 1);
}

std::vector<const char*> Findings(store::Recordset& rs) {
  mKS_GenkaCalcTBL row;
  row.CyohyoID = LongOf(rs.Value("CyohyoID"));
  row.GSisanCombo = LongOf(rs.Value("Kind"));
  const Currency cost = MoneyOf(rs.Value("Cost"));
  const Currency limit = MoneyOf(rs.Value("LimitAmount"));
  const Currency residual = MoneyOf(rs.Value("Residual"));
  std::vector<const char*> found;
  if (CattleRow(row)) {
    if (limit != residual) found.push_back(kChk2);
    if (limit > Currency(kCattleResidualCap)) found.push_back(kChk3);
  } else if (row.GSisanCombo != kKindOutsideLimitCheck && row.GSisanCombo != kKindWithoutResidual &&
             limit != MulDivToYen(cost, Currency(kEarlierLimitPercent), Currency(100), Rounding::TowardZero)) {
    found.push_back(kChk1);
  }
  return found;
}

std::vector<Flagged> FlaggedAssets(const std::string& prevDB) {
  const auto db = mDeclarationT::OpenWithDataPassword(prevDB);
  auto rs = db->OpenRecordset(kCandidates, {Variant(Method::kStraightLine), Variant(Method::kDeclining)},
                              store::LockMode::ReadOnly);
  std::vector<Flagged> flagged;
  for (Long n = rs->RecordCount(); n > 0; --n) {
    if (AcquiredUnderEarlierRules(rs->Value("Acquired"))) {
      std::vector<const char*> messages = Findings(*rs);
      if (!messages.empty()) {
        flagged.push_back({TextOf(rs->Value("NoKyoNo")), TextOf(rs->Value("SisyoNo")), TextOf(rs->Value("KumiaiNo")),
                           TextOf(rs->Value("UserName")), TextOf(rs->Value("Name1")) + TextOf(rs->Value("Name2")),
                           std::move(messages)});
      }
    }
    if (n > 1) rs->MoveNext();
  }
  rs->Close();
  db->Close();
  return flagged;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The text padded with spaces to `bytes` bytes of the system code page; a
// longer text is written whole.
std::string PaddedToBytes(const std::string& text, std::size_t bytes) {
  const std::size_t length = text::LenCp932(text);
  return length >= bytes ? text : text + std::string(bytes - length, ' ');
}

std::string Report(const std::vector<Flagged>& flagged) {
  std::string out;
  const Flagged* previous = nullptr;
  for (const Flagged& f : flagged) {
    const bool sameTaxpayer = previous != nullptr && previous->noKyoNo == f.noKyoNo &&
                              previous->sisyoNo == f.sisyoNo && previous->kumiaiNo == f.kumiaiNo;
    if (!sameTaxpayer) {
      out += std::string(kRuleWidth, '-') + kCrLf;
      out += "農協コード：" + RightAligned(f.noKyoNo, kGroupWidth) + " " + "支所コード：" +
             RightAligned(f.sisyoNo, kGroupWidth) + " " + "組合員コード：" + RightAligned(f.kumiaiNo, kTaxpayerNoWidth) +
             " " + "氏名：" + PaddedToBytes(f.userName, kNameBytes) + kCrLf;
    }
    for (const char* message : f.messages) out += PaddedToBytes(f.asset, kAssetBytes) + " " + message + kCrLf;
    previous = &f;
  }
  return text::ToCp932(out);
}

platform::MsgAnswer Show(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                         platform::MsgDefault defaultButton = platform::MsgDefault::First) {
  return ShowBox(text, kCaption, buttons, icon, defaultButton);
}

bool OverwriteAgreed(const std::string& outPath) {
  std::error_code ec;
  if (!std::filesystem::exists(outPath, ec)) return true;
  const std::string question = outPath + kCrLf + "このﾌｧｲﾙはすでに存在します。" + kCrLf + kCrLf + "上書きしますか？";
  return Show(question, platform::MsgButtons::YesNo, platform::MsgIcon::Question, platform::MsgDefault::Second) ==
         platform::MsgAnswer::Yes;
}

// The error of a report file that cannot be written, as the platform numbers
// it, with its text; 75 (path/file access) shows no message.
struct FileError {
  long number;
  std::string text;
};
constexpr long kNoMessageError = 75;

FileError FileErrorOf(int code) {
  switch (code) {
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return {52, "ﾃﾞｨｽｸが準備できていないか、ﾌｧｲﾙ名が不正です。"};
    case ENOSPC:
    case EDQUOT: return {61, "ﾌｧｲﾙ作成先のﾃﾞｨｽｸ容量が一杯で作成できませんでした。"};
    case EACCES:
    case EPERM:
    case EROFS: return {err::kPermissionDenied, "ﾌｧｲﾙに書き込みできませんでした。"};
    case EIO: return {71, "ﾃﾞｨｽｸが準備できていません。"};
    case EISDIR: return {kNoMessageError, ""};
    case ENOENT:
    case ENOTDIR: return {err::kPathNotFound, "Path not found"};
    default: return {err::kPermissionDenied, std::strerror(code)};
  }
}

void ReportWriteFailure(int code) {
  const FileError e = FileErrorOf(code);
  if (e.number != kNoMessageError) {
    Show(e.text + kCrLf + "メッセージＩＤ：" + std::to_string(e.number), platform::MsgButtons::Ok,
         platform::MsgIcon::None);
  }
  Show(std::string("指定されたファイルを作成できません。") + kCrLf + "同じ名前のファイルを開いている場合は、ファイルを閉じてください。",
       platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

}  // namespace

Long ResidualValueCheck(const std::string& prevDB, const std::string& outPath) {
  std::vector<Flagged> flagged;
  if (!ResumeNext("CKS_GenkaCalcT.ResidualValueCheck", [&] { flagged = FlaggedAssets(prevDB); })) return kNotWritten;
  if (flagged.empty()) return kNothingFlagged;
  return ResultOrFailure("CKS_GenkaCalcT.ResidualValueCheck", kNotWritten, [&] {
    if (!OverwriteAgreed(outPath)) return kNotWritten;
    // The report replaces the file whole, so that a failed write leaves the
    // earlier report as it was.
    if (!platform::ReplaceFileAtomically(outPath, Report(flagged))) {
      ReportWriteFailure(errno);
      return kNotWritten;
    }
    return kReportWritten;
  });
}

}  // namespace rudoru21::mKS_GenkaCalcT
