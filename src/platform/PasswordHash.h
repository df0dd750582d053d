#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace rudoru21::platform {

// PBKDF2 with HMAC-SHA-256 (RFC 8018) over the password's bytes: `length`
// bytes of derived key. Raises std::runtime_error when the crypto library
// fails or an argument is out of its range (iterations < 1, length 0).
std::vector<std::uint8_t> Pbkdf2HmacSha256(std::string_view password, const std::vector<std::uint8_t>& salt,
                                           std::uint32_t iterations, std::size_t length);

// Equality of two byte strings in a time that depends only on their lengths.
bool ConstantTimeEquals(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

}  // namespace rudoru21::platform
