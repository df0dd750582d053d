#include "taxpayers/CMyNumberT.h"

#include <memory>
#include <set>
#include <vector>

#include "core/RuntimeError.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21 {
namespace {

using store::TransferDirection;

struct Entry {
  std::string MyNumID;
  std::string MyNumVal;
};

Entry& Current() {
  static Entry entry;
  return entry;
}

std::shared_ptr<store::Database>& SubDatabase() {
  static std::shared_ptr<store::Database> db;
  return db;
}

store::Database& Sub() {
  if (!SubDatabase() || !SubDatabase()->IsOpen()) throw RuntimeError(err::kDbCannotOpen, "sub database not open");
  return *SubDatabase();
}

// The process-wide data file; raises when none is open.
std::shared_ptr<store::Database> DataFile() {
  std::shared_ptr<store::Database> db = CDB().MyDataBase();
  if (!db || !db->IsOpen()) throw RuntimeError(3420, "no data file is open");
  return db;
}

// The four tables whose MyNumberID column refers into the store.
constexpr const char* kReferringTables[] = {"KumiaiTBL", "SK_HaigusyaKojyoTbl", "SK_FuyoKojyoTBL",
                                            "SK_JigyoSenjusyaTBL"};

}  // namespace

CMyNumberT::CMyNumberT() {
  try {
    DatabaseHandle handle;
    if (CDB().DBOpenAux(SysBlock().MyNumDir + kSubDataFileName, handle, MyNumPassPhrase()) == 0) {
      SubDatabase() = handle;
    } else {
      SubDatabase().reset();
    }
  } catch (...) {
    SubDatabase().reset();
  }
}

CMyNumberT::~CMyNumberT() {
  try {
    if (SubDatabase()) SubDatabase()->Close();
  } catch (...) {
  }
  SubDatabase().reset();
}

std::string CMyNumberT::MyNumID() const { return Current().MyNumID; }
void CMyNumberT::SetMyNumID(const std::string& value) { Current().MyNumID = value; }
std::string CMyNumberT::MyNumVal() const { return Current().MyNumVal; }
void CMyNumberT::SetMyNumVal(const std::string& value) { Current().MyNumVal = value; }

Long CMyNumberT::Read() {
  try {
    auto rs = Sub().OpenRecordset("SELECT MyNumID, MyNumVal FROM MyNumInfo WHERE MyNumID = ?",
                                  {Variant(Current().MyNumID)}, store::LockMode::ReadOnly);
    if (rs->RecordCount() == 0) {
      Current() = Entry{};
      return 0;
    }
    Entry read;
    store::TransferField(*rs, "MyNumID", read.MyNumID, TransferDirection::Read);
    store::TransferField(*rs, "MyNumVal", read.MyNumVal, TransferDirection::Read);
    if (!read.MyNumVal.empty()) {
      std::string plain;
      read.MyNumVal = DecRoderCode(read.MyNumVal, plain) ? plain : std::string();
    }
    Current() = read;
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CMyNumberT::Save() {
  try {
    store::Database& db = Sub();
    if (Current().MyNumID.empty()) {
      const std::string id = MakeGUID();
      if (id.empty()) return -1;
      Current().MyNumID = id;
    }
    std::string stored;
    if (!Current().MyNumVal.empty() && !EncRoderCode(Current().MyNumVal, stored)) return -1;
    auto rs = db.OpenRecordset("SELECT * FROM MyNumInfo WHERE MyNumID = ?", {Variant(Current().MyNumID)});
    if (rs->RecordCount() > 0) {
      rs->Edit();
    } else {
      rs->AddNew();
    }
    std::string id = Current().MyNumID;
    if (store::TransferField(*rs, "MyNumID", id, TransferDirection::Write) != 0 ||
        store::TransferField(*rs, "MyNumVal", stored, TransferDirection::Write) != 0) {
      return -1;
    }
    rs->Update();
    rs->Close();
    Current().MyNumVal = stored;
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CMyNumberT::ReMove() {
  try {
    if (Current().MyNumID.empty()) return 0;
    Sub().Execute("DELETE FROM MyNumInfo WHERE MyNumID = ?", {Variant(Current().MyNumID)});
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CMyNumberT::ReMoveAll() {
  try {
    Sub().Execute("DELETE FROM MyNumInfo");
    return 0;
  } catch (...) {
    return -1;
  }
}

std::string CMyNumberT::GetDataID() {
  try {
    const Variant id = Sub().Lookup("SELECT DataID FROM SysInfoTBL ORDER BY rowid LIMIT 1");
    return id.IsNull() ? std::string() : id.ToString();
  } catch (...) {
    return {};
  }
}

Integer CMyNumberT::SetDataID(const std::string& iDataID) {
  try {
    auto rs = Sub().OpenRecordset("SELECT * FROM SysInfoTBL ORDER BY rowid");
    if (rs->RecordCount() > 0) {
      rs->Edit();
    } else {
      rs->AddNew();
    }
    std::string id = iDataID;
    if (store::TransferField(*rs, "DataID", id, TransferDirection::Write) != 0) return -1;
    rs->Update();
    rs->Close();
    return 0;
  } catch (...) {
    return -1;
  }
}

Integer CMyNumberT::AdjMyNum() {
  try {
    std::vector<std::string> entries;
    {
      auto rs = Sub().OpenRecordset("SELECT MyNumID FROM MyNumInfo", {}, store::LockMode::ReadOnly);
      for (; !rs->IsEOF(); rs->MoveNext()) {
        std::string id;
        store::TransferField(*rs, "MyNumID", id, TransferDirection::Read);
        entries.push_back(id);
      }
    }
    if (entries.empty()) return 0;
    std::set<std::string> referenced;
    for (const char* table : kReferringTables) {
      auto rs = DataFile()->OpenRecordset(
          std::string("SELECT MyNumberID FROM ") + table + " WHERE MyNumberID <> ''", {}, store::LockMode::ReadOnly);
      for (; !rs->IsEOF(); rs->MoveNext()) {
        std::string id;
        store::TransferField(*rs, "MyNumberID", id, TransferDirection::Read);
        referenced.insert(id);
      }
    }
    for (const std::string& id : entries) {
      if (!referenced.count(id)) Sub().Execute("DELETE FROM MyNumInfo WHERE MyNumID = ?", {Variant(id)});
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
