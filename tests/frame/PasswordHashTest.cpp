#include <gtest/gtest.h>

#include <string>

#include "frame/PasswordHash.h"

namespace rudoru21 {
namespace {

TEST(PasswordHash, VerifiesOnlyTheOriginalPassword) {
  const std::string stored = passwordhash::Hash("s3cret O'Brien");
  EXPECT_TRUE(passwordhash::IsHash(stored));
  EXPECT_EQ(stored.find("s3cret"), std::string::npos);
  EXPECT_TRUE(passwordhash::Verify("s3cret O'Brien", stored));
  EXPECT_FALSE(passwordhash::Verify("s3cret O'Brie", stored));
}

TEST(PasswordHash, SaltsEveryHash) {
  // Same password, different stored forms: the salt is fresh each time.
  EXPECT_NE(passwordhash::Hash("pw"), passwordhash::Hash("pw"));
}

TEST(PasswordHash, RefusesTextThatIsNotAStoredHash) {
  const std::string valid = "pbkdf2-sha256$1$" + std::string(32, 'a') + "$" + std::string(64, 'b');
  EXPECT_TRUE(passwordhash::IsHash(valid));
  for (const std::string bad : {
           std::string(""),
           std::string("password"),
           "pbkdf2-sha256$0$" + std::string(32, 'a') + "$" + std::string(64, 'b'),
           "pbkdf2-sha256$99999999999$" + std::string(32, 'a') + "$" + std::string(64, 'b'),
           "pbkdf2-sha256$1$" + std::string(31, 'a') + "$" + std::string(64, 'b'),
           "pbkdf2-sha256$1$" + std::string(32, 'g') + "$" + std::string(64, 'b'),
           "pbkdf2-sha256$1$" + std::string(32, 'a') + "$" + std::string(64, 'b') + "$x",
           "md5$1$" + std::string(32, 'a') + "$" + std::string(64, 'b'),
       }) {
    EXPECT_FALSE(passwordhash::IsHash(bad)) << bad;
    EXPECT_FALSE(passwordhash::Verify("password", bad)) << bad;
  }
}

}  // namespace
}  // namespace rudoru21
