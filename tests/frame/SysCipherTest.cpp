/*
 * Checks the enciphering of stored personal numbers, plus the byte-array and GUID helpers of the
 * system object. The fixture loads reference vectors and writes the first vector's pass phrase
 * into the current tax year's settings key, which both EncRoderCode and DecRoderCode read. The
 * free functions and the CSYS members are used interchangeably. On failure each function returns
 * false and leaves its output equal to its input.
 */
#include "frame/mSysCipher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "platform/Registry.h"
#include "support/CipherVectors.h"
#include "support/TestRegistry.h"

namespace rudoru21 {
namespace {

using test::CipherVector;
using test::ReadCipherVectors;

class SysCipherTest : public ::testing::Test {
 protected:
  SysCipherTest() : vectors_(ReadCipherVectors()) {
    if (!vectors_.empty()) SetPassPhrase(vectors_[0].passPhrase);
  }
  static void SetPassPhrase(const std::string& passPhrase) {
    ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, passPhrase));
  }

  test::TestRegistry registry_;
  std::vector<CipherVector> vectors_;
};

TEST_F(SysCipherTest, ReproducesTheReferenceTextsBothWays) {
  // At least four reference vectors are required. Each carries its own pass phrase, which is
  // written before that vector is checked.
  ASSERT_GE(vectors_.size(), 4u);
  CSYS sys;
  for (const auto& v : vectors_) {
    SetPassPhrase(v.passPhrase);
    std::string stored, plain;
    ASSERT_TRUE(sys.EncRoderCode(v.plain, stored)) << v.plain;
    EXPECT_EQ(stored, v.stored);
    EXPECT_EQ(stored.back(), '\r');
    ASSERT_TRUE(sys.DecRoderCode(v.stored, plain));
    EXPECT_EQ(plain, v.plain);
  }
}

TEST_F(SysCipherTest, EncipheringIsDeterministicAndRoundTrips) {
  std::string a, b, back;
  ASSERT_TRUE(EncRoderCode("628503719400", a));
  ASSERT_TRUE(EncRoderCode("628503719400", b));
  EXPECT_EQ(a, b);
  EXPECT_THAT(a, ::testing::Not(::testing::HasSubstr("628503719400")));
  ASSERT_TRUE(DecRoderCode(a, back));
  EXPECT_EQ(back, "628503719400");
}

// Padding always adds 1 to 8 bytes. So 95 bytes become 96 cipher bytes, which still decode, while
// 96 bytes become 104, which encipher but exceed what DecRoderCode accepts.
TEST_F(SysCipherTest, LongestTextThatStillDecodesIs96CipherBytes) {
  const std::string longest(95, '1');  // 95 bytes pad to 96
  std::string stored, back;
  ASSERT_TRUE(EncRoderCode(longest, stored));
  EXPECT_NE(stored.find("\r\n"), std::string::npos) << "Base64 of 96 bytes spans two lines";
  ASSERT_TRUE(DecRoderCode(stored, back));
  EXPECT_EQ(back, longest);

  const std::string tooLong(96, '1');  // 104 cipher bytes
  ASSERT_TRUE(EncRoderCode(tooLong, stored));
  EXPECT_FALSE(DecRoderCode(stored, back));
  EXPECT_EQ(back, stored);
}

// The rejected inputs include empty text, a plain number, cut-short or damaged Base64, non-ASCII
// text, and Base64 that is not a whole number of blocks.
TEST_F(SysCipherTest, TextsThatAreNotStoredNumbersFailAndComeBackUnchanged) {
  std::string out;
  const std::vector<std::string> bad = {
      "",                        // nothing to decipher
      "123456789018",            // a plain number is not a whole cipher text
      "jxd+DjSUE5GHq9WAkGU7N",   // cut short
      "jxd+DjSUE5GHq9WAkGU7Nw=!\r",
      "山田太郎",
      "jxd+DjSUE5GH",           // 9 bytes: not whole blocks
  };
  for (const auto& text : bad) {
    EXPECT_FALSE(DecRoderCode(text, out)) << text;
    EXPECT_EQ(out, text);
  }
}

// An empty pass phrase disables both directions, so each output echoes its input.
TEST_F(SysCipherTest, WithoutAPassPhraseNothingIsEnciphered) {
  SetPassPhrase("");
  std::string out;
  EXPECT_FALSE(EncRoderCode("123456789018", out));
  EXPECT_EQ(out, "123456789018");
  EXPECT_FALSE(DecRoderCode(vectors_[0].stored, out));
  EXPECT_EQ(out, vectors_[0].stored);
}

TEST(SysCipherNoRegistry, FailsCleanlyWithoutARegistryFile) {
  test::TestRegistry registry;
  std::string out;
  EXPECT_FALSE(EncRoderCode("123456789018", out));
  EXPECT_EQ(out, "123456789018");
}

// ASCII digits map to their byte codes, so 1 becomes 49. Other text converts through the ANSI code
// page, and empty maps to empty.
TEST(ByteArrays, AreTheAnsiCodePageBytes) {
  CSYS sys;
  EXPECT_EQ(sys.StringToByteArray("123"), (ByteArray{49, 50, 51}));
  EXPECT_EQ(sys.ByteArrayToString({49, 50, 51}), "123");
  EXPECT_EQ(StringToByteArray("山田ｱ"), (ByteArray{0x8e, 0x52, 0x93, 0x63, 0xb1}));
  EXPECT_EQ(ByteArrayToString({0x8e, 0x52, 0x93, 0x63, 0xb1}), "山田ｱ");
  EXPECT_TRUE(StringToByteArray("").empty());
  EXPECT_EQ(ByteArrayToString({}), "");
}

// Twenty calls must give twenty distinct values, each with the version digit 4 at index 12 and one
// of 8, 9, A or B at index 16.
TEST(MakeGUID, Gives32UpperCaseHexDigitsOfARandomGuid) {
  CSYS sys;
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string g = sys.MakeGUID();
    ASSERT_EQ(g.size(), 32u);
    EXPECT_EQ(g.find_first_not_of("0123456789ABCDEF"), std::string::npos) << g;
    EXPECT_EQ(g[12], '4') << "version 4";
    EXPECT_NE(std::string("89AB").find(g[16]), std::string::npos) << "RFC 4122 variant";
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace rudoru21
