#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The medical expense deduction of a return, column for column of
// IryoKojyoTbl (one row per return).
struct mIryoKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency Iryohi;        // expenses paid (regime 2: purchases of specified medicines)
  Currency Hoten;         // reimbursed by insurance and the like
  Currency Sasihiki;      // expenses less reimbursements
  Currency GokeiSyotoku;  // total income the threshold is taken from
  Currency Five;          // 5 % of GokeiSyotoku
  Currency Min;           // the threshold
  Currency IryohiKojyo;   // the deduction

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Iryohi", Iryohi);
    visit("Hoten", Hoten);
    visit("Sasihiki", Sasihiki);
    visit("GokeiSyotoku", GokeiSyotoku);
    visit("Five", Five);
    visit("Min", Min);
    visit("IryohiKojyo", IryohiKojyo);
  }
};

namespace mIryoKojyoT {

// The return's medical regime (the declaration's IryoKubun).
inline constexpr Long kRegimeOrdinary = 1;            // medical expense deduction
inline constexpr Long kRegimeSpecifiedMedicines = 2;  // specified medicines special deduction
// The largest net purchase of specified medicines the schedule keeps.
inline constexpr std::int64_t kMedicinesNetCap = 999'999'999;

// The current return's record, shared by every CIryoKojyoT.
schedule::SingleRecord<mIryoKojyoTBL>& Schedule();
inline mIryoKojyoTBL& Current() { return Schedule().Current(); }

// Recomputes the derived fields of `record` under `regime`; any other regime
// leaves the record as it is.
void Calc(mIryoKojyoTBL& record, Long regime);
// Calc of the current record under the current return's regime, then the
// deduction onto its form row unless that row is entered by hand, with the
// row's mark "1" for specified medicines that were bought, else "0".
void Reflect();

}  // namespace mIryoKojyoT
}  // namespace rudoru21
