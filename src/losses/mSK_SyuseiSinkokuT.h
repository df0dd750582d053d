#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/FormLayout.h"

namespace rudoru21 {

// One amendment slot (SK_SyuseiSinkokuNoTBL).
struct mSK_SyuseiSinkokuNoTBL {
  Long DecID = 0;
  Long SyuseiNo = 0;
  Date CreateDate;  // the day the amendment was started; the zero date: the slot is free

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("SyuseiNo", SyuseiNo);
    visit("CreateDate", CreateDate);
  }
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

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("SyuseiNo", SyuseiNo);
    visit("GyoNumber", GyoNumber);
    visit("RecName", RecName);
    visit("Kingaku", Kingaku);
    visit("AutoCount", AutoCount);
    visit("Text1", Text1);
    visit("Text2", Text2);
    visit("Check", Check);
  }
};

// One explanatory line of an amendment (SK_SyuseiSinkokuMeisaiTBL).
struct mSK_SyuseiSinkokuMeisaiTBL {
  Long DecID = 0;
  Long SyuseiNo = 0;
  Long RType = 0;      // kind 1 to 7
  Long GyoNumber = 0;  // line; 0 for a line out of use (not stored)
  std::string Meisai1;
  std::string Meisai2;
  Currency Kingaku1;
  Currency Kingaku2;
  std::string Reason;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("SyuseiNo", SyuseiNo);
    visit("RType", RType);
    visit("GyoNumber", GyoNumber);
    visit("Meisai1", Meisai1);
    visit("Meisai2", Meisai2);
    visit("Kingaku1", Kingaku1);
    visit("Kingaku2", Kingaku2);
    visit("Reason", Reason);
  }
};

// The amendments of the current return (up to three), shared by every
// CSK_SyuseiSinkokuT: the slot list, the rows of the amendment shown, its
// explanatory lines, and the latest amendment's figures that the tax
// computation compares the return with.
namespace mSK_SyuseiSinkokuT {

inline constexpr Long kSyuseiMaxCnt = 3;
inline constexpr std::size_t kRows = layout::AmendedTable::kRows;
// Kinds of explanatory lines (RType) and the lines each uses.
inline constexpr Long kDetailKinds = 7;
inline constexpr Long kDetailLines = 5;
inline constexpr std::array<Long, kDetailKinds> kLinesInUse = {2, 2, 3, 2, 5, 2, 1};
namespace RType {
inline constexpr Long kIncome = 1;
inline constexpr Long kFamilyEmployees = 2;
inline constexpr Long kDeductions = 3;
inline constexpr Long kTaxCredits = 4;
inline constexpr Long kResidentTaxAmounts = 5;
inline constexpr Long kResidentTaxOther = 6;
inline constexpr Long kTaxAccountant = 7;
}  // namespace RType

using DetailLines = std::array<std::array<mSK_SyuseiSinkokuMeisaiTBL, kDetailLines>, kDetailKinds>;

struct State {
  std::array<mSK_SyuseiSinkokuNoTBL, kSyuseiMaxCnt + 1> slots{};  // 1 to 3; 0 is working space
  Long SyuseiCnt = 0;  // used slots
  Long SyuseiNo = 0;   // amendment shown and edited; 0 none
  bool DoCalledFromB = false;
  bool DoRefresh = false;
  bool DoClose = false;
  std::array<mSK_SyuseiSinkokuTBL, kRows> rows{};  // row n is element n - 1
  DetailLines details{};                            // [RType - 1][line - 1]
  // The latest amendment's declared tax, amount to pay and refund.
  Currency prevDeclaredTax;
  Currency prevAmountToPay;
  Currency prevRefund;
};
State& Data();

// Row iNo (1..53), or nullptr outside.
mSK_SyuseiSinkokuTBL* Row(Long iNo);
// Line iNo (1..lines in use of the kind) of kind rType, or nullptr outside.
mSK_SyuseiSinkokuMeisaiTBL* Detail(Long rType, Long iNo);

// Workflow state reset: no amendment shown, counts and flags 0, slots i
// free with SyuseiNo i.
void ResetWorkflow();
// The 53 rows reset for amendment iSyuseiNo: labels, amounts 0, Check "0".
void ResetRows(Long iSyuseiNo);
// The explanatory lines reset for amendment iSyuseiNo.
void ResetDetails(Long iSyuseiNo);

// Used slots first, then the used ones by the day they were started (equal
// days keep their order); entry 0 cleared.
void SyuseiSort();
// The amendment started last (after a sort): 0 when none.
Long LastSyuseiNo();
// Only the latest amendment is editable.
bool IsSyuseiEditable();
bool CanSyuseiAdd();
// Takes the first free slot, dated today, and shows it; SyuseiNo 0 when all
// three are used.
void SyuseiAdd();
// Deletes the stored rows and lines of the amendment shown and frees its
// slot: 0, or -1 when the data file refused (nothing deleted then).
Long SyuseiDelete();

// The latest amendment's declared tax, amount to pay and refund from its
// stored rows (0 when there is none).
void SyuseiGetCurForB();
// The amendment's figures after a change: from the rows in memory while the
// amendment shown is the latest, else from the latest's stored rows.
void RefreshSnapshot();
// The rows of the amendment shown become a copy of the return as it stands
// (form B only; other returns keep 53 empty rows), then the increases follow.
void CopySinkokuToSyusei();
// The amended-return step over the return's current form B figures.
void FollowCurrentReturn();

// Persistence (results as the class documents them).
Long Create();
Long Save();
Long ReMove();
Long SyuseiRead();
Long SyuseiWrite();

// Stores the two increases of the tax computation into rows 52 and 53 of the
// stored amendment iSyuseiNo (nothing for 0).
void StoreIncreases(Long iSyuseiNo, Currency iDeclaredTaxIncrease, Currency iThirdPeriodIncrease);
// The amendment follows the return's new declared tax, amount to pay and
// refund: its tax total, the two increases over the latest amendment (on the
// editable amendment) and their stored copy.
void FollowNewFigures(Currency declaredTax, Currency amountToPay, Currency refund);

}  // namespace mSK_SyuseiSinkokuT
}  // namespace rudoru21
