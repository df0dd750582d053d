#include "taxcalc/IncomeInputs.h"

#include "declaration/mDeclarationT.h"
#include "frame/FileUtil.h"
#include "frame/mSYS.h"

namespace rudoru21::income_inputs {

Long ReportYear() { return SysBlock().ReportYear; }
Date TaxpayerBirthDay() { return Date(); }
Long TaxpayerSyogaiKbn() { return 0; }
bool IsFormB() { return mDeclarationT::IsTypeB(); }
bool HasThirdTable() { return mDeclarationT::IsBunri(); }
bool HasLossSchedule() { return mDeclarationT::IsSonsitu(); }
Currency ThirdTableRow(Long) { return Currency(); }
Currency FormBRow(Long) { return Currency(); }
void WriteAdjustmentCode(Long) {}
std::string CutText(const std::string& text, Integer length) { return TextCut(text, length); }

}  // namespace rudoru21::income_inputs
