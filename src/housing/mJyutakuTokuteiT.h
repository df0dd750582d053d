#pragma once
// The specified renovation credit of the earlier forms (form types 1 to 3):
// the current return's row of JyutakuTokuteiTBL with YousiType below 4. Every
// instance of CJyutakuTokuteiT works on this one record.
#include "core/Types.h"
#include "declaration/Schedule.h"
#include "housing/mJyutakuTokuteiTBL.h"

namespace rudoru21::mJyutakuTokuteiT {

schedule::SingleRecord<mJyutakuTokuteiTBL>& Schedule();
inline mJyutakuTokuteiTBL& Current() { return Schedule().Current(); }

// Koujo from the record by its form type: type 1 parts 1 and 2 with the
// credit at most 200,000 (300,000 with solar power); types 2 and 3 parts 1
// to 3 (type 2 has no part 3: its amounts are cleared); any other type 0.
void Calc();

// Loads the record (the default record when none is stored); a stored date
// of the work decides the form type: 2 from April 2014 to March 2016, 3 from
// April 2016, else 0. Rows found, or -1.
Long Create();
// Stores the record in the class's row; a form type outside 0 to 3 is stored
// as 0 (it gives no credit either way), so that the row stays this class's.
Long Save();
// Deletes the return's rows of both renovation classes: 0 or -1.
Long ReMove();

}  // namespace rudoru21::mJyutakuTokuteiT
