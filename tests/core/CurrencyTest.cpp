#include "core/Currency.h"

#include <gtest/gtest.h>

#include "core/RuntimeError.h"

namespace rudoru21 {
namespace {

Currency C(const char* text) { return Currency::Parse(text); }

TEST(Currency, WholeYenRoundings) {
  struct Case {
    const char* value;
    const char* fix;
    const char* intDown;
    const char* round;
  };
  const Case cases[] = {
      {"2.5", "2", "2", "2"},     {"3.5", "3", "3", "4"},       {"-2.5", "-2", "-3", "-2"},
      {"-3.5", "-3", "-4", "-4"}, {"-0.0001", "0", "-1", "0"},  {"1234.4999", "1234", "1234", "1234"},
      {"-7.9", "-7", "-8", "-8"}, {"0.5", "0", "0", "0"},       {"1.5", "1", "1", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Fix(C(c.value)), C(c.fix));
    EXPECT_EQ(Int(C(c.value)), C(c.intDown));
    EXPECT_EQ(Round(C(c.value)), C(c.round));
    EXPECT_EQ(CLng(C(c.value)), CLng(C(c.round)));
  }
}

TEST(Currency, ProductsAreExact) {
  // 2.1 % of odd amounts, and Fix of it, for amounts up to a trillion yen.
  struct Case {
    const char* amount;
    const char* rate;
    const char* product;
  };
  const Case cases[] = {
      {"1", "0.021", "0.021"},
      {"123457", "0.021", "2592.597"},
      {"999999999999", "0.021", "20999999999.979"},
      {"0.0001", "0.5", "0"},        // 0.00005 ties to even 0
      {"0.0003", "0.5", "0.0002"},   // 0.00015 ties to even 0.0002
      {"-123457", "0.05", "-6172.85"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(C(c.amount) * C(c.rate), C(c.product));
  }
  EXPECT_EQ(Fix(C("999999999999") * C("0.021")), C("20999999999"));
  EXPECT_EQ(ApplyRate(999999999999LL, 21, 1000, Rounding::TowardZero), Currency(20999999999LL));
}

TEST(Currency, UnitTruncationsAndDivisions) {
  EXPECT_EQ(FixToUnit(1949999, 1000), Currency(1949000));
  EXPECT_EQ(FixToUnit(-1500, 1000), Currency(-1000));
  EXPECT_EQ(IntToUnit(-1500, 1000), Currency(-2000));
  EXPECT_EQ(FixToUnit(999999999999LL, 100), Currency(999999999900LL));
  EXPECT_EQ(DivideToYen(7, 2, Rounding::TowardZero), Currency(3));
  EXPECT_EQ(DivideToYen(-7, 2, Rounding::Down), Currency(-4));
  EXPECT_EQ(DivideToYen(7, 2, Rounding::AwayFromZero), Currency(4));
  EXPECT_EQ(DivideToYen(7, 2, Rounding::HalfEven), Currency(4));
  EXPECT_EQ(MulDivToYen(1000, 1, 3, Rounding::Up), Currency(334));
  EXPECT_EQ(MulDiv(1000, 1, 3), C("333.3333"));
  EXPECT_THROW(MulDiv(1, 1, 0), RuntimeError);
}

TEST(Currency, ConversionsFromDoubleAndText) {
  EXPECT_EQ(CCur(0.021), C("0.021"));
  EXPECT_EQ(CCur(0.00005), C("0"));
  EXPECT_EQ(CCur(0.00015), C("0.0002"));
  EXPECT_EQ(CCur(-2.5), C("-2.5"));
  EXPECT_EQ(CCur(1e12), Currency(1000000000000LL));
  EXPECT_EQ(CCur(1.5e-5), C("0"));
  EXPECT_EQ(C("1,234,567"), Currency(1234567));
  EXPECT_EQ(C("0.12345"), C("0.1234"));  // tie to even
  EXPECT_EQ(C("0.12355"), C("0.1236"));
  EXPECT_THROW(C("12a"), RuntimeError);
  EXPECT_THROW(C(""), RuntimeError);
  EXPECT_THROW(CCur(1e300), RuntimeError);
}

TEST(Currency, OverflowRaisesErrorSix) {
  Currency max = Currency::FromRaw(INT64_MAX);
  try {
    (void)(max + Currency(1));
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), err::kOverflow);
  }
  EXPECT_THROW(CLng(Currency(3000000000LL)), RuntimeError);
  EXPECT_EQ(CLng(C("2147483647.4")), 2147483647);
}

TEST(Currency, TextForms) {
  EXPECT_EQ(C("1234").ToString(), "1234");
  EXPECT_EQ(C("-0.5").ToString(), "-0.5");
  EXPECT_EQ(C("12.0001").ToString(), "12.0001");
  EXPECT_EQ(FormatThousands(C("1234567")), "1,234,567");
  EXPECT_EQ(FormatThousands(C("-1234567.5")), "-1,234,567.5");
  EXPECT_EQ(FormatThousands(C("999")), "999");
  EXPECT_EQ(FormatThousands(C("-100")), "-100");
}

}  // namespace
}  // namespace rudoru21
