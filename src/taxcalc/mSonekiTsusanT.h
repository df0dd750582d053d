#pragma once
#include <array>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// One row of the loss-offset schedule, column for column of SonekiTsusanTBL.
// Kingaku[k - 1] is the column Kingaku<k> (k = 1..10), one offset stage each.
struct mSonekiTsusanTBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  std::array<Currency, 10> Kingaku{};
};

namespace mSonekiTsusanT {

// Rows 1 to 11 are income rows, row 12 holds the options (Kingaku1) and the
// grand total (Kingaku10).
inline constexpr int kRowCount = 12;
inline constexpr int kOptionRow = 12;
// Option bits held in row 12's Kingaku1.
inline constexpr Long kOptSogoTokuKojyo = 2;
inline constexpr Long kOptAutoCountTusan = 4;

using Rows = std::array<mSonekiTsusanTBL, kRowCount>;

// Process-wide state of the schedule, shared by every CSonekiTsusanT.
struct State {
  Rows rows{};          // rows[n - 1] is row n
  Rows backup{};        // BackUpData / RestoreData
  Rows summarySaved{};  // the income summary's copy around its own offset run
};
State& Data();

// Row n (1..12); raises 9 outside that range.
mSonekiTsusanTBL& Row(int n);
// The amount at stage column k (1..10) of row n.
Currency& Kingaku(int n, int k);

// The option bits stored in row 12's Kingaku1, and their update.
Long Options();
void SetOptionBit(Long bit, bool on);

// Clears the 12 rows: return id, GyoNumber 1..12, amounts 0.
void ClearRows(Long decId);

// Persistence of the current return's rows (CSonekiTsusanT's Create, Save,
// ReMove): row count or -1; 0 or -1; the store's status or -1.
Long Create();
Long Save();
Long ReMove();

// Feeds the rows the income summary supplies: Kingaku1 of rows 4, 8, 9 :=
// Sasihiki of kinds 9, 10, 11; Kingaku6 of row 1 := the ordinary income
// before offset (TusanMae of kind 8).
void FeedFromIncomeSummary();

// The profit and loss offset of the income summary (form B totals): sets
// Tusan1 of kinds 9 to 11 and TusanGo of kinds 8 to 11, through the schedule
// when the third table or the loss schedule is attached. Errors pass to the
// caller.
void OffsetIncomeSummary();

}  // namespace mSonekiTsusanT
}  // namespace rudoru21
