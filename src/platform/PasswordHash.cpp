#include "platform/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <map>
#include <mutex>
#include <climits>
#include <optional>
#include <stdexcept>

#include "platform/Crypto.h"

namespace rudoru21::platform {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;

struct StoredHash {
  unsigned iterations = 0;
  Bytes salt;
  Bytes key;
};

bool IterationsInRange(unsigned iterations) { return iterations >= 1 && iterations <= kMaxPasswordHashIterations; }

Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, unsigned iterations) {
  if (password.size() > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("password too long to hash");
  Bytes key(kKeyBytes);
  const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                                   static_cast<int>(key.size()), key.data());
  if (ok != 1) throw std::runtime_error("PBKDF2 failed");
  return key;
}

bool ConstantTimeEquals(const Bytes& a, const Bytes& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Exactly `bytes` bytes written as lower-case hex digits.
std::optional<Bytes> FromHex(std::string_view text, std::size_t bytes) {
  if (text.size() != bytes * 2) return std::nullopt;
  Bytes out(bytes);
  for (std::size_t i = 0; i < bytes; ++i) {
    const int high = HexValue(text[2 * i]);
    const int low = HexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return out;
}

// Splits "a$b$c$d" into exactly four fields.
std::optional<std::vector<std::string_view>> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('$', start);
    if (end == std::string_view::npos) {
      fields.push_back(text.substr(start));
      break;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (fields.size() != 4) return std::nullopt;
  return fields;
}

// A count as HashPasswordWithSalt writes it: decimal, no sign, no leading zero.
std::optional<unsigned> ParseIterations(std::string_view count) {
  if (count.empty() || count.front() == '0') return std::nullopt;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), value);
  if (ec != std::errc() || end != count.data() + count.size() || !IterationsInRange(value)) return std::nullopt;
  return value;
}

std::optional<StoredHash> Parse(std::string_view stored) {
  const auto fields = Fields(stored);
  if (!fields || (*fields)[0] != kScheme) return std::nullopt;
  const auto iterations = ParseIterations((*fields)[1]);
  auto salt = FromHex((*fields)[2], kSaltBytes);
  auto key = FromHex((*fields)[3], kKeyBytes);
  if (!iterations || !salt || !key) return std::nullopt;
  return StoredHash{*iterations, std::move(*salt), std::move(*key)};
}

}  // namespace

std::string HashPasswordWithSalt(std::string_view password, const std::vector<std::uint8_t>& salt,
                                 unsigned iterations) {
  if (salt.size() != kSaltBytes || !IterationsInRange(iterations)) {
    throw std::runtime_error("password hash argument out of range");
  }
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + ToHex(salt) + "$" +
         ToHex(Pbkdf2HmacSha256(password, salt, iterations));
}

std::string HashPassword(std::string_view password, unsigned iterations) {
  if (!IterationsInRange(iterations)) throw std::runtime_error("password hash argument out of range");
  const Bytes salt = RandomBytes(kSaltBytes);
  if (salt.size() != kSaltBytes) throw std::runtime_error("no random salt available");
  return HashPasswordWithSalt(password, salt, iterations);
}

bool IsPasswordHash(std::string_view stored) { return Parse(stored).has_value(); }

bool VerifyPassword(std::string_view password, std::string_view stored) {
  const std::optional<StoredHash> h = Parse(stored);
  if (!h) return false;
  try {
    return ConstantTimeEquals(Pbkdf2HmacSha256(password, h->salt, h->iterations), h->key);
  } catch (const std::runtime_error&) {
    return false;  // no key could be derived: the gate stays shut
  }
}

bool VerifyPasswordRemembered(std::string_view password, std::string_view stored) {
  static std::mutex guard;
  static std::map<std::string, Bytes, std::less<>> verified;  // stored form -> digest of the password found right
  const std::optional<StoredHash> h = Parse(stored);
  if (!h) return false;
  Bytes digest;
  try {
    digest = Pbkdf2HmacSha256(password, h->salt, 1);
  } catch (const std::runtime_error&) {
    return false;
  }
  {
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = verified.find(stored);
    if (found != verified.end() && ConstantTimeEquals(found->second, digest)) return true;
  }
  if (!VerifyPassword(password, stored)) return false;
  const std::lock_guard<std::mutex> lock(guard);
  verified.insert_or_assign(std::string(stored), std::move(digest));
  return true;
}

}  // namespace rudoru21::platform
