#pragma once
// The rows of GenkaTBL, the depreciation schedules of the statements: one row
// per asset, keyed by the return (DecID) and the row's identifier (償却ID),
// the statement told apart by CyohyoID. The front end writes them from the
// calculator's record; the year transition carries them into the new year.
#include <optional>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Types.h"
#include "statements/mKS_GenkaCalcT.h"
#include "store/Database.h"

namespace rudoru21::statements {

// One GenkaTBL row: the asset's identifier and name, the calculator's record
// (whose CyohyoID is the statement) and the columns the statement screens
// keep beside it.
struct GenkaTBLRow {
  Long DecID = 0;
  Long ShokyakuID = 0;   // 償却ID: the row's identifier within the return
  std::string Name1;     // 償却名1 and 償却名2: the asset's name in two parts
  std::string Name2;
  mKS_GenkaCalcTBL asset;
  Currency KichuZoka;    // 期中増加: increase during the year
  Currency KichuGensyo;  // 期中減少: decrease during the year
  Long HandEntered = 0;  // 償却額手入力: the depreciation was entered by hand

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("償却ID", ShokyakuID);
    visit("償却名1", Name1);
    visit("償却名2", Name2);
    asset.ForEachColumn(visit);
    visit("期中増加", KichuZoka);
    visit("期中減少", KichuGensyo);
    visit("償却額手入力", HandEntered);
  }
};

// The return's rows of every statement, in 償却ID order.
std::vector<GenkaTBLRow> LoadGenkaRows(store::Database& db, Long decID);
// Makes the return's rows of statement `cyohyoID` exactly `rows` (each row's
// DecID and CyohyoID are set to the ones given), in one transaction level of
// `db`. Raises on failure, leaving the rows as they were.
void ReplaceGenkaRows(store::Database& db, Long decID, Long cyohyoID, std::vector<GenkaTBLRow>& rows);

// The depreciation step of the year transition: every GenkaTBL row (of
// return `decID` only, when given) loaded into the process-wide record,
// carried into the new year (KurikosiCalc) and written back, in one
// transaction level of `db`. A row that cannot be carried is logged and left
// as it was. The number of rows carried; raises when the rows cannot be read.
Long CarryGenkaRowsForward(store::Database& db, std::optional<Long> decID = std::nullopt);

}  // namespace rudoru21::statements
