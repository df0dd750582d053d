#include "platform/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace rudoru21::platform {

std::vector<std::uint8_t> Pbkdf2HmacSha256(std::string_view password, const std::vector<std::uint8_t>& salt,
                                           std::uint32_t iterations, std::size_t length) {
  if (iterations < 1 || iterations > static_cast<std::uint32_t>(INT_MAX) || length == 0 ||
      length > static_cast<std::size_t>(INT_MAX) || password.size() > static_cast<std::size_t>(INT_MAX) ||
      salt.size() > static_cast<std::size_t>(INT_MAX)) {
    throw std::runtime_error("PBKDF2 argument out of range");
  }
  std::vector<std::uint8_t> key(length);
  const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                                   static_cast<int>(length), key.data());
  if (ok != 1) throw std::runtime_error("PBKDF2 failed");
  return key;
}

bool ConstantTimeEquals(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace rudoru21::platform
