#include "frame/PasswordHash.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Crypto.h"
#include "platform/PasswordHash.h"

namespace rudoru21::passwordhash {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;

struct StoredHash {
  unsigned iterations = 0;
  Bytes salt;
  Bytes key;
};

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

std::optional<StoredHash> Parse(std::string_view stored) {
  const auto fields = Fields(stored);
  if (!fields || (*fields)[0] != kScheme) return std::nullopt;
  StoredHash h;
  const std::string_view count = (*fields)[1];
  if (count.empty() || count.front() == '0') return std::nullopt;
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), h.iterations);
  if (ec != std::errc() || end != count.data() + count.size()) return std::nullopt;
  if (h.iterations < 1 || h.iterations > kMaxIterations) return std::nullopt;
  auto salt = FromHex((*fields)[2], kSaltBytes);
  auto key = FromHex((*fields)[3], kKeyBytes);
  if (!salt || !key) return std::nullopt;
  h.salt = std::move(*salt);
  h.key = std::move(*key);
  return h;
}

}  // namespace

std::vector<std::uint8_t> NewSalt() {
  Bytes salt = platform::RandomBytes(kSaltBytes);
  if (salt.size() != kSaltBytes) throw std::runtime_error("no random salt available");
  return salt;
}

std::string HashWithSalt(std::string_view password, const std::vector<std::uint8_t>& salt, unsigned iterations) {
  if (salt.size() != kSaltBytes || iterations < 1 || iterations > kMaxIterations) {
    throw std::runtime_error("password hash argument out of range");
  }
  const Bytes key = platform::Pbkdf2HmacSha256(password, salt, iterations, kKeyBytes);
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + ToHex(salt) + "$" + ToHex(key);
}

std::string Hash(std::string_view password) { return HashWithSalt(password, NewSalt(), kIterations); }

bool IsHash(std::string_view stored) { return Parse(stored).has_value(); }

bool Verify(std::string_view password, std::string_view stored) {
  const std::optional<StoredHash> h = Parse(stored);
  if (!h) return false;
  const Bytes key = platform::Pbkdf2HmacSha256(password, h->salt, h->iterations, kKeyBytes);
  return platform::ConstantTimeEquals(key, h->key);
}

}  // namespace rudoru21::passwordhash
