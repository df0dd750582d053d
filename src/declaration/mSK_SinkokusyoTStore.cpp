// Loading, saving and removing the return form rows in SK_SinkokusyoTBL: three
// tables (form A, form B, third table) told apart by SType, rows keyed by
// GyoNumber.
#include <vector>

#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/ResumeNext.h"
#include "store/ScheduleRows.h"
#include "store/Transaction.h"

namespace rudoru21::mSK_SinkokusyoT {
namespace {

constexpr Long kSTypes[] = {kSTypeA, kSTypeB, kSTypeThird};

store::ScheduleTable TableOf(Long sType) { return {"SK_SinkokusyoTBL", "GyoNumber", "SType", sType}; }

std::vector<store::BoundRow> BoundRows(Long sType) {
  std::vector<store::BoundRow> rows;
  for (Long no = 1;; ++no) {
    mSinkokuTBL* row = Row(sType, no);
    if (!row) break;
    rows.push_back(store::Bind(row->GyoNumber, *row));
  }
  return rows;
}

}  // namespace

Long Create() {
  return ResultOrFailure("CSK_SinkokusyoT.Create", Long{-1}, [] {
    const Long decID = mDeclarationT::DeclarationID();
    ResetRows(decID);
    const auto db = schedule::DataFile();
    Long found = 0;
    for (Long sType : kSTypes) found += store::LoadRows(*db, TableOf(sType), decID, BoundRows(sType));
    return found;
  });
}

Long Save() {
  // The rows are saved under the return they were loaded for.
  const Long decID = Data().formB[0].DecID;
  if (decID == 0) return 0;
  return ResultOrFailure("CSK_SinkokusyoT.Save", Long{-1}, [decID] {
    const auto db = schedule::DataFile();
    store::Transaction transaction(*db);
    for (Long sType : kSTypes) store::SaveSlots(*db, TableOf(sType), decID, BoundRows(sType));
    transaction.Commit();
    return Long{0};
  });
}

Long ReMove() {
  return ResultOrFailure("CSK_SinkokusyoT.ReMove", Long{-1}, [] {
    store::DeleteRows(*schedule::DataFile(), {"SK_SinkokusyoTBL"}, mDeclarationT::DeclarationID());
    return Long{0};
  });
}

}  // namespace rudoru21::mSK_SinkokusyoT
