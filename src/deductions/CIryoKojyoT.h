#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Medical expense deduction of the current return (IryoKojyoTbl, one row per
// return). The declaration's IryoKubun picks the regime: 1 the medical
// expense deduction (expenses less reimbursements less the lesser of 5 % of
// the total income and 100,000, at most 2,000,000), 2 the specified medicines
// special deduction (purchases less reimbursements less 12,000, at most
// 88,000); under any other regime nothing is computed. Every instance works on
// the one process-wide record.
class CIryoKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);

  // Inputs: writing any of them recomputes the deduction (Calc).
  Currency Iryohi() const;
  void SetIryohi(Currency value);
  Currency Hoten() const;
  void SetHoten(Currency value);
  Currency GokeiSyotoku() const;
  void SetGokeiSyotoku(Currency value);

  // Results of Calc, plainly readable and writable.
  Currency Sasihiki() const;
  void SetSasihiki(Currency value);
  Currency Five() const;
  void SetFive(Currency value);
  Currency Min() const;
  void SetMin(Currency value);
  Currency IryohiKojyo() const;
  void SetIryohiKojyo(Currency value);

  // The current return's row: the record cleared for the return, then its
  // stored row read. Rows found (0 or 1), or -1. Computes nothing.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0). 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();

  // Recomputes Sasihiki, Five, Min and IryohiKojyo.
  void Calc();
  // Calc, then the deduction and its regime mark onto the medical expense row
  // unless that row is entered by hand.
  void Reflect();
};

}  // namespace rudoru21
