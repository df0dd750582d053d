#include "declaration/CSyuruiT.h"

#include <algorithm>
#include <optional>
#include <string>

#include "declaration/DeclarationDb.h"
#include "store/CDB.h"
#include "store/Recordset.h"

namespace rudoru21 {
namespace {

// The statement of list iID; none for an iID that is no list.
std::optional<std::string> ListStatement(Long iID) {
  const char* filter = nullptr;
  const char* order = "SyuruiID";
  switch (iID) {
    case frmUtiwakeB: filter = " WHERE HyoID <> 16"; break;
    case frmutiwakeA: filter = " WHERE (HyoID = 3) OR (HyoID = 15)"; order = "Sort"; break;
    case frmHaitoSyotokuB: filter = " WHERE (HyoID = 5) OR (HyoID = 15)"; break;
    case frmHaitoSyotokuA: filter = " WHERE HyoID = 15"; order = "Sort"; break;
    case frmBunriSyotoku: filter = " WHERE HyoID = 16"; break;
    case frmUtiwakeB + frmBunriSyotoku: filter = " WHERE (HyoID <> 16) OR (SyuruiID = 21) "; break;
    default: return std::nullopt;
  }
  return std::string("SELECT SyuruiID,Name FROM SyuruiTBL") + filter + " ORDER BY " + order + " ;";
}

}  // namespace

Long CSyuruiT::Count(Long iID) {
  const auto sql = ListStatement(iID);
  if (!sql) return -1;
  try {
    auto rs = ProcessDataBase()->OpenRecordset(*sql, {}, store::LockMode::ReadOnly);
    const Long count = rs->RecordCount();
    rs->Close();
    return count;
  } catch (...) {
    return -1;
  }
}

Long CSyuruiT::GetData(Long iID, VariantArray& oArray) {
  const auto sql = ListStatement(iID);
  if (!sql) return -1;
  try {
    // The bulk-read rule: the caller dimensions the array; rows and columns
    // beyond it are not read.
    if (!oArray.IsDimensioned() || oArray.UBound(1) < 1 || oArray.UBound(2) < 1) return -1;
    auto rs = ProcessDataBase()->OpenRecordset(*sql, {}, store::LockMode::ReadOnly);
    const Long rows = std::min<Long>(rs->RecordCount(), oArray.UBound(1) + 1);
    const int columns = std::min<int>(rs->FieldCount(), oArray.UBound(2) + 1);
    for (Long r = 0; r < rows; ++r) {
      if (r > 0) rs->MoveNext();
      for (int c = 0; c < columns; ++c) oArray(r, c) = rs->Value(c);
    }
    rs->Close();
    return rows;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
