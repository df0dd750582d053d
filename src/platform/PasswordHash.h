#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rudoru21::platform {

// The stored form of a password: PBKDF2-HMAC-SHA-256 (RFC 8018) over the
// password's bytes with a random 16-byte salt, written as
//   "pbkdf2-sha256$<iterations>$<salt, 32 hex digits>$<key, 64 hex digits>".
// The clear text is never kept. Each user of the form names its own
// iteration count (the work factor); verification reads it from the text.

// Stored forms with more iterations than this are refused as damaged, so that
// a tampered row cannot stall a check; hashing refuses them too.
inline constexpr unsigned kMaxPasswordHashIterations = 10'000'000;

// A new stored form for `password` with a fresh salt and `iterations`
// (1..kMaxPasswordHashIterations). Raises std::runtime_error for another count
// or when the system supplies no random salt or the crypto library fails.
std::string HashPassword(std::string_view password, unsigned iterations);

// The stored form for `password` with the given 16-byte salt. Raises
// std::runtime_error for another salt size or an iteration count out of range.
std::string HashPasswordWithSalt(std::string_view password, const std::vector<std::uint8_t>& salt,
                                 unsigned iterations);

// True when `stored` has the stored form above (whatever password it holds).
bool IsPasswordHash(std::string_view stored);

// True when `password` is the one `stored` was made from, compared in
// constant time. False for a `stored` that is not a well-formed stored form,
// and when the crypto library fails.
bool VerifyPassword(std::string_view password, std::string_view stored);

// VerifyPassword for a gate that is passed again and again in one process (a
// data file opened once per return of a batch): a pair found right is
// remembered for the life of the process, as the stored form and a salted
// one-round digest of the password (never the clear text), and is not worked
// out again. A wrong password is worked out in full every time.
bool VerifyPasswordRemembered(std::string_view password, std::string_view stored);

}  // namespace rudoru21::platform
