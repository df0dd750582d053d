#include "users/mUserT.h"

#include "platform/PasswordHash.h"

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
  if (password.empty() || platform::IsPasswordHash(password)) return password;
  return platform::HashPassword(password, kPasswordHashIterations);
}

bool PasswordMatches(const std::string& password, const std::string& stored) {
  if (stored.empty()) return password.empty();
  return platform::VerifyPassword(password, stored);
}

}  // namespace rudoru21::mUserT
