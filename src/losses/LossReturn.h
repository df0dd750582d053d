#pragma once
// The fourth table of a loss return as its entry screen computes it, for a
// front end: the loss schedule itself (CSK_SonsituT) only holds what it is
// given. Call ComputeLossReturn after the return's CalculateAB, with the
// losses carried from earlier years in column Zennen of the carried-loss grid.
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::losses {

// What the fourth table of the current return shows.
struct LossReturnFigures {
  Currency incomeAfterOffset;   // 損失額又は所得金額の合計 (negative: the net loss of the year)
  Currency carriedDeducted;     // 本年分で差し引く繰越損失額
  Currency incomeAfterCarried;  // the total income on the first table
  Currency lossCarriedForward;  // this year's net loss carried to the next year
};

// On a loss return without the third table (nothing on other returns):
//  - the comprehensive capital gains are offset against each other
//    (JyotoTusan of kinds 9 and 10);
//  - the income grid takes the capital gains and temporary income, the offset
//    grid the ordinary, capital-gains and temporary incomes before and after
//    the offset and their total;
//  - the carried losses (rows 0 to 20, Zennen) are deducted from the positive
//    total: net losses oldest year first, then the residential transfer losses
//    (only while the total income is at most 30,000,000), then miscellaneous
//    losses; Honnen the part deducted, Yokunen the part carried on (0 for the
//    third year back, whose carry ends);
//  - row 21's Yokunen, the income summary's carried-loss deduction and, on a
//    blue return, Yoku_3_Aoiro (this year's net loss carried) follow;
//  - the first table's total income and loss carried forward lines are
//    written, which reruns the tax computation.
// Steps that fail are logged and passed over.
void ComputeLossReturn();

// The figures of the current loss schedule.
LossReturnFigures FiguresOfLossReturn();

// Empties the loss schedule of the current return and, on form B, the income
// summary's carried-loss deduction (the return is recalculated when that was
// not 0): for a return that is no longer a loss return.
void ClearLossReturn();

}  // namespace rudoru21::losses
