#pragma once
#include <string>

#include "core/Types.h"
#include "store/RecordMapping.h"

namespace rudoru21 {

namespace store {
class Recordset;
}

// One row of GroupTBL: a group of taxpayers (in the cooperative editions one
// branch of one cooperative). Members are the table's columns, in order.
struct mGroupTBL {
  Long GroupID = 0;  // auto-number; read, never written, by the transfer
  Long NoKyoNo = 0;  // cooperative number
  Long SisyoNo = 0;  // branch number
  std::string DataName;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("GroupID", GroupID, store::ColumnAccess::ReadOnly);
    visit("NoKyoNo", NoKyoNo);
    visit("SisyoNo", SisyoNo);
    visit("DataName", DataName);
  }
};

namespace mGroupT {

// The default group every data file keeps (the only group of the personal
// edition).
inline constexpr Long kDefaultGroupID = 1;
inline constexpr const char* kDefaultGroupName = "グループなし";

// The process-wide current group record, shared by every CGroupT and read by
// the taxpayer register.
mGroupTBL& Current();

// Copies the columns of the cursor's current GroupTBL row into `record`
// (GroupID included), by the column transfer rule.
void ReadRow(store::Recordset& rs, mGroupTBL& record);
// Writes the record's columns (all but GroupID) into the cursor's edit
// buffer. Raises RuntimeError when a column cannot take its value.
void WriteRow(store::Recordset& rs, const mGroupTBL& record);

}  // namespace mGroupT
}  // namespace rudoru21
