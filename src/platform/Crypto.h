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

// RC2 (RFC 2268) with a key of 1..128 bytes and 1..1024 effective key bits;
// other sizes raise std::invalid_argument. Blocks are 8 bytes.
class Rc2 {
 public:
  Rc2(const Bytes& key, int effectiveBits);
  void EncryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const;
  void DecryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const;

 private:
  std::array<std::uint16_t, 64> k_{};
};

// The base crypto provider's session cipher for a pass phrase, as the
// platform applies it: RC2 with the 40-bit key derived from MD5(pass phrase)
// (first 5 bytes, then 11 zero bytes of salt: a 16-byte key with 40 effective
// bits), 8-bit CFB feedback whose IV is the first 8 bytes of the pass phrase
// (zero-filled when it is shorter), and PKCS#5 padding to whole 8-byte blocks.
Bytes BaseProviderEncrypt(std::string_view passPhrase, const Bytes& plain);
// nullopt when the cipher text is not a whole padded message (empty, not a
// multiple of 8 bytes, or bad padding after deciphering).
std::optional<Bytes> BaseProviderDecrypt(std::string_view passPhrase, const Bytes& cipher);

// The platform's Base64 writer: lines of 64 characters, each ended by CR LF
// (so the text always ends in CR LF); "" for no data.
std::string Base64Encode(const Bytes& data);
// Accepts such text (CR, LF, tabs and spaces ignored; "=" padding required);
// nullopt when it is not Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

// n random bytes from the system; empty when the system cannot supply them.
Bytes RandomBytes(std::size_t n);

}  // namespace rudoru21::platform
