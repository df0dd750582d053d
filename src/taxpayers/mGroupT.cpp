#include "taxpayers/mGroupT.h"

#include "core/RuntimeError.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21::mGroupT {
namespace {

using store::TransferDirection;

template <typename T>
void Write(store::Recordset& rs, std::string_view column, T value) {
  if (store::TransferField(rs, column, value, TransferDirection::Write) != 0) {
    throw RuntimeError(err::kDbGeneric, "GroupTBL." + std::string(column) + " cannot take its value");
  }
}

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
  Write(rs, "NoKyoNo", record.NoKyoNo);
  Write(rs, "SisyoNo", record.SisyoNo);
  Write(rs, "DataName", record.DataName);
}

}  // namespace rudoru21::mGroupT
