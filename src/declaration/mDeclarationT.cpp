#include "declaration/mDeclarationT.h"

#include "core/ReturnState.h"

#include "core/Text.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "frame/mSYS.h"
#include "frame/ResumeNext.h"
#include "taxpayers/mKumiaiT.h"
#include "declaration/ReturnLinks.h"

namespace rudoru21::mDeclarationT {
namespace {

constexpr const char* kCrLf = "\r\n";

constexpr const char* kMessageBtoA =
    "申告書「 ＢからＡ 」に変更されたため\r\n入力済みの申告書ﾃﾞｰﾀをもとに申告書Ａ用に再計算します。\r\n";
constexpr const char* kMessageAtoB =
    "申告書「 ＡからＢ 」に変更されたため\r\n入力済みの申告書ﾃﾞｰﾀをもとに申告書Ｂ用に再計算します。\r\n";
constexpr const char* kMessageAtoBLoss =
    "申告書「 ＡからＢ 第四表(損失申告)あり 」に変更されたため\r\n入力済みの申告書ﾃﾞｰﾀをもとに申告書Ｂ用に再計算します。"
    "\r\nなお、所得金額の通算結果を手入力する必要があります。";
constexpr const char* kMessageRecalcB = "申告書Ｂを再計算します。\r\n各項目の額を確認してください。\r\n\r\n";
constexpr const char* kMessageLossAdded =
    "「第四表(損失申告) あり」が指定されました。\r\n所得金額の通算結果を手入力する必要があります。";
constexpr const char* kLossNote =
    "\r\n「申告書Ｂ（損失申告用）第四表」の画面で、通算結果を入力してください。\r\n\r\n"
    "なお損失ありのときは、配当控除は配当所得の１０％と一律に計算します。\r\n"
    "この計算によらない場合は、配当控除を手入力してください。";
constexpr const char* kScreenA = "申告書Ａの画面を開きます。";
constexpr const char* kScreenB = "申告書Ｂの画面を開きます。";
constexpr const char* kConfirm = "よろしいですか？";

constexpr const char* kHandEntryHead =
    "「確定申告書Ａ」の画面で下記の控除額が手入力されています。\r\n"
    "申告書Ｂに変更した場合、これらの控除についての第一表および第二表の入力値はすべてクリアされます。";


}  // namespace

mDeclarationTBL& Current() {
  static ReturnStateOf<mDeclarationTBL> record;
  return *record;
}

Long& WorkFileDeclarationID() {
  static Long id = 0;
  return id;
}

void ClearCurrent() { ClearRecord(Current(), SysBlock().SysType); }

void UpdateDeductionBase() {
  Currency base;
  if (!IsTypeA() && MenCheck() == 1) {
    base = MenGokeiSyotoku();
  } else {
    ResumeNext("mDeclarationT.UpdateDeductionBase", [&] { base = links::SummaryTotalIncome().Ask(); });
  }
  links::GiveTotalIncome().CallEach(base);
  links::ReflectIncomeLinked().CallEach();
}

std::vector<std::string> HandEnteredDeductionLabels() {
  CSK_SinkokusyoT form;
  std::vector<std::string> labels;
  for (const HandEntryRow& row : HandEntryCheckRows()) {
    if (form.SinkokuAAutoCount(row.Row) == 1) labels.emplace_back(row.Label);
  }
  return labels;
}

void ClearRecord(mDeclarationTBL& record, Long sysType) {
  record = mDeclarationTBL{};
  record.B_Type = IsStandAloneLayout(sysType) ? 0 : BType::kFormB;
}

Long TypeWithKeptBits(Long currentB_Type, Long iB_Type) {
  if (iB_Type == 0) return 0;
  // OR rather than add, so that a caller passing a kept bit cannot carry into
  // the next bit.
  return iB_Type | (currentB_Type & (BType::kKeep32 | BType::kBlue));
}

bool DecTypeFlag(const std::string& decType, Long iDecType) {
  if (iDecType < 1 || static_cast<std::size_t>(iDecType) > text::Len(decType)) return false;
  const std::string c = text::Mid(decType, static_cast<std::size_t>(iDecType), 1);
  return c.size() == 1 && c[0] >= '1' && c[0] <= '9';
}

std::string WithDecTypeFlag(const std::string& decType, Long iDecType) {
  if (iDecType < 1) return decType;
  const auto pos = static_cast<std::size_t>(iDecType);
  std::string result = text::Left(decType, pos - 1) + "1";
  if (pos < text::Len(decType)) result += text::Mid(decType, pos + 1);
  return result;
}

FormChangePlan PlanFormChange(Long oldB_Type, Long newB_Type) {
  const bool oldB = (oldB_Type & BType::kFormB) != 0;
  const bool newB = (newB_Type & BType::kFormB) != 0;
  const bool old3 = (oldB_Type & BType::kBunri) != 0;
  const bool old4 = (oldB_Type & BType::kSonsitu) != 0;
  const bool new3 = (newB_Type & BType::kBunri) != 0;
  const bool new4 = (newB_Type & BType::kSonsitu) != 0;

  if (oldB && !newB) return {2, 0, 1};
  if (!oldB && !newB) return {0, 0, 0};
  if (!oldB) {
    if (!new3 && !new4) return {1, 1, 2};
    if (new3) return {1, 2, 3};
    return {1, 2, 4};
  }
  if (!old3 && new3) return {0, 2, 0};
  if (new4 && !new3 && (!old4 || (old3 && old4))) return {0, 2, 7};
  if (new3 || new4 || (!old3 && !old4)) return {0, 0, 0};
  return {0, 1, 5};
}

std::string FormChangeMessage(Long messageNo) {
  std::string body;
  switch (messageNo) {
    case 1: body = kMessageBtoA; break;
    case 2: body = kMessageAtoB; break;
    case 3: body = std::string(kMessageAtoB) + kCrLf; break;
    case 4: body = std::string(kMessageAtoBLoss) + kCrLf + kLossNote + kCrLf; break;
    case 5: body = kMessageRecalcB; break;
    case 7: body = std::string(kMessageLossAdded) + kCrLf + kLossNote + kCrLf; break;
    default: return "";
  }
  return body + kCrLf + (messageNo == 1 ? kScreenA : kScreenB) + kCrLf + kConfirm;
}

const std::vector<HandEntryRow>& HandEntryCheckRows() {
  static const std::vector<HandEntryRow> rows = {
      {15, "社会保険料控除"},
      {16, "小規模企業共済等掛金控除"},
      {19, "寡婦、寡夫控除"},
      {21, "配偶者控除"},
  };
  return rows;
}

std::string HandEntryCheckMessage(const std::vector<std::string>& labels) {
  std::string message = std::string(kHandEntryHead) + kCrLf;
  for (const std::string& label : labels) message += std::string(kCrLf) + "    ・「" + label + "」";
  return message + kCrLf + kCrLf + kConfirm;
}

void SetTaxpayerB_Type(Long b_Type) { mKumiaiT::Current().B_Type = b_Type; }

}  // namespace rudoru21::mDeclarationT
