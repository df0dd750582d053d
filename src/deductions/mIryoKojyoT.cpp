#include "deductions/mIryoKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/mDeclarationT.h"
#include "deductions/DeductionTables2021.h"

namespace rudoru21::mIryoKojyoT {
namespace {

namespace law = deduction2021;

Currency Clamp(Currency v, Currency lo, Currency hi) { return Min(Max(v, lo), hi); }

void CalcOrdinary(mIryoKojyoTBL& r) {
  r.Sasihiki = Max(r.Iryohi - r.Hoten, Currency(0));
  r.Five = Max(DivideToYen(r.GokeiSyotoku, law::kMedicalThresholdDivisor, Rounding::TowardZero), Currency(0));
  r.Min = Min(r.Five, Currency(law::kMedicalThresholdCap));
  r.IryohiKojyo = Clamp(r.Sasihiki - r.Min, Currency(0), Currency(law::kMedicalDeductionCap));
}

void CalcSpecifiedMedicines(mIryoKojyoTBL& r) {
  r.Sasihiki = Clamp(r.Iryohi - r.Hoten, Currency(0), Currency(kMedicinesNetCap));
  r.Five = Currency(0);
  r.Min = Currency(0);
  r.IryohiKojyo =
      Clamp(r.Sasihiki - Currency(law::kMedicinesThreshold), Currency(0), Currency(law::kMedicinesDeductionCap));
}

}  // namespace

schedule::SingleRecord<mIryoKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mIryoKojyoTBL> medical("CIryoKojyoT", {"IryoKojyoTbl"});
  return medical;
}

void Calc(mIryoKojyoTBL& record, Long regime) {
  if (regime == kRegimeOrdinary) {
    CalcOrdinary(record);
  } else if (regime == kRegimeSpecifiedMedicines) {
    CalcSpecifiedMedicines(record);
  }
}

void Reflect() {
  const Long regime = mDeclarationT::IryoKubun();
  mIryoKojyoTBL& r = Current();
  Calc(r, regime);
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(layout::RowId::kMedical) != 0) return;
  form.SetSinkoku(layout::RowId::kMedical, r.IryohiKojyo);
  const bool medicinesBought = regime == kRegimeSpecifiedMedicines && r.Iryohi > Currency(0);
  form.SetSinkokuKubun(layout::RowId::kMedical, medicinesBought ? "1" : "0");
}

}  // namespace rudoru21::mIryoKojyoT
