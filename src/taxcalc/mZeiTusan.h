#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The pairwise offset every profit and loss offset is made of: when x and y
// have opposite signs, the one whose sign the sum keeps becomes the sum and the
// other 0; otherwise nothing changes.
void OffsetPair(Currency& x, Currency& y);

// The loss-offset engine: computes the ten stages of the loss-offset schedule
// (mSonekiTsusanT) for its eleven income rows.
namespace mZeiTusan {

// Engine option bits (process-wide, clear at start).
inline constexpr Long kOptNoAutoJyotoKojyo = 2;  // special deductions entered, not computed
inline constexpr Long kOptNoAutoTusan = 4;       // no automatic offset

// Clears the working table and the options and builds the offset order lists.
void Initial();
// Sets (on) or clears one option bit.
void SetOption(Long bit, bool on);
Long Options();
// Loads the schedule rows, runs the offset pipeline, stores every stage and
// the grand total back into the schedule rows.
void CalcTusan();

}  // namespace mZeiTusan
}  // namespace rudoru21
