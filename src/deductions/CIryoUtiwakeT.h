#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Totals of the medical expense breakdown (IryoUtiwakeTBL), whose rows the
// front end enters in the work data file; passes them on to the medical
// expense deduction (CIryoKojyoT). Every instance shares the one set of totals.
class CIryoUtiwakeT {
 public:
  // The totals of the last ReFresh: amounts paid and reimbursements.
  Currency Iryohi() const;
  Currency Hoten() const;
  // A data file RecCount examines instead of the work data file; empty text
  // for the work data file.
  void SetCheckDBName(const std::string& value);
  // The current return's breakdown rows in that file, or -1.
  Long RecCount() const;

  // Both reload the totals from the work data file: 1, or -1 with the totals
  // 0 when the file cannot be read.
  Long Create();
  Long ReFresh();
  // ReFresh, then the totals into CIryoKojyoT (Iryohi, then Hoten, each
  // recomputing the deduction) unless ReFresh failed. ReFresh's result.
  Long ExecuteProc();
  // ExecuteProc, then CIryoKojyoT.Reflect unless it failed. ExecuteProc's
  // result.
  Long Reflect();
  // The rows are the front end's: writes nothing, returns 0.
  Long Save();
  // Deletes the current return's breakdown rows from the data file. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
