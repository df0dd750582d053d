#include "taxpayers/mGroupT.h"

#include "core/RuntimeError.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21::mGroupT {
namespace {

using store::TransferDirection;

}  // namespace

mGroupTBL& Current() {
  static mGroupTBL record;
  return record;
}

void ReadRow(store::Recordset& rs, mGroupTBL& record) {
  store::TransferField(rs, "GroupID", record.GroupID, TransferDirection::Read);
  store::TransferField(rs, "NoKyoNo", record.NoKyoNo, TransferDirection::Read);
  store::TransferField(rs, "SisyoNo", record.SisyoNo, TransferDirection::Read);
  store::TransferField(rs, "DataName", record.DataName, TransferDirection::Read);
}

void WriteRow(store::Recordset& rs, const mGroupTBL& record) {
  store::WriteFieldOrRaise(rs, "NoKyoNo", record.NoKyoNo);
  store::WriteFieldOrRaise(rs, "SisyoNo", record.SisyoNo);
  store::WriteFieldOrRaise(rs, "DataName", record.DataName);
}

}  // namespace rudoru21::mGroupT
