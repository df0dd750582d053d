#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoru21::platform {

using Bytes = std::vector<std::uint8_t>;

// MD5 digest (16 bytes).
std::array<std::uint8_t, 16> Md5(const Bytes& data);

// RC2 (RFC 2268) with a key of 1..128 bytes and the given effective key bits.
class Rc2 {
 public:
  Rc2(const Bytes& key, int effectiveBits);
  void EncryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const;
  void DecryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const;

 private:
  std::array<std::uint16_t, 64> k_{};
};

// The base crypto provider's session cipher for a pass phrase: RC2 with the
// 40-bit key derived from MD5(pass phrase) (first 5 bytes, then 11 zero bytes
// of salt, 16-byte key, 40 effective bits), 8-bit CFB feedback with a zero IV
// and PKCS#5 padding, as the platform applies them.
Bytes BaseProviderEncrypt(std::string_view passPhrase, const Bytes& plain);
// nullopt when the cipher text is not a whole padded message.
std::optional<Bytes> BaseProviderDecrypt(std::string_view passPhrase, const Bytes& cipher);

// The platform's Base64 writer: lines of 64 characters, each ended by CR LF.
std::string Base64Encode(const Bytes& data);
// Accepts such text (CR, LF and spaces ignored); nullopt when it is not Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

// n random bytes from the system.
Bytes RandomBytes(std::size_t n);

}  // namespace rudoru21::platform
