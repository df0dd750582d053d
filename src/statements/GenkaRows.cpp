#include "statements/GenkaRows.h"

#include <span>

#include "frame/ResumeNext.h"
#include "store/Recordset.h"
#include "store/ScheduleRows.h"
#include "store/Transaction.h"

namespace rudoru21::statements {
namespace {

constexpr const char* kTable = "GenkaTBL";
constexpr const char* kKeyColumn = "償却ID";
constexpr const char* kStatementColumn = "CyohyoID";
constexpr const char* kAllRows = "SELECT * FROM GenkaTBL ORDER BY DecID, CyohyoID, 償却ID, rowid";
constexpr const char* kRowsOfReturn = "SELECT * FROM GenkaTBL WHERE DecID=? ORDER BY CyohyoID, 償却ID, rowid";

// Carries the row under the cursor through the process-wide record.
void CarryRow(store::Recordset& rs) {
  mKS_GenkaCalcTBL& record = mKS_GenkaCalcT::Record();
  record = mKS_GenkaCalcTBL{};
  store::ReadRecord(rs, record);
  mKS_GenkaCalcT::KurikosiCalc(record, mKS_GenkaCalcT::CurrentSettings());
  rs.Edit();
  store::WriteRecord(rs, record);
  rs.Update();
}

}  // namespace

std::vector<GenkaTBLRow> LoadGenkaRows(store::Database& db, Long decID) {
  std::vector<GenkaTBLRow> rows;
  store::LoadList(db, {kTable, kKeyColumn}, decID, rows);
  return rows;
}

void ReplaceGenkaRows(store::Database& db, Long decID, Long cyohyoID, std::vector<GenkaTBLRow>& rows) {
  std::vector<store::BoundRow> bound;
  bound.reserve(rows.size());
  for (GenkaTBLRow& row : rows) {
    row.DecID = decID;
    row.asset.CyohyoID = cyohyoID;
    bound.push_back(store::Bind(row.ShokyakuID, row));
  }
  const store::ScheduleTable table{kTable, kKeyColumn, kStatementColumn, cyohyoID};
  store::SaveRows(db, table, decID, bound);
}

Long CarryGenkaRowsForward(store::Database& db, std::optional<Long> decID) {
  store::Transaction tx(db);
  auto rs = decID ? db.OpenRecordset(kRowsOfReturn, {Variant(*decID)}) : db.OpenRecordset(kAllRows);
  Long carried = 0;
  for (Long n = rs->RecordCount(); n > 0; --n) {
    if (ResumeNext("CKS_GenkaCalcT.NextYearGenkaCalc", [&] { CarryRow(*rs); })) {
      ++carried;
    } else if (rs->CurrentEditMode() != store::Recordset::EditMode::None) {
      rs->CancelUpdate();
    }
    if (n > 1) rs->MoveNext();
  }
  rs->Close();
  tx.Commit();
  return carried;
}

}  // namespace rudoru21::statements
