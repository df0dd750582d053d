#include "users/CUserT.h"

#include <memory>

#include "core/RuntimeError.h"
#include "platform/PasswordHash.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "store/TransferField.h"

namespace rudoru21 {
namespace {

using store::TransferDirection;

mUserTBL& U() { return mUserT::Current(); }

void ReadRow(store::Recordset& rs, mUserTBL& r) { store::ReadRecord(rs, r); }

void WriteRow(store::Recordset& rs, const mUserTBL& r) {
  mUserTBL copy = r;
  store::WriteRecord(rs, copy);
}

// Sets the record's password from a clear text or a stored form; a failed
// hash marks the record unusable instead of keeping a wrong value.
void TakePassword(const std::string& value) {
  try {
    U().Password = mUserT::StoredPassword(value);
    mUserT::PasswordUnusable() = false;
  } catch (...) {
    U().Password.clear();
    mUserT::PasswordUnusable() = true;
  }
}

// Moves the cursor to the row of user `userID`; false when none of its rows is.
bool FindUser(store::Recordset& rs, Long userID) {
  for (; !rs.IsEOF(); rs.MoveNext()) {
    Long id = 0;
    store::TransferField(rs, "UserID", id, TransferDirection::Read);
    if (id == userID) return true;
  }
  return false;
}

}  // namespace

Long CUserT::UserID() const { return U().UserID; }
void CUserT::SetUserID(Long value) { U().UserID = value; }
Long CUserT::UserNo() const { return U().UserNo; }
void CUserT::SetUserNo(Long value) { U().UserNo = value; }
std::string CUserT::UserName() const { return U().UserName; }
void CUserT::SetUserName(const std::string& value) { U().UserName = value; }
std::string CUserT::Password() const { return U().Password; }
void CUserT::SetPassword(const std::string& value) { TakePassword(value); }
mUserAutority CUserT::Authority() const { return static_cast<mUserAutority>(U().Authority); }
void CUserT::SetAuthority(mUserAutority value) { U().Authority = value; }
Long CUserT::NoKyoNo() const { return U().NoKyoNo; }
void CUserT::SetNoKyoNo(Long value) { U().NoKyoNo = value; }
Long CUserT::SisyoNo() const { return U().SisyoNo; }
void CUserT::SetSisyoNo(Long value) { U().SisyoNo = value; }

Boolean CUserT::CheckPassword(const std::string& iPassword) const {
  try {
    if (mUserT::PasswordUnusable()) return false;
    return mUserT::PasswordMatches(iPassword, U().Password);
  } catch (...) {
    return false;
  }
}

Long CUserT::Create() {
  try {
    const std::string name = U().UserName;
    U() = mUserTBL{};
    U().UserName = name;
    mUserT::PasswordUnusable() = false;
    auto rs = ProcessDataBase()->OpenRecordset("SELECT * FROM UserTBL WHERE UserName = ? ORDER BY UserID",
                                               {Variant(name)}, store::LockMode::ReadOnly);
    const Long rows = rs->RecordCount();
    if (rows > 0) {
      ReadRow(*rs, U());
      // A clear text left by an older file is hashed before anyone reads it.
      if (!U().Password.empty() && !platform::IsPasswordHash(U().Password)) TakePassword(U().Password);
    }
    return rows;
  } catch (...) {
    return -1;
  }
}

Long CUserT::Save() {
  try {
    if (mUserT::PasswordUnusable()) return -1;
    bool added = false;
    {
      const std::shared_ptr<store::Database> db = ProcessDataBase();
      store::Transaction tx(*db);
      auto rs = db->OpenRecordset("SELECT * FROM UserTBL WHERE UserName = ? ORDER BY UserID", {Variant(U().UserName)});
      if (rs->RecordCount() > 0) {
        // Only the user's own row is written: a new user, or a rename onto
        // another user's name, must not overwrite that user.
        if (U().UserID == 0 || !FindUser(*rs, U().UserID)) return 3;
        rs->Edit();
      } else {
        if (U().UserID != 0) return -1;
        rs->AddNew();
        added = true;
      }
      WriteRow(*rs, U());
      rs->Update();
      rs->Close();
      tx.Commit();
    }
    if (added) Create();
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CUserT::ReMove() { return 0; }

}  // namespace rudoru21
