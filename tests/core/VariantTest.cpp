#include "core/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/RuntimeError.h"
#include "support/ErrorNumber.h"
#include "core/VariantArray.h"

namespace rudoru21 {
namespace {

using test::ErrorNumberOf;

TEST(Variant, TypesOfConstructedValues) {
  EXPECT_EQ(Variant().Type(), VarType::Empty);
  EXPECT_EQ(Variant::Null().Type(), VarType::Null);
  EXPECT_EQ(Variant(Integer{3}).Type(), VarType::Integer);
  EXPECT_EQ(Variant(3).Type(), VarType::Long);
  EXPECT_EQ(Variant(3.0).Type(), VarType::Double);
  EXPECT_EQ(Variant(Currency(3)).Type(), VarType::Currency);
  EXPECT_EQ(Variant(Date(3.0)).Type(), VarType::Date);
  EXPECT_EQ(Variant("3").Type(), VarType::String);
  EXPECT_EQ(Variant(true).Type(), VarType::Boolean);
}

TEST(Variant, EmptyConvertsToZeroAndNothing) {
  const Variant empty;
  EXPECT_EQ(empty.ToLong(), 0);
  EXPECT_EQ(empty.ToInteger(), 0);
  EXPECT_EQ(empty.ToDouble(), 0.0);
  EXPECT_EQ(empty.ToCurrency(), Currency());
  EXPECT_TRUE(empty.ToDate().IsZero());
  EXPECT_EQ(empty.ToString(), "");
  EXPECT_FALSE(empty.ToBool());
  EXPECT_TRUE(empty.IsNumeric());
}

TEST(Variant, NullRaisesInvalidUseOfNull) {
  const Variant null = Variant::Null();
  EXPECT_EQ(ErrorNumberOf([&] { null.ToLong(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { null.ToInteger(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { null.ToDouble(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { null.ToCurrency(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { null.ToDate(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { null.ToString(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(ErrorNumberOf([&] { null.ToBool(); }), err::kInvalidUseOfNull);
  EXPECT_FALSE(null.IsNumeric());
}

TEST(Variant, BooleansAreMinusOneAndZero) {
  EXPECT_EQ(Variant(true).ToLong(), -1);
  EXPECT_EQ(Variant(true).ToInteger(), -1);
  EXPECT_EQ(Variant(true).ToDouble(), -1.0);
  EXPECT_EQ(Variant(true).ToCurrency(), Currency(-1));
  EXPECT_EQ(Variant(false).ToLong(), 0);
  EXPECT_EQ(Variant(true).ToString(), "True");
  EXPECT_EQ(Variant(false).ToString(), "False");
  EXPECT_TRUE(Variant(-1).ToBool());
  EXPECT_TRUE(Variant(0.5).ToBool());
  EXPECT_TRUE(Variant(Currency::FromRaw(1)).ToBool());
  EXPECT_FALSE(Variant(Integer{0}).ToBool());
  EXPECT_FALSE(Variant(0.0).ToBool());
}

TEST(Variant, WholeNumberConversionsRoundHalfToEven) {
  struct Case {
    double value;
    Long expected;
  };
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},          {1.5, 2},
      {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {-0.6, -1}, {2147483647.4, 2147483647}, {-2147483648.5, -2147483648},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Variant(c.value).ToLong(), c.expected);
    EXPECT_EQ(Variant(CCur(c.value)).ToLong(), c.expected);
  }
  EXPECT_EQ(Variant(2.5).ToInteger(), 2);
  EXPECT_EQ(Variant(-32768.5).ToInteger(), -32768);
  EXPECT_EQ(Variant("2.5").ToLong(), 2);
  EXPECT_EQ(Variant("3.5").ToInteger(), 4);
  EXPECT_EQ(Variant(Date(44197.5)).ToLong(), 44198);
}

TEST(Variant, WholeNumberConversionsOverflow) {
  EXPECT_EQ(ErrorNumberOf([] { Variant(2147483647.5).ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(-2147483649.0).ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(1e300).ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(std::nan("")).ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(std::numeric_limits<double>::infinity()).ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(32767.5).ToInteger(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(40000).ToInteger(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(Currency(3000000000LL)).ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant("99999999999").ToLong(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { Variant(1e300).ToCurrency(); }), err::kOverflow);
  EXPECT_EQ(Variant(32767).ToInteger(), 32767);
}

TEST(Variant, TextReadAsNumbers) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"123", 123},        {" 123 ", 123},       {"-45.5", -45.5},   {"+7", 7},         {"1,234,567", 1234567},
      {"1,234.5", 1234.5}, {".5", 0.5},          {"5.", 5},          {"1E+3", 1000},    {"1.5e-2", 0.015},
      {"0", 0},            {"-0.0001", -0.0001}, {"True", -1},       {"false", 0},      {" TRUE ", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Variant(c.text).ToDouble(), c.value);
  }
  const char* const notNumbers[] = {"", " ", "abc", "12a", "1 2", "--1", ",123", "1.2.3", "1e", "-", ".", "0x10"};
  for (const char* text : notNumbers) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorNumberOf([&] { Variant(text).ToDouble(); }), err::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { Variant(text).ToLong(); }), err::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { Variant(text).ToCurrency(); }), err::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { Variant(text).ToBool(); }), err::kTypeMismatch);
    EXPECT_FALSE(Variant(text).IsNumeric());
  }
  EXPECT_TRUE(Variant(" 1,234.5 ").IsNumeric());
  EXPECT_TRUE(Variant(3).IsNumeric());
  EXPECT_FALSE(Variant(Date(1.0)).IsNumeric());
  EXPECT_TRUE(Variant("True").ToBool());
  EXPECT_FALSE(Variant("0").ToBool());
  EXPECT_TRUE(Variant("0.1").ToBool());
}

TEST(Variant, TextToCurrencyIsExact) {
  EXPECT_EQ(Variant("0.021").ToCurrency(), Currency::Parse("0.021"));
  EXPECT_EQ(Variant("12,345,678,901.2345").ToCurrency(), Currency::Parse("12345678901.2345"));
  EXPECT_EQ(Variant("922337203685477.5807").ToCurrency(), Currency::FromRaw(INT64_MAX));
  EXPECT_EQ(Variant("1.5E+3").ToCurrency(), Currency(1500));
  EXPECT_EQ(Variant(0.1).ToCurrency(), Currency::Parse("0.1"));
  EXPECT_EQ(Variant(Integer{-5}).ToCurrency(), Currency(-5));
}

TEST(Variant, NumbersAsText) {
  struct Case {
    Variant value;
    const char* text;
  };
  const Case cases[] = {
      {Variant(0.1), "0.1"},
      {Variant(1234.5), "1234.5"},
      {Variant(-0.0), "0"},
      {Variant(100.0), "100"},
      {Variant(1e20), "1E+20"},
      {Variant(0.1 + 0.2), "0.3"},
      {Variant(1.0 / 3), "0.333333333333333"},
      {Variant(0.00001), "1E-05"},
      {Variant(-2.5e-7), "-2.5E-07"},
      {Variant(123456789012345678.0), "1.23456789012346E+17"},
      {Variant(Integer{-12}), "-12"},
      {Variant(2147483647), "2147483647"},
      {Variant(Currency::Parse("-1234.5")), "-1234.5"},
      {Variant(Currency(1000000)), "1000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.ToString(), c.text);
  }
  // Double text of up to 15 significant digits reads back as the same double.
  for (double v : {0.1, 123456.789, -2.5e-7, 1e20}) {
    EXPECT_EQ(Variant(Variant(v).ToString()).ToDouble(), v);
  }
}

TEST(Variant, DatesAsTextAndNumbers) {
  EXPECT_EQ(Variant(Date::FromYmd(2021, 1, 1)).ToString(), "2021/01/01");
  EXPECT_EQ(Variant(Date::FromYmdHms(2021, 12, 31, 23, 59, 59)).ToString(), "2021/12/31 23:59:59");
  EXPECT_EQ(Variant(Date(0.5)).ToString(), "12:00:00");
  EXPECT_EQ(Variant(Date(-1.25)).ToString(), "1899/12/29 06:00:00");
  EXPECT_EQ(Variant(Date(0.0)).ToString(), "1899/12/30");
  EXPECT_EQ(Variant(Date(44197.25)).ToDouble(), 44197.25);
  EXPECT_EQ(Variant(44197.25).ToDate().Serial(), 44197.25);
  EXPECT_EQ(Variant(44197).ToDate().Serial(), 44197);
  EXPECT_EQ(Variant(Currency(44197)).ToDate().Serial(), 44197);
  EXPECT_EQ(Variant("2021/01/01").ToDate().Serial(), 44197);
  EXPECT_EQ(Variant("2021-01-01 06:00:00").ToDate().Serial(), 44197.25);
  EXPECT_EQ(Variant("12:00:00").ToDate().Serial(), 0.5);
  EXPECT_EQ(ErrorNumberOf([] { Variant("2021/02/30").ToDate(); }), err::kTypeMismatch);
  EXPECT_EQ(ErrorNumberOf([] { Variant("tomorrow").ToDate(); }), err::kTypeMismatch);
  EXPECT_EQ(ErrorNumberOf([] { Variant(1e10).ToDate(); }), err::kOverflow);
  // Text a date wrote reads back as the same date.
  for (Date d : {Date::FromYmd(2021, 1, 1), Date::FromYmdHms(2020, 2, 29, 1, 2, 3), Date(0.75)}) {
    EXPECT_EQ(Variant(Variant(d).ToString()).ToDate().Serial(), d.Serial());
  }
}

TEST(Variant, EqualityNeedsTheSameTypeAndValue) {
  EXPECT_EQ(Variant(), Variant());
  EXPECT_EQ(Variant::Null(), Variant::Null());
  EXPECT_EQ(Variant("a"), Variant(std::string("a")));
  EXPECT_EQ(Variant(Currency(5)), Variant(Currency(5)));
  EXPECT_EQ(Variant(Date(1.5)), Variant(Date(1.5)));
  EXPECT_NE(Variant(), Variant::Null());
  EXPECT_NE(Variant(5), Variant(5.0));
  EXPECT_NE(Variant(5), Variant(Integer{5}));
  EXPECT_NE(Variant(5), Variant("5"));
  EXPECT_NE(Variant(), Variant(""));
  EXPECT_NE(Variant(), Variant(0));
  EXPECT_NE(Variant(true), Variant(-1));
  EXPECT_NE(Variant(1.0), Variant(Date(1.0)));
  EXPECT_NE(Variant("a"), Variant("b"));
}

TEST(VariantArray, BoundsAndCells) {
  VariantArray a(2, 3);
  EXPECT_TRUE(a.IsDimensioned());
  EXPECT_EQ(a.UBound(1), 2);
  EXPECT_EQ(a.UBound(2), 3);
  EXPECT_TRUE(a(2, 3).IsEmpty());
  a(0, 0) = Variant(1);
  a(2, 3) = Variant("last");
  a(1, 2) = Variant(Currency(7));
  EXPECT_EQ(a(0, 0), Variant(1));
  EXPECT_EQ(a(2, 3), Variant("last"));
  EXPECT_EQ(a(1, 2), Variant(Currency(7)));
  EXPECT_TRUE(a(2, 2).IsEmpty());
  EXPECT_TRUE(a(0, 3).IsEmpty());

  const VariantArray single(0, 0);
  EXPECT_TRUE(single(0, 0).IsEmpty());
}

TEST(VariantArray, OutOfBoundsRaisesNine) {
  VariantArray a(2, 3);
  const VariantArray& constA = a;
  const std::pair<Long, Long> outside[] = {{3, 0}, {0, 4}, {-1, 0}, {0, -1}, {3, 4}, {INT32_MAX, 0}};
  for (auto [r, c] : outside) {
    SCOPED_TRACE(testing::Message() << r << "," << c);
    EXPECT_EQ(ErrorNumberOf([&] { a(r, c); }), err::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { constA(r, c); }), err::kSubscriptOutOfRange);
  }
  EXPECT_EQ(ErrorNumberOf([&] { a.UBound(0); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { a.UBound(3); }), err::kSubscriptOutOfRange);

  VariantArray none;
  EXPECT_FALSE(none.IsDimensioned());
  EXPECT_EQ(ErrorNumberOf([&] { none.UBound(1); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { none(0, 0); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { none.ReDim(-1, 0); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { a.ReDim(0, -1); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(a.UBound(1), 2);  // a failed ReDim leaves the array as it was
}

TEST(VariantArray, ReDimClearsAndPreserveKeepsOverlap) {
  VariantArray a(1, 1);
  a(0, 0) = Variant(1);
  a(0, 1) = Variant(2);
  a(1, 0) = Variant(3);
  a(1, 1) = Variant(4);

  a.ReDimPreserve(2, 2);
  EXPECT_EQ(a(0, 0), Variant(1));
  EXPECT_EQ(a(0, 1), Variant(2));
  EXPECT_EQ(a(1, 0), Variant(3));
  EXPECT_EQ(a(1, 1), Variant(4));
  EXPECT_TRUE(a(2, 2).IsEmpty());
  EXPECT_TRUE(a(0, 2).IsEmpty());

  a.ReDimPreserve(1, 0);
  EXPECT_EQ(a.UBound(2), 0);
  EXPECT_EQ(a(0, 0), Variant(1));
  EXPECT_EQ(a(1, 0), Variant(3));
  EXPECT_EQ(ErrorNumberOf([&] { a(0, 1); }), err::kSubscriptOutOfRange);

  a.ReDim(1, 0);
  EXPECT_TRUE(a(0, 0).IsEmpty());
  EXPECT_TRUE(a(1, 0).IsEmpty());

  VariantArray fresh;
  fresh.ReDimPreserve(0, 1);
  EXPECT_EQ(fresh.UBound(2), 1);
}

}  // namespace
}  // namespace rudoru21
