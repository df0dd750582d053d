// Form change and the recalculation of the return.
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "frame/ClassFactory.h"
#include "platform/MessageBox.h"
#include "frame/ResumeNext.h"
#include "declaration/ReturnLinks.h"

namespace rudoru21 {
namespace {

constexpr Long kDeclined = -2;

platform::MsgAnswer AskYesNo(const std::string& text, const std::string& caption, platform::MsgDefault def) {
  platform::MessageBoxRequest request;
  request.text = text;
  request.caption = caption;
  request.buttons = platform::MsgButtons::YesNo;
  request.icon = platform::MsgIcon::Question;
  request.defaultButton = def;
  return platform::ShowMessageBox(request);
}

// Before form A becomes form B: deductions entered by hand on form A would be
// cleared, so the user confirms. 0 go on, -2 declined.
Long CheckHandEnteredDeductions(const std::string& caption) {
  std::vector<std::string> labels;
  ResumeNext("CDeclarationT.CheckHandEnteredDeductions", [&] { labels = mDeclarationT::HandEnteredDeductionLabels(); });
  if (labels.empty()) return 0;
  const auto answer = AskYesNo(mDeclarationT::HandEntryCheckMessage(labels), caption, platform::MsgDefault::Second);
  return answer == platform::MsgAnswer::Yes ? 0 : kDeclined;
}

}  // namespace

Long CDeclarationT::TypeChange(Long iOldB_Type, Long iNewB_Type, Long& oCopy, Long& oTusan, const std::string& iTitle,
                               std::optional<Boolean> iSilent, Boolean* iShowDec) {
  try {
    const mDeclarationT::FormChangePlan plan = mDeclarationT::PlanFormChange(iOldB_Type, iNewB_Type);
    oCopy = plan.Copy;
    oTusan = plan.Tusan;
    if (iSilent.value_or(false)) return 0;

    const std::string message = mDeclarationT::FormChangeMessage(plan.Message);
    if (!message.empty() &&
        AskYesNo(message, iTitle, platform::MsgDefault::First) != platform::MsgAnswer::Yes) {
      return kDeclined;
    }
    if (iShowDec != nullptr) *iShowDec = true;
    return plan.Copy == 1 ? CheckHandEnteredDeductions(iTitle) : 0;
  } catch (...) {
    return -1;
  }
}

void CDeclarationT::CopyAndReCalc(Long iCopy, Long iTusan) {
  links::SummaryFormChange().CallEach(iCopy, iTusan);
  CSK_SinkokusyoT form;
  if (iCopy == 1) ResumeNext("CDeclarationT.CopyAndReCalc", [&] { form.CopySinkokuAtoB(); });
  if (iCopy == 2) ResumeNext("CDeclarationT.CopyAndReCalc", [&] { form.CopySinkokuBtoA(); });
  // The income breakdown is reached by its registered name.
  ResumeNext("CDeclarationT.CopyAndReCalc", [&] { CreateObject("RUDORU21.CSyotokuUtiwakeT")->Invoke("ExecuteProc"); });
  CalculateAB();
}

void CDeclarationT::TypeChgReCalc(Long iOldB_Type) {
  Long copy = 0;
  Long tusan = 0;
  TypeChange(iOldB_Type, B_Type(), copy, tusan, "", true);
  CopyAndReCalc(copy, tusan);
}

Long CDeclarationT::CalculateAB(const std::optional<Variant>& /*iNo*/) {
  links::CalculateIncomeAndTax().CallEach();
  return 0;
}

}  // namespace rudoru21
