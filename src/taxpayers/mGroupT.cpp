#include "taxpayers/mGroupT.h"

#include "core/RuntimeError.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21::mGroupT {
mGroupTBL& Current() {
  static mGroupTBL record;
  return record;
}

void ReadRow(store::Recordset& rs, mGroupTBL& record) { store::ReadRecord(rs, record); }

void WriteRow(store::Recordset& rs, const mGroupTBL& record) {
  mGroupTBL copy = record;
  store::WriteRecord(rs, copy);
}

}  // namespace rudoru21::mGroupT
