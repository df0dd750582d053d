#include "taxcalc/IncomeInputs.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/FileUtil.h"
#include "frame/mSYS.h"
#include "taxpayers/CKumiaiT.h"

namespace rudoru21::income_inputs {

Long ReportYear() { return SysBlock().ReportYear; }
Date TaxpayerBirthDay() { return CKumiaiT().BirthDay(); }
Long TaxpayerSyogaiKbn() { return CKumiaiT().SyogaiKbn(); }
bool IsFormB() { return mDeclarationT::IsTypeB(); }
bool HasThirdTable() { return mDeclarationT::IsBunri(); }
bool HasLossSchedule() { return mDeclarationT::IsSonsitu(); }
Currency ThirdTableRow(Long n) { return mSK_SinkokusyoT::AmountThird(n); }
Currency FormBRow(Long n) { return mSK_SinkokusyoT::AmountB(n); }

void WriteAdjustmentCode(bool formB, Long code) {
  CSK_SinkokusyoT rows;
  const std::string text = std::to_string(code);
  if (formB) {
    rows.SetSinkokuBKubun(layout::FormB::kSalaryReceipts, text);
  } else {
    rows.SetSinkokuAKubun(layout::FormA::kSalaryReceipts, text);
  }
}
std::string CutText(const std::string& text, Integer length) { return TextCut(text, length); }

}  // namespace rudoru21::income_inputs
