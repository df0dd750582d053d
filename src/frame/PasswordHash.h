#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rudoru21::passwordhash {

// The stored form of a user's password: PBKDF2-HMAC-SHA-256 with a random
// 16-byte salt, written as
//   "pbkdf2-sha256$<iterations>$<salt, 32 hex digits>$<key, 64 hex digits>".
// The clear text is never kept.

// Iterations of new hashes (the recommended work factor for PBKDF2-SHA-256).
inline constexpr unsigned kIterations = 600000;
// Stored hashes with more iterations than this are refused as damaged, so
// that a tampered row cannot stall a check.
inline constexpr unsigned kMaxIterations = 10000000;

// A new stored form for `password`, with a fresh salt and kIterations.
// Raises std::runtime_error when no random salt or no hash can be had.
std::string Hash(std::string_view password);

// A fresh random salt of 16 bytes. Raises std::runtime_error when the system
// supplies no random bytes.
std::vector<std::uint8_t> NewSalt();

// The stored form for `password` with the given 16-byte salt and iteration
// count (1..kMaxIterations). Raises std::runtime_error for other arguments.
std::string HashWithSalt(std::string_view password, const std::vector<std::uint8_t>& salt, unsigned iterations);

// True when `stored` has the stored form above (whatever password it holds).
bool IsHash(std::string_view stored);

// True when `password` is the one `stored` was made from. False for a
// `stored` that is not a well-formed hash. Compares in constant time.
bool Verify(std::string_view password, std::string_view stored);

}  // namespace rudoru21::passwordhash
