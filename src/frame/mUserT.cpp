/*
 * Holds the process-wide current user record and a password-unusable flag as function-local
 * statics. It also converts passwords to and from their stored hashed form.
 */
#include "frame/mUserT.h"

#include "frame/PasswordHash.h"

namespace rudoru21::mUserT {

mUserTBL& Current() {
  static mUserTBL record;
  return record;
}

bool& PasswordUnusable() {
  static bool unusable = false;
  return unusable;
}

std::string StoredPassword(const std::string& password) {
  if (password.empty() || passwordhash::IsHash(password)) return password;
  return passwordhash::Hash(password);
}

bool PasswordMatches(const std::string& password, const std::string& stored) {
  // An empty stored password matches only an empty entry; otherwise the hash check decides.
  if (stored.empty()) return password.empty();
  return passwordhash::Verify(password, stored);
}

}  // namespace rudoru21::mUserT
