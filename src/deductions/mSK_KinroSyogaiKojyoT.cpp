#include "deductions/mSK_KinroSyogaiKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/DeductionTables2021.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "taxcalc/mZeiSyotoku.h"
#include "taxpayers/CKumiaiT.h"

namespace rudoru21::mSK_KinroSyogaiKojyoT {
namespace {

namespace law = deduction2021;

// The taxpayer's own class 3 adds nothing: living together applies to family.
Currency ForTaxpayer(Long kbn) {
  if (kbn == kDisabled) return Currency(law::kDisabled);
  if (kbn == kSpeciallyDisabled) return Currency(law::kSpeciallyDisabled);
  return Currency(0);
}

Currency ForFamilyMember(Long kbn) {
  if (kbn == kSpeciallyDisabledLivingTogether) return Currency(law::kSpeciallyDisabledLivingTogether);
  return ForTaxpayer(kbn);
}

}  // namespace

schedule::SingleRecord<mKinroSyogaiKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mKinroSyogaiKojyoTBL> record("CSK_KinroSyogaiKojyoT", {"SK_KinroSyogaiKojyoTbl"});
  return record;
}

Currency DisabilityDeduction(Long taxpayer, Long spouse, std::span<const Long> dependants) {
  Currency sum = ForTaxpayer(taxpayer) + ForFamilyMember(spouse);
  for (const Long kbn : dependants) sum += ForFamilyMember(kbn);
  return sum;
}

bool MeetsStudentIncomeConditions(const StudentIncome& income) {
  if (!income.ownWorkEntered || income.total > Currency(law::kWorkingStudentIncomeLimit)) return false;
  const Currency total = Max(income.total, Currency(0));
  const Currency otherIncome = total - Min(Max(income.ownWork, Currency(0)), total);
  return otherIncome <= Currency(law::kWorkingStudentOtherIncomeLimit);
}

void Calc(mKinroSyogaiKojyoTBL& r, const StudentIncome& income, Long taxpayer, Long spouse,
          std::span<const Long> dependants) {
  r.SyogaiKojyo = DisabilityDeduction(taxpayer, spouse, dependants);
  r.SyotokuKinro = MeetsStudentIncomeConditions(income) ? 1 : 0;
  r.KinroKojyo = r.Kinro == 1 && r.SyotokuKinro == 1 ? Currency(law::kWorkingStudent) : Currency(0);
  r.KinroSyogaiKojyo = r.KinroKojyo + r.SyogaiKojyo;
}

void ReMake() {
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(layout::RowId::kWorkingStudentDisability) != 0) return;
  CSK_FuyoKojyoT dependants;
  std::array<Long, mSK_FuyoKojyoT::kSlots> classes{};
  for (Long i = 1; i <= mSK_FuyoKojyoT::kSlots; ++i) classes[static_cast<std::size_t>(i - 1)] = dependants.SyogaiKbn(i);
  mKinroSyogaiKojyoTBL& r = Current();
  const mZeiSyotoku::OwnWorkIncome work = mZeiSyotoku::OwnWorkIncomeOfReturn();
  const StudentIncome income{CSK_SyotokuT().GoukeiSyotoku(), work.entered, work.amount};
  Calc(r, income, CKumiaiT().SyogaiKbn(), CSK_HaigusyaKojyoT().SyogaiKbn(), classes);
  form.SetSinkoku(layout::RowId::kWorkingStudentDisability, r.KinroSyogaiKojyo);
}

}  // namespace rudoru21::mSK_KinroSyogaiKojyoT
