#pragma once
#include <string>
#include <string_view>

namespace rudoru21::store {

// The stored form of a data file password: PBKDF2-HMAC-SHA256 with a random
// 16-byte salt, as "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
std::string HashPassword(std::string_view password);

// True when `password` matches a text made by HashPassword (compared in
// constant time); false for a malformed text.
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace rudoru21::store
