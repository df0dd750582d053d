#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The totals of the medical expense breakdown (IryoUtiwakeTBL). The breakdown
// rows are the front end's: it enters them in the work data file, one per
// payment (DecID, GyoNumber, the patient, the payee, Siharai paid, Hoten
// reimbursed); the engine only totals them.
struct mIryoUtiwakeTBL {
  Currency Iryohi;  // sum of Siharai
  Currency Hoten;   // sum of Hoten
};

namespace mIryoUtiwakeT {

struct State {
  mIryoUtiwakeTBL totals;
  // A data file RecCount examines instead of the work data file; "" for the
  // work data file.
  std::string checkDBName;
};
// The process-wide totals, shared by every CIryoUtiwakeT.
State& Data();

// Totals the current return's breakdown rows in the work data file. The row
// count of the totalling query (1), or -1 with both totals 0 when the file
// cannot be opened or read.
Long ReFresh();
// The number of breakdown rows of the current return in the file named by
// checkDBName (the work data file when empty), or -1.
Long RecCount();
// Deletes the current return's breakdown rows from the data file. 0, or -1.
Long ReMove();

}  // namespace mIryoUtiwakeT
}  // namespace rudoru21
