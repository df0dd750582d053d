#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// One entry of the income breakdown (SyotokuUtiwakeTBL), as far as the income
// summary reads it (the breakdown is not built).
struct mSyotokuUtiwakeTBL {
  Long DecID = 0;
  Long CyohyoID = 1;
  Long GyoNumber = 0;
  Long Syurui = 0;  // income kind
  std::string Syumoku;
  std::string Jyusyo1;
  std::string Jyusyo2;
  Currency Syunyu;
  Currency Tax;
  Currency TaxUti;
  Currency Keihi;
  Currency Sasihiki;
  Long Syubetu = 0;  // sub-kind
};

// The withholding totals of the breakdown: all withholding tax, its unpaid
// part, and withholding on miscellaneous and temporary income, for a form A
// and a form B return.
struct mSyotokuUtiwakeGensenTBL {
  Currency AllA;
  Currency AllB;
  Currency MinoA;
  Currency MinoB;
  Currency ItijiA;
  Currency ItijiB;
};

namespace mSyotokuUtiwakeT {

inline constexpr int kTotals = 15;
inline constexpr int kJyotoReportRows = 3;  // short-term, long-term, temporary

// Process-wide totals of the breakdown, rebuilt by its refresh.
struct State {
  // Per (kind, sub-kind): positions 1 to 11 kinds 1 to 11 (kind 7 with
  // sub-kind 1), 12 kind 21, 13 kind 5 sub-kind 1, 14 kind 18, 15 kind 22.
  std::array<mSyotokuUtiwakeTBL, kTotals> totals{};
  // Capital-gains and temporary entries for the income summary's report.
  Long jyotoReportCount = 0;
  std::array<mSyotokuUtiwakeTBL, kJyotoReportRows> jyotoReport{};
  mSyotokuUtiwakeGensenTBL gensen;
};
State& Data();

// Resets the totals to their kinds and sub-kinds with amounts 0 and the
// report to no entries.
void ResetTotals(Long decId);
// The first total of a kind in the list, or nullptr when the list has none.
const mSyotokuUtiwakeTBL* FirstTotalOfKind(Long kind);

}  // namespace mSyotokuUtiwakeT
}  // namespace rudoru21
