#include "deductions/mSK_KafuKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/DeductionTables2021.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "taxpayers/CKumiaiT.h"

namespace rudoru21::mSK_KafuKojyoT {
namespace {

namespace law = deduction2021;

// Dependant categories (the slot's Haigusya code) that count as a child.
constexpr Long kChildCategoryFirst = 0;
constexpr Long kChildCategoryLast = 8;

bool RowByHand() { return CSK_SinkokusyoT().SinkokuAuto(layout::RowId::kWidowSingleParent) == kRowByHand; }

}  // namespace

schedule::SingleRecord<mKafuKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mKafuKojyoTBL> record("CSK_KafuKojyoT", {"SK_RonenKafuKojyoTbl"});
  return record;
}

void Calc(mKafuKojyoTBL& r, Currency totalIncome, Long sex, bool rowByHand) {
  if (!rowByHand) r.SyotokuKafu = totalIncome <= Currency(law::kWidowSingleParentIncomeLimit) ? 1 : 0;
  r.KafuKojyo = Currency(0);
  if (r.Kafu == 1) {
    if (r.KafuUti != 0 && r.SyotokuKafu == 1 && sex == kFemale) r.KafuKojyo = Currency(law::kWidow);
  } else if (r.Hitorioya == 1 && r.SyotokuKafu == 1) {
    r.KafuKojyo = Currency(law::kSingleParent);
  }
}

void Calc() {
  const bool byHand = RowByHand();
  Calc(Current(), CSK_SyotokuT().GoukeiSyotoku(), CKumiaiT().Sex(), byHand);
}

void Reflect() {
  if (RowByHand()) return;
  const mKafuKojyoTBL& r = Current();
  CSK_SinkokusyoT form;
  form.SetSinkoku(layout::RowId::kWidowSingleParent, r.KafuKojyo);
  const bool singleParent = r.KafuKojyo > Currency(0) && r.Hitorioya != 0;
  form.SetSinkokuKubun(layout::RowId::kWidowSingleParent, singleParent ? "1" : "0");
}

bool IsKojyoOK() {
  if (CSK_SinkokusyoT().SinkokuAuto(layout::RowId::kSpouse) != 0) return false;
  return !CSK_HaigusyaKojyoT().IsKojyoExist();
}

bool IsHaveChild() {
  const Date parent = CKumiaiT().BirthDay();
  CSK_FuyoKojyoT dependants;
  for (Long i = 1; i <= mSK_FuyoKojyoT::kSlots; ++i) {
    const Long category = dependants.Haigusya(i);
    const Date born = dependants.BirthDay(i);
    if (category < kChildCategoryFirst || category > kChildCategoryLast || born.IsZero()) continue;
    if (born > parent) return true;
  }
  return false;
}

}  // namespace rudoru21::mSK_KafuKojyoT
