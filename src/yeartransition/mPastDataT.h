#pragma once
#include <array>
#include <optional>

#include "core/Currency.h"
#include "core/Types.h"
#include "store/Database.h"

namespace rudoru21 {

// The head row of one earlier year of a return (PastDataTBL, TotalID 1).
struct mPastDataHeadTBL {
  Long DecID = 0;
  Long ReportYear = 0;
  Long B_Type = 0;
  Currency SogoSyotoku;
  Currency BunriSyotoku;
  Currency SyotokuKojyo;
  Currency ZeiGaku;
  Currency ZeiKojyo;
  Currency SaiZeiKojyo;
  Currency Nozei;  // tax due; negative for a refund
  Currency SyuseiMode;
};

// A revenue (TotalID 2) or income (TotalID 3) row: element k is income kind k
// of the income summary (1 business ... 11 temporary); 0 and 12 to 21 stay 0.
struct mPastDataTBL {
  std::array<Currency, 22> Kingaku{};
};

namespace mPastDataT {

inline constexpr Long kHeadRow = 1;
inline constexpr Long kRevenueRow = 2;
inline constexpr Long kIncomeRow = 3;
// How many report years the history keeps: writing year Y deletes Y - 4.
inline constexpr Long kYearsKept = 4;
// Head rows of this report year carry 1 in Kingaku10.
inline constexpr Long kMarkedHeadYear = 2006;

// The figures of the current return (its form rows and income summary as
// loaded). Figures that cannot be read are left as they were.
void GetCurHead(mPastDataHeadTBL& oTbl);
void GetCurSyunyu(mPastDataTBL& oTbl);
void GetCurSyotoku(mPastDataTBL& oTbl);

// Writes (edits or adds) the row of `totalID` of `decID` and `reportYear` on
// `db`. Raise on failure.
void WriteHeadRow(store::Database& db, Long decID, Long reportYear, const mPastDataHeadTBL& head);
void WriteAmountRow(store::Database& db, Long decID, Long reportYear, Long totalID, const mPastDataTBL& row);
// Deletes the rows of one report year of `decID` (every year when nullopt); the count.
Long DeleteYear(store::Database& db, Long decID, std::optional<Long> reportYear);

// The read sequence of the current return: ReadHead, then ReadSyunyu and
// ReadSyotoku. 1 while a further row waits, 0 when the read is done, -1 on
// error or when no read is open.
Long ReadHead(mPastDataHeadTBL& oTbl);
Long ReadSyunyu(mPastDataTBL& oTbl);
Long ReadSyotoku(mPastDataTBL& oTbl);

// Builds and writes the current return's history of `reportYear`, then
// deletes the year kYearsKept before it (the roll-forward of one return).
// Raises on failure.
void KeepYear(store::Database& db, Long decID, Long reportYear, Long syuseiMode);

// Repairs the head rows of report year kMarkedHeadYear in `here` from the
// forms of that year held in `earlier`: for each return of `here` whose
// taxpayer is found in `earlier` (same group and number, and the same name
// and birthday), its head row of that year (when it has exactly one) takes
// the tax after credits and the tax due of the taxpayer's earlier return,
// and the mark. Taxpayers not found are left alone. The count repaired.
// Raises on failure.
Long RepairMarkedHeads(store::Database& here, store::Database& earlier);

}  // namespace mPastDataT
}  // namespace rudoru21
