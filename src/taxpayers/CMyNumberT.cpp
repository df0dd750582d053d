#include "taxpayers/CMyNumberT.h"

#include <set>
#include <string_view>

#include "core/RuntimeError.h"
#include "frame/mSysCipher.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "store/TransferField.h"
#include "taxpayers/mMyNumberT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

using store::LockMode;
using store::TransferDirection;

// The tables of the data file whose MyNumberID column refers into the store.
constexpr std::string_view kReferringTables[] = {"KumiaiTBL", "SK_HaigusyaKojyoTbl", "SK_FuyoKojyoTBL",
                                                 "SK_JigyoSenjusyaTBL"};

mMyNumberTBL& Entry() { return mMyNumberT::Current(); }

// The open sub database; raises when the store could not be opened.
store::Database& Sub() {
  const DatabaseHandle& db = mMyNumberT::SubDatabase();
  if (!db || !db->IsOpen()) throw RuntimeError(err::kDbCannotOpen, "The personal-number store is not open.");
  return *db;
}

// The plain number of a stored text; "" when it cannot be deciphered.
std::string Deciphered(const std::string& stored) {
  if (stored.empty()) return {};
  std::string plain;
  return DecRoderCode(stored, plain) ? plain : std::string();
}

// The IDs the rows of the data file refer to.
std::set<std::string> ReferencedIDs(store::Database& data) {
  std::set<std::string> ids;
  for (std::string_view table : kReferringTables) {
    auto rs = data.OpenRecordset("SELECT MyNumberID FROM " + std::string(table) + " WHERE MyNumberID <> ''", {},
                                 LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) {
      std::string id;
      store::TransferField(*rs, "MyNumberID", id, TransferDirection::Read);
      ids.insert(id);
    }
  }
  return ids;
}

}  // namespace

// A store that cannot be opened is reported by every operation as well.
CMyNumberT::CMyNumberT() { ResumeNext("CMyNumberT.Open", mMyNumberT::AcquireSubDatabase); }

CMyNumberT::~CMyNumberT() { ResumeNext("CMyNumberT.Close", mMyNumberT::ReleaseSubDatabase); }

std::string CMyNumberT::MyNumID() const { return Entry().MyNumID; }
void CMyNumberT::SetMyNumID(const std::string& value) { Entry().MyNumID = value; }
std::string CMyNumberT::MyNumVal() const { return Entry().MyNumVal; }
void CMyNumberT::SetMyNumVal(const std::string& value) { Entry().MyNumVal = value; }

Long CMyNumberT::Read() {
  try {
    auto rs = Sub().OpenRecordset("SELECT MyNumID, MyNumVal FROM MyNumInfo WHERE MyNumID = ?",
                                  {Variant(Entry().MyNumID)}, LockMode::ReadOnly);
    mMyNumberTBL row;
    if (!rs->IsEOF()) {
      store::TransferField(*rs, "MyNumID", row.MyNumID, TransferDirection::Read);
      store::TransferField(*rs, "MyNumVal", row.MyNumVal, TransferDirection::Read);
      row.MyNumVal = Deciphered(row.MyNumVal);
    }
    Entry() = std::move(row);
    return 0;
  } catch (...) {
    // Never leave the number of an earlier entry under this ID.
    Entry().MyNumVal.clear();
    return -1;
  }
}

Long CMyNumberT::Save() {
  try {
    store::Database& sub = Sub();
    std::string stored;
    // On failure EncRoderCode hands back the plain number: store nothing then.
    if (!Entry().MyNumVal.empty() && !EncRoderCode(Entry().MyNumVal, stored)) return -1;
    std::string id = Entry().MyNumID.empty() ? MakeGUID() : Entry().MyNumID;
    if (id.empty()) return -1;

    auto rs = sub.OpenRecordset("SELECT * FROM MyNumInfo WHERE MyNumID = ?", {Variant(id)});
    if (rs->IsEOF()) {
      rs->AddNew();
    } else {
      rs->Edit();
    }
    store::TransferFieldOrRaise(*rs, "MyNumID", id, TransferDirection::Write);
    store::TransferFieldOrRaise(*rs, "MyNumVal", stored, TransferDirection::Write);
    rs->Update();
    rs->Close();
    Entry().MyNumID = std::move(id);
    Entry().MyNumVal = std::move(stored);
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CMyNumberT::ReMove() {
  try {
    if (Entry().MyNumID.empty()) return 0;
    Sub().Execute("DELETE FROM MyNumInfo WHERE MyNumID = ?", {Variant(Entry().MyNumID)});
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
    auto rs = Sub().OpenRecordset("SELECT DataID FROM SysInfoTBL", {}, LockMode::ReadOnly);
    std::string id;
    if (!rs->IsEOF()) store::TransferField(*rs, "DataID", id, TransferDirection::Read);
    return id;
  } catch (...) {
    return {};
  }
}

Integer CMyNumberT::SetDataID(const std::string& iDataID) {
  try {
    auto rs = Sub().OpenRecordset("SELECT * FROM SysInfoTBL");
    if (rs->IsEOF()) {
      rs->AddNew();
    } else {
      rs->Edit();
    }
    store::WriteFieldOrRaise(*rs, "DataID", iDataID);
    rs->Update();
    rs->Close();
    return 0;
  } catch (...) {
    return -1;
  }
}

Integer CMyNumberT::AdjMyNum() {
  try {
    store::Database& sub = Sub();
    store::Transaction deletions(sub);  // all the deletions, or none
    auto entries = sub.OpenRecordset("SELECT * FROM MyNumInfo");
    if (entries->IsEOF()) return 0;
    // Every list is complete before the first entry goes.
    const std::set<std::string> referenced = ReferencedIDs(*ProcessDataBase());
    for (; !entries->IsEOF(); entries->MoveNext()) {
      std::string id;
      store::TransferField(*entries, "MyNumID", id, TransferDirection::Read);
      if (!referenced.contains(id)) entries->Delete();
    }
    entries->Close();
    deletions.Commit();
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
