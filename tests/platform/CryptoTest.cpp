#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/CipherVectors.h"

namespace rudoru21::platform {
namespace {

Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string ToHex(const std::uint8_t* data, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

Bytes AsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// ---------------------------------------------------------------- MD5

TEST(Md5, MatchesRfc1321TestSuite) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [input, digest] : cases) {
    const auto d = Md5(AsBytes(input));
    EXPECT_EQ(ToHex(d.data(), d.size()), digest) << "input \"" << input << "\"";
  }
}

// ---------------------------------------------------------------- RC2

struct Rc2Case {
  int effectiveBits;
  std::string key, plain, cipher;
};

TEST(Rc2, MatchesRfc2268KnownAnswersBothWays) {
  const std::vector<Rc2Case> cases = {
      {63, "0000000000000000", "0000000000000000", "ebb773f993278eff"},
      {64, "ffffffffffffffff", "ffffffffffffffff", "278b27e42e2f0d49"},
      {64, "3000000000000000", "1000000000000001", "30649edf9be7d2c2"},
      {64, "88", "0000000000000000", "61a8a244adacccf0"},
      {64, "88bca90e90875a", "0000000000000000", "6ccf4308974c267f"},
      {64, "88bca90e90875a7f0f79c384627bafb2", "0000000000000000", "1a807d272bbe5db1"},
      {128, "88bca90e90875a7f0f79c384627bafb2", "0000000000000000", "2269552ab0f85ca6"},
      {129, "88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", "0000000000000000",
       "5b78d3a43dfff1f1"},
  };
  for (const auto& c : cases) {
    const Rc2 rc2(FromHex(c.key), c.effectiveBits);
    const Bytes plain = FromHex(c.plain);
    std::uint8_t out[8], back[8];
    rc2.EncryptBlock(plain.data(), out);
    EXPECT_EQ(ToHex(out, 8), c.cipher) << "key " << c.key << ", " << c.effectiveBits << " bits";
    rc2.DecryptBlock(out, back);
    EXPECT_EQ(ToHex(back, 8), c.plain) << "key " << c.key << ", " << c.effectiveBits << " bits";
  }
}

TEST(Rc2, RejectsKeySizesOutsideTheAlgorithm) {
  EXPECT_THROW(Rc2(Bytes{}, 40), std::invalid_argument);
  EXPECT_THROW(Rc2(Bytes(129, 1), 40), std::invalid_argument);
  EXPECT_THROW(Rc2(Bytes(16, 1), 0), std::invalid_argument);
  EXPECT_THROW(Rc2(Bytes(16, 1), 1025), std::invalid_argument);
  EXPECT_NO_THROW(Rc2(Bytes(128, 1), 1024));
}

// ---------------------------------------------------------------- Base64

TEST(Base64, EncodesRfc4648VectorsAsOneCrLfLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded + "\r\n");
    const auto decoded = Base64Decode(encoded + "\r\n");
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(AsText(*decoded), plain);
  }
  EXPECT_EQ(Base64Encode({}), "");
  EXPECT_EQ(Base64Decode(""), Bytes{});
}

TEST(Base64, BreaksLinesAfter64CharactersAndReadsThemBack) {
  Bytes data;
  for (int i = 0; i < 100; ++i) data.push_back(static_cast<std::uint8_t>(i * 7 + 3));
  const std::string text = Base64Encode(data);
  // 100 bytes are 136 characters: lines of 64, 64 and 8.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the text ends in CR LF";
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 64u);
  EXPECT_EQ(lines[1].size(), 64u);
  EXPECT_EQ(lines[2].size(), 8u);
  EXPECT_EQ(Base64Decode(text), data);

  // Exactly 48 bytes fill one line.
  const std::string full = Base64Encode(Bytes(48, 0xff));
  EXPECT_EQ(full.size(), 66u);
  EXPECT_EQ(full.substr(64), "\r\n");
}

TEST(Base64, RejectsTextThatIsNotBase64) {
  for (const char* text : {"Zm9", "Zm9v!", "Zm=v", "Z===", "=Zm9", "Zg==Zm9v", "Zm9v\x01", "日本語"}) {
    EXPECT_FALSE(Base64Decode(text)) << text;
  }
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy \t"), AsBytes("foobar"));
}

// ---------------------------------------------------------------- the base provider cipher

using test::CipherVector;
using test::ReadCipherVectors;

TEST(BaseProviderCipher, ReproducesTheReferenceTextsBothWays) {
  const auto vectors = ReadCipherVectors();
  ASSERT_GE(vectors.size(), 4u);
  for (const auto& v : vectors) {
    const Bytes cipher = BaseProviderEncrypt(v.passPhrase, AsBytes(v.plain));
    std::string stored = Base64Encode(cipher);
    stored.pop_back();  // the stored form drops the final LF
    EXPECT_EQ(stored, v.stored) << "plain " << v.plain;

    const auto decoded = Base64Decode(v.stored);
    ASSERT_TRUE(decoded) << v.stored;
    const auto plain = BaseProviderDecrypt(v.passPhrase, *decoded);
    ASSERT_TRUE(plain) << v.stored;
    EXPECT_EQ(AsText(*plain), v.plain);
  }
}

TEST(BaseProviderCipher, PadsToWholeBlocks) {
  for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 12u, 16u}) {
    const Bytes plain(n, '5');
    const Bytes cipher = BaseProviderEncrypt("Qv7rAz21X", plain);
    EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8) << n << " bytes";
    EXPECT_EQ(BaseProviderDecrypt("Qv7rAz21X", cipher), plain) << n << " bytes";
  }
}

TEST(BaseProviderCipher, RejectsCipherTextThatIsNotAWholePaddedMessage) {
  const Bytes cipher = BaseProviderEncrypt("Qv7rAz21X", AsBytes("7"));
  EXPECT_FALSE(BaseProviderDecrypt("Qv7rAz21X", {}));
  EXPECT_FALSE(BaseProviderDecrypt("Qv7rAz21X", Bytes(cipher.begin(), cipher.end() - 1)));
  Bytes tampered = cipher;
  tampered.back() ^= 0x01;  // the last padding byte becomes 6 while the others stay 7
  EXPECT_FALSE(BaseProviderDecrypt("Qv7rAz21X", tampered));
}

TEST(BaseProviderCipher, DependsOnThePassPhrase) {
  const Bytes plain = AsBytes("123456789018");
  EXPECT_NE(BaseProviderEncrypt("Qv7rAz21X", plain), BaseProviderEncrypt("Qv7rAz21Y", plain));
  EXPECT_EQ(BaseProviderEncrypt("Qv7rAz21X", plain), BaseProviderEncrypt("Qv7rAz21X", plain));
}

TEST(RandomBytes, GivesTheCountAskedFor) {
  EXPECT_EQ(RandomBytes(16).size(), 16u);
  EXPECT_TRUE(RandomBytes(0).empty());
  EXPECT_NE(RandomBytes(16), RandomBytes(16));
}

}  // namespace
}  // namespace rudoru21::platform
