#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/PasswordHash.h"

namespace rudoru21 {
namespace {

// A stored form made by an independent PBKDF2-HMAC-SHA-256 implementation
// (1000 iterations, salt 00 01 .. 0f) for the password "山田 O'Brien".
const std::string kReference =
    "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
    "66cfb18a43b494e1b76c3d71adb3dcbe25dc12e3536fc619ac09816f13a158a1";

TEST(PasswordHash, MatchesAStandardImplementation) {
  std::vector<std::uint8_t> salt;
  for (std::uint8_t b = 0; b < 16; ++b) salt.push_back(b);
  EXPECT_EQ(passwordhash::HashWithSalt("山田 O'Brien", salt, 1000), kReference);
}

TEST(PasswordHash, VerifiesOnlyTheOriginalPassword) {
  EXPECT_TRUE(passwordhash::IsHash(kReference));
  EXPECT_TRUE(passwordhash::Verify("山田 O'Brien", kReference));
  EXPECT_FALSE(passwordhash::Verify("山田 O'Brie", kReference));
  EXPECT_FALSE(passwordhash::Verify("", kReference));
}

TEST(PasswordHash, NewHashesAreSlowAndKeepNoClearText) {
  const std::string stored = passwordhash::Hash("s3cret");
  EXPECT_TRUE(passwordhash::IsHash(stored));
  EXPECT_EQ(stored.rfind("pbkdf2-sha256$600000$", 0), 0u) << stored;
  EXPECT_EQ(stored.find("s3cret"), std::string::npos);
}

TEST(PasswordHash, EverySaltIsFresh) {
  const std::vector<std::uint8_t> first = passwordhash::NewSalt();
  EXPECT_EQ(first.size(), 16u);
  EXPECT_NE(first, passwordhash::NewSalt());
}

TEST(PasswordHash, RefusesTextThatIsNotAStoredHash) {
  const std::string salt(32, 'a'), key(64, 'b');
  for (const std::string& bad : {
           std::string(""),
           std::string("password"),
           "pbkdf2-sha256$0$" + salt + "$" + key,
           "pbkdf2-sha256$01$" + salt + "$" + key,
           "pbkdf2-sha256$99999999999$" + salt + "$" + key,
           "pbkdf2-sha256$1$" + salt.substr(1) + "$" + key,
           "pbkdf2-sha256$1$" + std::string(32, 'g') + "$" + key,
           "pbkdf2-sha256$1$" + salt + "$" + key + "$x",
           "md5$1$" + salt + "$" + key,
       }) {
    EXPECT_FALSE(passwordhash::IsHash(bad)) << bad;
    EXPECT_FALSE(passwordhash::Verify("password", bad)) << bad;
  }
}

}  // namespace
}  // namespace rudoru21
