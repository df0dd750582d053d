#pragma once
#include <string>

#include "core/Types.h"
#include "store/RecordMapping.h"

namespace rudoru21 {

// Authority level of a user.
enum mUserAutority : Long {
  Manager = 1,
  Browser = 2,
  Standard = 4,
};

// One row of UserTBL: a person who may work with the data file. Members are
// the table's columns, in order. Password holds the stored form of the
// password (platform/PasswordHash.h), or the empty text for none; never the
// clear text.
struct mUserTBL {
  Long UserID = 0;  // auto-number; read, never written, by the transfer
  Long UserNo = 0;
  std::string UserName;  // log-in name, the look-up key
  std::string Password;
  Long Authority = 0;  // mUserAutority
  Long NoKyoNo = 0;    // the user's cooperative
  Long SisyoNo = 0;    // the user's branch

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("UserID", UserID, store::ColumnAccess::ReadOnly);
    visit("UserNo", UserNo);
    visit("UserName", UserName);
    visit("Password", Password);
    visit("Authority", Authority);
    visit("NoKyoNo", NoKyoNo);
    visit("SisyoNo", SisyoNo);
  }
};

namespace mUserT {

// Work factor of new user password hashes (the recommended count for
// PBKDF2-SHA-256); stored forms keep the count they were made with.
inline constexpr unsigned kPasswordHashIterations = 600000;

// The process-wide current user record, shared by every CUserT.
mUserTBL& Current();

// Whether the record's password could not be hashed when it was set: the
// record may then not be saved, so that a failed hash never stores a wrong
// password.
bool& PasswordUnusable();

// The stored form for a password typed by the front end: "" for "", a text
// that already is a stored form as it is, otherwise a new salted hash.
// Raises std::runtime_error when no hash can be made.
std::string StoredPassword(const std::string& password);

// Whether `password` opens the stored form: an empty stored form is opened
// only by the empty text.
bool PasswordMatches(const std::string& password, const std::string& stored);

}  // namespace mUserT
}  // namespace rudoru21
