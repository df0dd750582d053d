#include "platform/Crypto.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace rudoru21::platform {

// ---------------------------------------------------------------- MD5

std::array<std::uint8_t, 16> Md5(const Bytes& data) {
  std::array<std::uint8_t, 16> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size()) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

// ---------------------------------------------------------------- RC2

namespace {

// The permutation of RFC 2268, derived from the digits of pi.
constexpr std::uint8_t kPiTable[256] = {
    0xd9, 0x78, 0xf9, 0xc4, 0x19, 0xdd, 0xb5, 0xed, 0x28, 0xe9, 0xfd, 0x79, 0x4a, 0xa0, 0xd8, 0x9d,
    0xc6, 0x7e, 0x37, 0x83, 0x2b, 0x76, 0x53, 0x8e, 0x62, 0x4c, 0x64, 0x88, 0x44, 0x8b, 0xfb, 0xa2,
    0x17, 0x9a, 0x59, 0xf5, 0x87, 0xb3, 0x4f, 0x13, 0x61, 0x45, 0x6d, 0x8d, 0x09, 0x81, 0x7d, 0x32,
    0xbd, 0x8f, 0x40, 0xeb, 0x86, 0xb7, 0x7b, 0x0b, 0xf0, 0x95, 0x21, 0x22, 0x5c, 0x6b, 0x4e, 0x82,
    0x54, 0xd6, 0x65, 0x93, 0xce, 0x60, 0xb2, 0x1c, 0x73, 0x56, 0xc0, 0x14, 0xa7, 0x8c, 0xf1, 0xdc,
    0x12, 0x75, 0xca, 0x1f, 0x3b, 0xbe, 0xe4, 0xd1, 0x42, 0x3d, 0xd4, 0x30, 0xa3, 0x3c, 0xb6, 0x26,
    0x6f, 0xbf, 0x0e, 0xda, 0x46, 0x69, 0x07, 0x57, 0x27, 0xf2, 0x1d, 0x9b, 0xbc, 0x94, 0x43, 0x03,
    0xf8, 0x11, 0xc7, 0xf6, 0x90, 0xef, 0x3e, 0xe7, 0x06, 0xc3, 0xd5, 0x2f, 0xc8, 0x66, 0x1e, 0xd7,
    0x08, 0xe8, 0xea, 0xde, 0x80, 0x52, 0xee, 0xf7, 0x84, 0xaa, 0x72, 0xac, 0x35, 0x4d, 0x6a, 0x2a,
    0x96, 0x1a, 0xd2, 0x71, 0x5a, 0x15, 0x49, 0x74, 0x4b, 0x9f, 0xd0, 0x5e, 0x04, 0x18, 0xa4, 0xec,
    0xc2, 0xe0, 0x41, 0x6e, 0x0f, 0x51, 0xcb, 0xcc, 0x24, 0x91, 0xaf, 0x50, 0xa1, 0xf4, 0x70, 0x39,
    0x99, 0x7c, 0x3a, 0x85, 0x23, 0xb8, 0xb4, 0x7a, 0xfc, 0x02, 0x36, 0x5b, 0x25, 0x55, 0x97, 0x31,
    0x2d, 0x5d, 0xfa, 0x98, 0xe3, 0x8a, 0x92, 0xae, 0x05, 0xdf, 0x29, 0x10, 0x67, 0x6c, 0xba, 0xc9,
    0xd3, 0x00, 0xe6, 0xcf, 0xe1, 0x9e, 0xa8, 0x2c, 0x63, 0x16, 0x01, 0x3f, 0x58, 0xe2, 0x89, 0xa9,
    0x0d, 0x38, 0x34, 0x1b, 0xab, 0x33, 0xff, 0xb0, 0xbb, 0x48, 0x0c, 0x5f, 0xb9, 0xb1, 0xcd, 0x2e,
    0xc5, 0xf3, 0xdb, 0x47, 0xe5, 0xa5, 0x9c, 0x77, 0x0a, 0xa6, 0x20, 0x68, 0xfe, 0x7f, 0xc1, 0xad,
};

// Rotation counts of the four words in a mixing round.
constexpr int kShift[4] = {1, 2, 3, 5};

std::uint16_t RotateLeft(std::uint16_t x, int s) { return static_cast<std::uint16_t>((x << s) | (x >> (16 - s))); }
std::uint16_t RotateRight(std::uint16_t x, int s) { return static_cast<std::uint16_t>((x >> s) | (x << (16 - s))); }

using Words = std::array<std::uint16_t, 4>;

Words LoadWords(const std::uint8_t in[8]) {
  Words r;
  for (int i = 0; i < 4; ++i) r[i] = static_cast<std::uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
  return r;
}

void StoreWords(const Words& r, std::uint8_t out[8]) {
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = static_cast<std::uint8_t>(r[i] & 0xff);
    out[2 * i + 1] = static_cast<std::uint8_t>(r[i] >> 8);
  }
}

// The word three places before i (i - 1, i - 2, i - 3 taken modulo 4).
inline std::uint16_t Prev(const Words& r, int i, int back) { return r[(i + 4 - back) & 3]; }

void Mix(Words& r, const std::array<std::uint16_t, 64>& k, int& j) {
  for (int i = 0; i < 4; ++i) {
    const std::uint16_t a = Prev(r, i, 1), b = Prev(r, i, 2), c = Prev(r, i, 3);
    r[i] = static_cast<std::uint16_t>(r[i] + k[j++] + (a & b) + (~a & c));
    r[i] = RotateLeft(r[i], kShift[i]);
  }
}

void Mash(Words& r, const std::array<std::uint16_t, 64>& k) {
  for (int i = 0; i < 4; ++i) r[i] = static_cast<std::uint16_t>(r[i] + k[Prev(r, i, 1) & 63]);
}

void ReverseMix(Words& r, const std::array<std::uint16_t, 64>& k, int& j) {
  for (int i = 3; i >= 0; --i) {
    r[i] = RotateRight(r[i], kShift[i]);
    const std::uint16_t a = Prev(r, i, 1), b = Prev(r, i, 2), c = Prev(r, i, 3);
    r[i] = static_cast<std::uint16_t>(r[i] - k[j--] - (a & b) - (~a & c));
  }
}

void ReverseMash(Words& r, const std::array<std::uint16_t, 64>& k) {
  for (int i = 3; i >= 0; --i) r[i] = static_cast<std::uint16_t>(r[i] - k[Prev(r, i, 1) & 63]);
}

}  // namespace

Rc2::Rc2(const Bytes& key, int effectiveBits) {
  const std::size_t t = key.size();
  if (t < 1 || t > 128) throw std::invalid_argument("RC2 key must be 1 to 128 bytes");
  if (effectiveBits < 1 || effectiveBits > 1024) throw std::invalid_argument("RC2 effective key bits must be 1 to 1024");

  // Key expansion: fill 128 bytes from the key, then reduce to the effective bits.
  std::array<std::uint8_t, 128> l{};
  std::copy(key.begin(), key.end(), l.begin());
  for (std::size_t i = t; i < 128; ++i) l[i] = kPiTable[(l[i - 1] + l[i - t]) & 0xff];
  const int t8 = (effectiveBits + 7) / 8;
  const std::uint8_t tm = static_cast<std::uint8_t>(0xff >> (8 * t8 - effectiveBits));
  l[128 - t8] = kPiTable[l[128 - t8] & tm];
  for (int i = 127 - t8; i >= 0; --i) l[i] = kPiTable[l[i + 1] ^ l[i + t8]];
  for (int i = 0; i < 64; ++i) k_[i] = static_cast<std::uint16_t>(l[2 * i] | (l[2 * i + 1] << 8));
}

void Rc2::EncryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const {
  Words r = LoadWords(in);
  int j = 0;
  for (int round = 0; round < 5; ++round) Mix(r, k_, j);
  Mash(r, k_);
  for (int round = 0; round < 6; ++round) Mix(r, k_, j);
  Mash(r, k_);
  for (int round = 0; round < 5; ++round) Mix(r, k_, j);
  StoreWords(r, out);
}

void Rc2::DecryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const {
  Words r = LoadWords(in);
  int j = 63;
  for (int round = 0; round < 5; ++round) ReverseMix(r, k_, j);
  ReverseMash(r, k_);
  for (int round = 0; round < 6; ++round) ReverseMix(r, k_, j);
  ReverseMash(r, k_);
  for (int round = 0; round < 5; ++round) ReverseMix(r, k_, j);
  StoreWords(r, out);
}

// ---------------------------------------------------------------- base provider cipher

namespace {

constexpr std::size_t kBlock = 8;

Bytes PassPhraseBytes(std::string_view passPhrase) { return Bytes(passPhrase.begin(), passPhrase.end()); }

// The provider's 40-bit RC2 session key: 5 bytes of the hash and 11 zero bytes
// of salt, expanded as a 16-byte key with 40 effective bits.
Rc2 BaseProviderKey(std::string_view passPhrase) {
  const auto digest = Md5(PassPhraseBytes(passPhrase));
  Bytes key(16, 0);
  std::copy(digest.begin(), digest.begin() + 5, key.begin());
  return Rc2(key, 40);
}

std::array<std::uint8_t, kBlock> BaseProviderIv(std::string_view passPhrase) {
  std::array<std::uint8_t, kBlock> iv{};
  for (std::size_t i = 0; i < kBlock && i < passPhrase.size(); ++i) iv[i] = static_cast<std::uint8_t>(passPhrase[i]);
  return iv;
}

// 8-bit CFB: each byte is XORed with the first byte of the enciphered shift
// register, and the cipher byte is shifted into the register.
class Cfb8 {
 public:
  Cfb8(const Rc2& cipher, const std::array<std::uint8_t, kBlock>& iv) : cipher_(cipher), register_(iv) {}

  std::uint8_t Encrypt(std::uint8_t plain) {
    const std::uint8_t c = static_cast<std::uint8_t>(plain ^ KeyByte());
    Shift(c);
    return c;
  }
  std::uint8_t Decrypt(std::uint8_t c) {
    const std::uint8_t plain = static_cast<std::uint8_t>(c ^ KeyByte());
    Shift(c);
    return plain;
  }

 private:
  std::uint8_t KeyByte() const {
    std::uint8_t out[kBlock];
    cipher_.EncryptBlock(register_.data(), out);
    return out[0];
  }
  void Shift(std::uint8_t c) {
    std::copy(register_.begin() + 1, register_.end(), register_.begin());
    register_[kBlock - 1] = c;
  }

  const Rc2& cipher_;
  std::array<std::uint8_t, kBlock> register_;
};

}  // namespace

Bytes BaseProviderEncrypt(std::string_view passPhrase, const Bytes& plain) {
  Bytes padded = plain;
  const std::size_t pad = kBlock - plain.size() % kBlock;
  padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));

  const Rc2 key = BaseProviderKey(passPhrase);
  Cfb8 cfb(key, BaseProviderIv(passPhrase));
  for (auto& b : padded) b = cfb.Encrypt(b);
  return padded;
}

std::optional<Bytes> BaseProviderDecrypt(std::string_view passPhrase, const Bytes& cipher) {
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  const Rc2 key = BaseProviderKey(passPhrase);
  Cfb8 cfb(key, BaseProviderIv(passPhrase));
  Bytes plain(cipher.size());
  for (std::size_t i = 0; i < cipher.size(); ++i) plain[i] = cfb.Decrypt(cipher[i]);

  const std::size_t pad = plain.back();
  if (pad < 1 || pad > kBlock) return std::nullopt;
  for (std::size_t i = plain.size() - pad; i < plain.size(); ++i) {
    if (plain[i] != pad) return std::nullopt;
  }
  plain.resize(plain.size() - pad);
  return plain;
}

// ---------------------------------------------------------------- Base64

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineLength = 64;

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsBase64Space(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

std::string Base64Plain(const Bytes& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, data.size() - i);
    std::uint32_t v = static_cast<std::uint32_t>(data[i]) << 16;
    if (n > 1) v |= static_cast<std::uint32_t>(data[i + 1]) << 8;
    if (n > 2) v |= data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    out += n > 2 ? kAlphabet[v & 63] : '=';
  }
  return out;
}

}  // namespace

std::string Base64Encode(const Bytes& data) {
  const std::string plain = Base64Plain(data);
  std::string out;
  out.reserve(plain.size() + (plain.size() / kLineLength + 1) * 2);
  for (std::size_t i = 0; i < plain.size(); i += kLineLength) {
    out.append(plain, i, kLineLength);
    out += "\r\n";
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string chars;
  chars.reserve(text.size());
  for (char c : text) {
    if (!IsBase64Space(c)) chars += c;
  }
  if (chars.size() % 4 != 0) return std::nullopt;

  Bytes out;
  out.reserve(chars.size() / 4 * 3);
  for (std::size_t i = 0; i < chars.size(); i += 4) {
    const bool last = i + 4 == chars.size();
    int padding = 0;
    std::uint32_t v = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = chars[i + j];
      if (c == '=') {
        // Padding only at the end of the last group, and at most two.
        if (!last || j < 2) return std::nullopt;
        ++padding;
        v <<= 6;
        continue;
      }
      const int s = SextetOf(c);
      if (s < 0 || padding > 0) return std::nullopt;
      v = (v << 6) | static_cast<std::uint32_t>(s);
    }
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (padding < 2) out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
    if (padding < 1) out.push_back(static_cast<std::uint8_t>(v & 0xff));
  }
  return out;
}

// ---------------------------------------------------------------- random bytes

Bytes RandomBytes(std::size_t n) {
  Bytes out(n);
  std::size_t filled = 0;
  while (filled < n) {
    const ssize_t got = getrandom(out.data() + filled, n - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    filled += static_cast<std::size_t>(got);
  }
  return out;
}

}  // namespace rudoru21::platform
