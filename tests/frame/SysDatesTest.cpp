/*
 * Tests the check-digit validators for 12-digit personal numbers and 13-digit corporate numbers,
 * the calendar flags read from the settings record, and DateValid. Each validator returns 0 for a
 * valid or empty number, 1 for a wrong length and 2 for a wrong check digit. A non-digit character
 * instead makes it throw a type-mismatch RuntimeError. CSYS exposes the same functions.
 */
#include "frame/mSysDates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"

namespace rudoru21 {
namespace {

// Valid numbers computed by the published rules, including the cases whose
// weighted sum leaves remainder 0 or 1 (check digit 0) and, for corporate
// numbers, a sum divisible by 9 (check digit 9). 7000012050002 is the
// corporate number of the National Tax Agency.
const std::vector<std::string> kValidPersonalNumbers = {
    "123456789018", "987654321093", "314159265352", "192837465016",
    "110000000000",  // remainder 0
    "271828182840",  // remainder 1
    "628503719400",  // remainder 0
    "777777777771",  // remainder 10
    "000000000000",
};
const std::vector<std::string> kValidCorporateNumbers = {
    "7000012050002", "7123456789012", "3987654321098", "1135792468024",
    "9000000000000",  // sum divisible by 9
    "9400000000001",  // sum divisible by 9
    "9111111111111",
};

// Replaces the digit at position with the next one, wrapping 9 to 0, so the result always differs.
// For example, position 11 of 123456789018 turns the final 8 into 9.
std::string WithCheckDigitChanged(std::string number, std::size_t position) {
  number[position] = number[position] == '9' ? '0' : static_cast<char>(number[position] + 1);
  return number;
}

// The personal check digit is the last character and the corporate one the first, which is why
// positions 11 and 0 are altered.
TEST(CheckDigits, AcceptValidNumbersAndRejectAnyOtherCheckDigit) {
  for (const auto& n : kValidPersonalNumbers) {
    EXPECT_EQ(RoderCheckDigit(n), 0) << n;
    EXPECT_EQ(RoderCheckDigit(WithCheckDigitChanged(n, 11)), 2) << n;
  }
  for (const auto& n : kValidCorporateNumbers) {
    EXPECT_EQ(HojinCheckDigit(n), 0) << n;
    EXPECT_EQ(HojinCheckDigit(WithCheckDigitChanged(n, 0)), 2) << n;
  }
}

TEST(CheckDigits, EmptyTextIsValidAndOtherLengthsAreReported) {
  EXPECT_EQ(RoderCheckDigit(""), 0);
  EXPECT_EQ(HojinCheckDigit(""), 0);
  for (const char* n : {"12345678901", "1234567890181", "1", "abc", "１２３"}) EXPECT_EQ(RoderCheckDigit(n), 1) << n;
  for (const char* n : {"123456789018", "70000120500021", "7", "abc"}) EXPECT_EQ(HojinCheckDigit(n), 1) << n;
}

// The error description must not contain the digits, so a rejected number is kept out of the error
// message.
TEST(CheckDigits, ANonDigitCharacterRaisesTypeMismatchWithoutTheNumber) {
  const std::vector<std::string> personal = {"12345678901A", "1234 5678901", "-12345678901", "12345678901あ",
                                             "１２３４５６７８９０１８"};
  for (const auto& n : personal) {
    try {
      RoderCheckDigit(n);
      ADD_FAILURE() << "no error for " << n;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), err::kTypeMismatch);
      EXPECT_THAT(e.Description(), ::testing::Not(::testing::HasSubstr("12345678901")));
    }
  }
  for (const std::string n : {"X000012050002", "700001205000X", "7000012 50002"}) {
    try {
      HojinCheckDigit(n);
      ADD_FAILURE() << "no error for " << n;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), err::kTypeMismatch);
    }
  }
}

TEST(CheckDigits, ReachTheCallerThroughTheSystemObject) {
  CSYS sys;
  EXPECT_EQ(sys.RoderCheckDigit("123456789018"), 0);
  EXPECT_EQ(sys.HojinCheckDigit("7000012050003"), 2);
  EXPECT_THROW(sys.RoderCheckDigit("12345678901X"), RuntimeError);
}

// Setting KoyomiKubun to 1 selects SeirekiDate and 2 selects neither; the starting value gives
// WarekiDate.
TEST(Calendar, FollowsTheSettingsRecord) {
  CSYS sys;
  EXPECT_TRUE(WarekiDate());
  EXPECT_FALSE(SeirekiDate());
  SysBlock().Log.KoyomiKubun = 1;
  EXPECT_FALSE(sys.WarekiDate());
  EXPECT_TRUE(sys.SeirekiDate());
  SysBlock().Log.KoyomiKubun = 2;
  EXPECT_FALSE(WarekiDate());
  EXPECT_FALSE(SeirekiDate());
}

// DateValid returns true for empty, null, zero, text and far-past dates, with or without the
// fourth argument.
TEST(DateValid, AcceptsEveryValue) {
  CSYS sys;
  for (const Variant& v : {Variant(), Variant::Null(), Variant(0.0), Variant("nonsense"), Variant(Date(-1e9))}) {
    EXPECT_TRUE(DateValid(v, "生年月日", "Birthday"));
    EXPECT_TRUE(sys.DateValid(v, "", "", Variant(3)));
  }
}

}  // namespace
}  // namespace rudoru21
