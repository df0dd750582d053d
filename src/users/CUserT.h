#pragma once
#include <string>

#include "core/Types.h"
#include "users/mUserT.h"

namespace rudoru21 {

// The users of the data file (UserTBL). Every CUserT works on the one
// process-wide current user record (mUserT::Current()), found by UserName.
//
// Passwords are never kept in the clear: writing Password stores a salted
// PBKDF2-HMAC-SHA-256 hash of it in the record, reading Password gives that
// stored form, and CheckPassword tells whether a typed password matches. A
// row that still holds a clear-text password (from an older file) is hashed
// in memory when it is loaded and stored hashed by the next Save.
//
// Every member catches its errors; values reach the data file as bound
// parameters.
class CUserT {
 public:
  Long UserID() const;
  void SetUserID(Long value);
  Long UserNo() const;
  void SetUserNo(Long value);
  std::string UserName() const;
  void SetUserName(const std::string& value);
  // The stored form of the password ("" when the user has none).
  std::string Password() const;
  // Sets the password from its clear text ("" for none). A stored form read
  // from Password may be written back unchanged.
  void SetPassword(const std::string& value);
  mUserAutority Authority() const;
  void SetAuthority(mUserAutority value);
  Long NoKyoNo() const;
  void SetNoKyoNo(Long value);
  Long SisyoNo() const;
  void SetSisyoNo(Long value);

  // Whether iPassword is the current user's password. A user without a
  // password accepts only the empty text.
  Boolean CheckPassword(const std::string& iPassword) const;

  // Loads the user with the record's UserName; when there is none, the record
  // is reset and keeps only the name. Rows found (0 or more), or -1.
  Long Create();
  // A user of that name exists: with a matching non-zero UserID, writes every
  // field but UserID into the row, 0; with UserID 0 (a new user) or another
  // user's UserID, 3 and nothing written. No user of that name: with UserID
  // 0, adds the user and reloads the record (so that it holds the new
  // UserID), 0; otherwise -1. -1 on failure.
  Long Save();
  // Does nothing and returns 0.
  Long ReMove();
};

}  // namespace rudoru21
