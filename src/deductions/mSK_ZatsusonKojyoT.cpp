#include "deductions/mSK_ZatsusonKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/DeductionTables2021.h"

namespace rudoru21::mSK_ZatsusonKojyoT {
namespace {
namespace law = deduction2021;
const Currency kZero(0);
}  // namespace

schedule::SingleRecord<mZatsusonKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mZatsusonKojyoTBL> record("CSK_ZatsusonKojyoT", {"SK_ZatsusonKojyoTbl"});
  return record;
}

Figures Calc(mZatsusonKojyoTBL& r) {
  Figures f;
  f.netLoss = Max(r.Kingaku - r.Hoten, kZero);
  f.incomeShare = r.Sosyotoku > kZero ? DivideToYen(r.Sosyotoku, law::kCasualtyIncomeDivisor, Rounding::TowardZero)
                                      : kZero;
  f.lossOverIncome = Max(f.netLoss - f.incomeShare, kZero);
  // The disaster-related expenses are a part of the net loss: a larger entry
  // counts only up to it, so that the deduction never exceeds the net loss.
  const Currency disasterExpenses = Min(r.SaigaiKingaku, f.netLoss);
  f.disasterPart = Max(disasterExpenses - Currency(law::kCasualtyDisasterExpensesFloor), kZero);
  r.ZatsusonKojyo = Max(f.lossOverIncome, f.disasterPart);
  return f;
}

void Calc() { Calc(Current()); }

void Reflect() {
  Calc();
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(layout::RowId::kCasualtyLoss) != 0) return;
  form.SetSinkoku(layout::RowId::kCasualtyLoss, Current().ZatsusonKojyo);
}

}  // namespace rudoru21::mSK_ZatsusonKojyoT
