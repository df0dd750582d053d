#include "platform/PasswordHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rudoru21::platform {
namespace {

// Stored forms made by an independent PBKDF2-HMAC-SHA-256 implementation:
// 1000 iterations, salt 00 01 .. 0f, password "山田 O'Brien"; and a data file
// password as the store writes it, 20000 iterations, salt f0 f1 .. ff,
// password "629".
const std::string kReference =
    "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
    "66cfb18a43b494e1b76c3d71adb3dcbe25dc12e3536fc619ac09816f13a158a1";
const std::string kDataFileReference =
    "pbkdf2-sha256$20000$f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff$"
    "5db66badd576178c841b2874793a01177d092188ecc5657e53ca8f122cd1b517";

std::vector<std::uint8_t> CountingSalt(std::uint8_t first) {
  std::vector<std::uint8_t> salt;
  for (std::uint8_t i = 0; i < 16; ++i) salt.push_back(static_cast<std::uint8_t>(first + i));
  return salt;
}

TEST(PasswordHash, MatchesAStandardImplementation) {
  EXPECT_EQ(HashPasswordWithSalt("山田 O'Brien", CountingSalt(0x00), 1000), kReference);
  EXPECT_EQ(HashPasswordWithSalt("629", CountingSalt(0xf0), 20000), kDataFileReference);
}

TEST(PasswordHash, VerifiesOnlyTheOriginalPassword) {
  EXPECT_TRUE(IsPasswordHash(kReference));
  EXPECT_TRUE(VerifyPassword("山田 O'Brien", kReference));
  EXPECT_FALSE(VerifyPassword("山田 O'Brie", kReference));
  EXPECT_FALSE(VerifyPassword("", kReference));
  EXPECT_TRUE(VerifyPassword("629", kDataFileReference));
  EXPECT_FALSE(VerifyPassword("628", kDataFileReference));
}

// A pair found right once is not worked out again, but a wrong password
// never passes, before or after the right one did, for this or another
// stored form.
TEST(PasswordHash, RememberedVerificationRefusesWhatTheFullOneRefuses) {
  const struct {
    const char* password;
    std::string stored;
    bool right;
  } cases[] = {
      {"628", kDataFileReference, false}, {"629", kDataFileReference, true}, {"629", kDataFileReference, true},
      {"628", kDataFileReference, false}, {"", kDataFileReference, false},   {"629", kReference, false},
      {"629", "pbkdf2-sha256$1$00$00", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VerifyPasswordRemembered(c.password, c.stored), c.right) << c.password << " " << c.stored;
  }
}

TEST(PasswordHash, NewHashesCarryTheirCountAFreshSaltAndNoClearText) {
  const std::string first = HashPassword("s3cret", 3);
  const std::string second = HashPassword("s3cret", 3);
  EXPECT_EQ(first.rfind("pbkdf2-sha256$3$", 0), 0u) << first;
  EXPECT_EQ(first.find("s3cret"), std::string::npos);
  EXPECT_NE(first.substr(0, 48), second.substr(0, 48)) << "every hash draws its own salt";
  for (const std::string& stored : {first, second}) {
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword("s3cret", stored));
    EXPECT_FALSE(VerifyPassword("s3creT", stored));
  }
}

TEST(PasswordHash, RefusesCountsAndSaltsOutOfRange) {
  EXPECT_THROW(HashPassword("x", 0), std::runtime_error);
  EXPECT_THROW(HashPassword("x", kMaxPasswordHashIterations + 1), std::runtime_error);
  EXPECT_THROW(HashPasswordWithSalt("x", std::vector<std::uint8_t>(15), 1), std::runtime_error);
}

TEST(PasswordHash, RefusesTextThatIsNotAStoredHash) {
  const std::string salt(32, 'a'), key(64, 'b');
  for (const std::string& bad : {
           std::string(""),
           std::string("password"),
           "pbkdf2-sha256$0$" + salt + "$" + key,
           "pbkdf2-sha256$01$" + salt + "$" + key,
           "pbkdf2-sha256$-1$" + salt + "$" + key,
           "pbkdf2-sha256$99999999999$" + salt + "$" + key,
           "pbkdf2-sha256$10000001$" + salt + "$" + key,
           "pbkdf2-sha256$1$" + salt.substr(1) + "$" + key,
           "pbkdf2-sha256$1$$" + key,
           "pbkdf2-sha256$1$" + salt + "$" + key.substr(2),
           "pbkdf2-sha256$1$" + std::string(32, 'g') + "$" + key,
           "pbkdf2-sha256$1$" + std::string(32, 'A') + "$" + key,
           "pbkdf2-sha256$1$" + salt + "$" + key + "$x",
           "md5$1$" + salt + "$" + key,
       }) {
    EXPECT_FALSE(IsPasswordHash(bad)) << bad;
    EXPECT_FALSE(VerifyPassword("password", bad)) << bad;
  }
}

}  // namespace
}  // namespace rudoru21::platform
