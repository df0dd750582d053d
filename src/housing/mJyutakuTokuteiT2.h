#pragma once
// The specified renovation credit of the current form: the current return's
// row of JyutakuTokuteiTBL with YousiType 4. Every instance of
// CJyutakuTokuteiT2 works on this one record.
#include "core/Types.h"
#include "declaration/Schedule.h"
#include "housing/mJyutakuTokuteiTBL.h"

namespace rudoru21::mJyutakuTokuteiT2 {

schedule::SingleRecord<mJyutakuTokutei2TBL>& Schedule();
inline mJyutakuTokutei2TBL& Current() { return Schedule().Current(); }

// The seismic part TaisinKoujyo (at most 250,000, no share), parts 1 to 3 and
// the two durability parts; Koujo is the sum of all but the seismic part.
void Calc();

// Loads the record (the default record, form type 4, when none is stored):
// rows found, or -1. Save stores it in the class's row, always with form
// type 4: 0 or -1. ReMove deletes the return's rows of both renovation
// classes: 0 or -1.
Long Create();
Long Save();
Long ReMove();

}  // namespace rudoru21::mJyutakuTokuteiT2
