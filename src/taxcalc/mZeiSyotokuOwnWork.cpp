// The part of the return's income that comes from the taxpayer's own work,
// which the working-student deduction reads.
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "income/mSK_SyotokuT.h"
#include "taxcalc/IncomeInputs.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21::mZeiSyotoku {
namespace {

void Count(OwnWorkIncome& work, const mSyotokuTBL& row) {
  if (row.Syunyu != 0 || row.KakuSyotoku != 0) work.entered = true;
  work.amount += row.KakuSyotoku;
}

Currency RetirementIncome() {
  if (income_inputs::IsFormB() && income_inputs::HasThirdTable())
    return Max(income_inputs::ThirdTableRow(layout::ThirdTable::kRetirementIncome), Currency(0));
  return mSK_SyotokuT::Head().Taisyoku;
}

}  // namespace

OwnWorkIncome OwnWorkIncomeOfReturn() {
  OwnWorkIncome work;
  if (income_inputs::IsFormB()) {
    for (Long kind : {IncomeKind::kBusiness, IncomeKind::kAgriculture, IncomeKind::kSalary,
                      IncomeKind::kBusinessMiscellaneous}) {
      Count(work, mSK_SyotokuT::RowB(kind));
    }
  } else {
    for (Long kind : {IncomeKind::kSalary, IncomeKind::kBusinessMiscellaneous}) Count(work, mSK_SyotokuT::RowA(kind));
  }
  const Currency retirement = RetirementIncome();
  if (retirement > 0) {
    work.entered = true;
    work.amount += retirement;
  }
  return work;
}

}  // namespace rudoru21::mZeiSyotoku
