#include "users/CSysInfoT.h"

#include "core/RuntimeError.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21 {
namespace {

using store::TransferDirection;

std::string& CurrentDataID() {
  static std::string dataID;
  return dataID;
}

constexpr const char* kSelectAll = "SELECT * FROM SysInfoTBL ORDER BY rowid";

}  // namespace

std::string CSysInfoT::DataID() const { return CurrentDataID(); }
void CSysInfoT::SetDataID(const std::string& value) { CurrentDataID() = value; }

Long CSysInfoT::Create() {
  try {
    auto rs = ProcessDataBase()->OpenRecordset(kSelectAll, {}, store::LockMode::ReadOnly);
    std::string dataID;
    if (rs->RecordCount() > 0) store::TransferField(*rs, "DataID", dataID, TransferDirection::Read);
    CurrentDataID() = dataID;
    return rs->RecordCount();
  } catch (...) {
    return -1;
  }
}

Long CSysInfoT::Save() {
  try {
    auto rs = ProcessDataBase()->OpenRecordset(kSelectAll, {});
    if (rs->RecordCount() > 0) {
      rs->Edit();
    } else {
      rs->AddNew();
    }
    std::string dataID = CurrentDataID();
    if (store::TransferField(*rs, "DataID", dataID, TransferDirection::Write) != 0) return -1;
    rs->Update();
    rs->Close();
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
