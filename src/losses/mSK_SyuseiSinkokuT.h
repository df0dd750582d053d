#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// One amendment slot (SK_SyuseiSinkokuNoTBL).
struct mSK_SyuseiSinkokuNoTBL {
  Long DecID = 0;
  Long SyuseiNo = 0;
  Date CreateDate;  // zero date: the slot is free
};

// One row of an amendment (SK_SyuseiSinkokuTBL).
struct mSK_SyuseiSinkokuTBL {
  Long DecID = 0;
  Long SyuseiNo = 0;
  Long GyoNumber = 0;
  std::string RecName;
  Currency Kingaku;
  Long AutoCount = 0;
  std::string Text1;
  std::string Text2;
  std::string Check;
};

namespace mSK_SyuseiSinkokuT {

inline constexpr Long kSyuseiMaxCnt = 3;
inline constexpr std::size_t kRows = 53;

// The amendment data of the current return, shared by every CSK_SyuseiSinkokuT:
// the parts the tax computation reads (the schedule is not built).
struct State {
  std::array<mSK_SyuseiSinkokuNoTBL, kSyuseiMaxCnt + 1> slots{};  // 1 to 3; 0 is working space
  Long SyuseiCnt = 0;  // used slots
  Long SyuseiNo = 0;   // amendment shown and edited; 0 none
  std::array<mSK_SyuseiSinkokuTBL, kRows> rows{};  // row n is element n - 1
  // The latest amendment's declared tax, amount to pay and refund.
  Currency prevDeclaredTax;
  Currency prevAmountToPay;
  Currency prevRefund;
};
State& Data();

// The amendment started last: the SyuseiNo of slot SyuseiCnt, 0 when none.
Long LastSyuseiNo();
// Only the latest amendment is editable.
bool IsSyuseiEditable();
// Stores the two increases of the tax computation into rows 52 and 53 of the
// stored amendment iSyuseiNo.
void StoreIncreases(Long iSyuseiNo, Currency iDeclaredTaxIncrease, Currency iThirdPeriodIncrease);
// The amendment follows the return's new declared tax, amount to pay and
// refund: its tax total, the two increases over the latest amendment (on the
// editable amendment) and their stored copy.
void FollowNewFigures(Currency declaredTax, Currency amountToPay, Currency refund);

}  // namespace mSK_SyuseiSinkokuT
}  // namespace rudoru21
