#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/FormLayout.h"

namespace rudoru21 {

// One printed line of the return form: a row of SK_SinkokusyoTBL, members in
// column order.
struct mSinkokuTBL {
  Long DecID = 0;
  Long SType = 0;      // 1 form A first table, 2 form B first table, 3 third table
  Long GyoNumber = 0;  // row number, 1-based
  std::string RecName;
  Currency Kingaku;
  Long RType = 0;
  Long AutoCount = 0;  // 0: computed by the engine; otherwise entered by hand
  std::string Text1;   // Kubun1 text (the name on form B rows with a name field)
  std::string Text2;   // Kubun text, the category mark beside the amount
  std::string Check;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("SType", SType);
    visit("GyoNumber", GyoNumber);
    visit("RecName", RecName);
    visit("Kingaku", Kingaku);
    visit("RType", RType);
    visit("AutoCount", AutoCount);
    visit("Text1", Text1);
    visit("Text2", Text2);
    visit("Check", Check);
  }
};

namespace mSK_SinkokusyoT {

// The tables and their sizes, as the form layout fixes them.
inline constexpr Long kSTypeA = layout::STypeOf(layout::Table::A);
inline constexpr Long kSTypeB = layout::STypeOf(layout::Table::B);
inline constexpr Long kSTypeThird = layout::STypeOf(layout::Table::Third);
inline constexpr std::size_t kFormARows = layout::FormA::kRows;
inline constexpr std::size_t kFormBRows = layout::FormB::kRows;
inline constexpr std::size_t kThirdRows = layout::ThirdTable::kRows;

// The rows of the return last loaded, shared by every CSK_SinkokusyoT.
// Row n of a table is element n - 1.
struct State {
  std::array<mSinkokuTBL, kFormARows> formA{};
  std::array<mSinkokuTBL, kFormBRows> formB{};
  std::array<mSinkokuTBL, kThirdRows> third{};
};
State& Data();

// Row iNo (1-based) of table sType; nullptr when the table has no such row.
mSinkokuTBL* Row(Long sType, Long iNo);
inline mSinkokuTBL* RowA(Long iNo) { return Row(kSTypeA, iNo); }
inline mSinkokuTBL* RowB(Long iNo) { return Row(kSTypeB, iNo); }
inline mSinkokuTBL* RowThird(Long iNo) { return Row(kSTypeThird, iNo); }

// Amount of a row without side effects; 0 for a row that does not exist.
Currency Amount(Long sType, Long iNo);
inline Currency AmountA(Long iNo) { return Amount(kSTypeA, iNo); }
inline Currency AmountB(Long iNo) { return Amount(kSTypeB, iNo); }
inline Currency AmountThird(Long iNo) { return Amount(kSTypeThird, iNo); }

// A row of one of the three tables.
struct RowRef {
  Long sType = 0;
  Long gyoNumber = 0;
};
// The row that a form-independent row ID lands on (layout::PlaceOfRowId): a
// form B row when formB is set, else a form A row; the third-table totals'
// IDs land on the third table. Nothing for IDs that name no row on that form.
std::optional<RowRef> RowForID(Long iID, bool formB);
// The same on the current return's form (bit 1 of its B_Type).
std::optional<RowRef> RowForID(Long iID);

// Row writers with the change notification of the class's setters:
// - an amount of form A or B recomputes that form (RecalcA / RecalcB with the
//   row's 0-based position) only when it differs from the stored one;
// - a hand-entry flag of form A or B always recomputes;
// - a third-table amount recomputes form B from its incomes when it changes;
// - rows that do not exist are ignored.
void WriteAmount(Long sType, Long iNo, Currency value);
void WriteAutoCount(Long sType, Long iNo, Long value);
// Writes the row a row ID lands on; the third-table totals (RowId::
// kSeparateAfterOffset, kSeparateBeforeOffset) are stored without recomputation.
void WriteAmountByID(Long iID, Currency value);

// Loads the rows of the current return from SK_SinkokusyoTBL over freshly
// reset tables; a row without a stored row keeps its reset values. Returns the
// number of stored rows found (162 for a complete return), or -1.
Long Create();
// Writes the rows into their stored rows, adding exactly the missing ones, in
// one transaction. 0 (also when nothing was loaded), or -1 with nothing written.
Long Save();
// Deletes the current return's stored rows. 0, or -1.
Long ReMove();

// Copies the figures of form A to form B (AtoB) or back (BtoA) when the
// return changes form: the income breakdown's withholding totals are
// refreshed first; a deduction entered by hand on form A resets its schedule
// on the way to form B. Rows are stored directly: nothing is recomputed (the
// caller recomputes afterwards). Every step runs even if an earlier one fails.
enum class CopyDirection { AtoB, BtoA };
void CopySinkoku(CopyDirection direction);

// Resets the three tables for return decID: labels from the form tables,
// amounts, flags and texts cleared, Check "0".
void ResetRows(Long decID);

}  // namespace mSK_SinkokusyoT
}  // namespace rudoru21
