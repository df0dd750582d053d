#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One row of the loss-offset schedule, column for column of SonekiTsusanTBL.
// Kingaku[k - 1] is the column Kingaku<k> (k = 1..10), one offset stage each.
struct mSonekiTsusanTBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  std::array<Currency, 10> Kingaku{};

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    static constexpr const char* kColumns[] = {"Kingaku1", "Kingaku2", "Kingaku3", "Kingaku4", "Kingaku5",
                                               "Kingaku6", "Kingaku7", "Kingaku8", "Kingaku9", "Kingaku10"};
    for (std::size_t k = 0; k < Kingaku.size(); ++k) visit(kColumns[k], Kingaku[k]);
  }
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

// The rows of the current return in SonekiTsusanTBL, shared by every
// CSonekiTsusanT: slot n is row n.
schedule::FixedSlots<mSonekiTsusanTBL, kRowCount>& Schedule();
inline Rows& CurrentRows() { return Schedule().Slots(); }

// Copies of the rows kept around an offset run.
struct SavedRows {
  Rows backup{};        // BackUpData / RestoreData
  Rows summarySaved{};  // the income summary's copy around its own offset run
};
SavedRows& Saved();

// Row n (1..12); raises 9 outside that range.
mSonekiTsusanTBL& Row(int n);
// The amount at stage column k (1..10) of row n.
Currency& Kingaku(int n, int k);

// The option bits stored in row 12's Kingaku1, and their update.
Long Options();
void SetOptionBit(Long bit, bool on);

// Clears the 12 rows: return id, GyoNumber 1..12, amounts 0.
void ClearRows(Long decId);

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
