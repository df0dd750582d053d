#include "core/Date.h"

#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "support/ErrorNumber.h"

namespace rudoru21 {
namespace {

using test::ErrorNumberOf;

TEST(Date, SerialsOfCalendarDays) {
  struct Case {
    int y, m, d;
    double serial;
    int weekday;  // 1 = Sunday
  };
  const Case cases[] = {
      {1899, 12, 30, 0, 7},       {1899, 12, 29, -1, 6},      {1900, 2, 28, 60, 4},
      {1900, 3, 1, 61, 5},        {2000, 2, 29, 36585, 3},    {2021, 1, 1, 44197, 6},
      {2021, 2, 28, 44255, 1},    {2021, 12, 31, 44561, 6},   {1800, 1, 1, -36522, 4},
      {100, 1, 1, -657434, 6},    {9999, 12, 31, 2958465, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    const Date date = Date::FromYmd(c.y, c.m, c.d);
    EXPECT_EQ(date.Serial(), c.serial);
    EXPECT_EQ(date.Year(), c.y);
    EXPECT_EQ(date.Month(), c.m);
    EXPECT_EQ(date.Day(), c.d);
    EXPECT_EQ(date.Weekday(), c.weekday);
  }
}

TEST(Date, DateSerialCarries) {
  struct Case {
    int y, m, d;
    const char* expected;
  };
  const Case cases[] = {
      {2020, 13, 1, "2021/01/01"},  {2021, 0, 1, "2020/12/01"},  {2021, 3, 0, "2021/02/28"},
      {2020, 3, 0, "2020/02/29"},   {2021, 1, 32, "2021/02/01"}, {2021, 1, 0, "2020/12/31"},
      {2021, -1, 1, "2020/11/01"},  {2021, 25, 1, "2023/01/01"}, {2021, 2, 29, "2021/03/01"},
      {2021, 1, -1, "2020/12/30"},  {2021, 1, 366, "2022/01/01"},
      {100, 1, 1, "0100/01/01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Date::FromYmd(c.y, c.m, c.d).Format("yyyy/mm/dd"), c.expected);
  }
}

TEST(Date, DateSerialOutsideTheRangeRaisesFive) {
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(99, 12, 31); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(10000, 1, 1); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(9999, 12, 32); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(100, 1, 0); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmdHms(9999, 12, 31, 24, 0, 0); }), err::kInvalidProcedureCall);
  EXPECT_EQ(Date::FromYmd(9999, 13, 0).Serial(), 2958465);  // carried back into range
}

TEST(Date, ValidDays) {
  EXPECT_TRUE(Date::IsValidYmd(2020, 2, 29));
  EXPECT_TRUE(Date::IsValidYmd(2000, 2, 29));
  EXPECT_FALSE(Date::IsValidYmd(1900, 2, 29));
  EXPECT_FALSE(Date::IsValidYmd(2021, 2, 29));
  EXPECT_FALSE(Date::IsValidYmd(2021, 4, 31));
  EXPECT_FALSE(Date::IsValidYmd(2021, 13, 1));
  EXPECT_FALSE(Date::IsValidYmd(2021, 0, 1));
  EXPECT_FALSE(Date::IsValidYmd(2021, 1, 0));
  EXPECT_FALSE(Date::IsValidYmd(99, 1, 1));
  EXPECT_TRUE(Date::IsValidYmd(9999, 12, 31));
}

TEST(Date, AddYearsAndMonthsClampToMonthEnd) {
  struct Case {
    int y, m, d;
    int years, months;
    const char* expected;
  };
  const Case cases[] = {
      {2020, 2, 29, 1, 0, "2021/02/28"},   {2020, 2, 29, 4, 0, "2024/02/29"},  {2020, 2, 29, -1, 0, "2019/02/28"},
      {2021, 1, 31, 0, 1, "2021/02/28"},   {2020, 1, 31, 0, 1, "2020/02/29"},  {2021, 3, 31, 0, -1, "2021/02/28"},
      {2021, 5, 31, 0, -1, "2021/04/30"},  {2021, 12, 31, 0, 2, "2022/02/28"}, {2021, 1, 15, 0, -13, "2019/12/15"},
      {2021, 8, 31, 0, 1, "2021/09/30"},   {2021, 1, 1, 0, 0, "2021/01/01"},   {2021, 10, 31, 0, 12, "2022/10/31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const Date from = Date::FromYmd(c.y, c.m, c.d);
    const Date to = c.years != 0 ? from.AddYears(c.years) : from.AddMonths(c.months);
    EXPECT_EQ(to.Format("yyyy/mm/dd"), c.expected);
  }
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(9999, 12, 1).AddMonths(1); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(2021, 1, 1).AddYears(-1922); }), err::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Date::FromYmd(2021, 1, 1).AddYears(2147483647); }), err::kInvalidProcedureCall);
}

TEST(Date, AddingKeepsTheTimeOfDay) {
  const Date d = Date::FromYmdHms(2021, 1, 31, 13, 45, 10);
  EXPECT_EQ(d.AddMonths(1).Format("yyyy/mm/dd hh:nn:ss"), "2021/02/28 13:45:10");
  EXPECT_EQ(d.AddYears(-1).Format("yyyy/mm/dd hh:nn:ss"), "2020/01/31 13:45:10");
  EXPECT_EQ(d.AddDays(1).Format("yyyy/mm/dd hh:nn:ss"), "2021/02/01 13:45:10");
  EXPECT_EQ(d.AddDays(-365).Format("yyyy/mm/dd hh:nn:ss"), "2020/02/01 13:45:10");
  EXPECT_EQ(d.DateOnly().Serial(), Date::FromYmd(2021, 1, 31).Serial());
  // Across the zero day the time stays the time after midnight.
  const Date early = Date::FromYmdHms(1899, 12, 31, 6, 0, 0);
  EXPECT_EQ(early.Serial(), 1.25);
  EXPECT_EQ(early.AddDays(-2).Serial(), -1.25);
  EXPECT_EQ(early.AddDays(-2).Format("yyyy/mm/dd hh:nn:ss"), "1899/12/29 06:00:00");
  EXPECT_EQ(Date(-1.25).DateOnly().Serial(), -1);
}

TEST(Date, NegativeSerialsCountDaysBackwardsWithAPositiveTime) {
  struct Case {
    double serial;
    const char* expected;
  };
  const Case cases[] = {
      {-1.25, "1899/12/29 06:00:00"}, {-0.5, "1899/12/30 12:00:00"}, {-1.0, "1899/12/29 00:00:00"},
      {-2.75, "1899/12/28 18:00:00"}, {0.5, "1899/12/30 12:00:00"},  {1.75, "1899/12/31 18:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Date(c.serial).Format("yyyy/mm/dd hh:nn:ss"), c.expected);
  }
  EXPECT_EQ(Date::FromYmdHms(1899, 12, 29, 6, 0, 0).Serial(), -1.25);
  EXPECT_EQ(Date::FromYmdHms(1899, 12, 28, 18, 0, 0).Serial(), -2.75);
}

TEST(Date, TimePartsAreExact) {
  // Every second of the day reads back as itself from its serial.
  const double day = Date::FromYmd(2021, 3, 15).Serial();
  for (int s = 0; s < 86400; s += 7) {
    const Date d(day + s / 86400.0);
    ASSERT_EQ(d.Hour() * 3600 + d.Minute() * 60 + d.Second(), s) << s;
    ASSERT_EQ(d.Day(), 15) << s;
  }
  const Date last = Date::FromYmdHms(2021, 12, 31, 23, 59, 59);
  EXPECT_EQ(last.Hour(), 23);
  EXPECT_EQ(last.Minute(), 59);
  EXPECT_EQ(last.Second(), 59);
  EXPECT_EQ(last.Day(), 31);
  // A fraction a hair below midnight rounds into the next day.
  const Date almost(Date::FromYmd(2021, 12, 31).Serial() + 0.9999999);
  EXPECT_EQ(almost.Format("yyyy/mm/dd hh:nn:ss"), "2022/01/01 00:00:00");
  EXPECT_EQ(almost.Weekday(), 7);
}

TEST(Date, TimeCarries) {
  EXPECT_EQ(Date::FromYmdHms(2021, 12, 31, 24, 0, 0).Format("yyyy/mm/dd hh:nn:ss"), "2022/01/01 00:00:00");
  EXPECT_EQ(Date::FromYmdHms(2021, 1, 1, 0, 0, -1).Format("yyyy/mm/dd hh:nn:ss"), "2020/12/31 23:59:59");
  EXPECT_EQ(Date::FromYmdHms(2021, 1, 1, 10, 90, 61).Format("yyyy/mm/dd hh:nn:ss"), "2021/01/01 11:31:01");
}

TEST(Date, Formats) {
  const Date d = Date::FromYmdHms(2021, 4, 5, 7, 8, 9);
  EXPECT_EQ(d.Format("yyyymmddhhnnss"), "20210405070809");
  EXPECT_EQ(d.Format("yyyy/mm/dd hh:nn:ss"), "2021/04/05 07:08:09");
  EXPECT_EQ(d.Format("yyyy/mm/dd"), "2021/04/05");
  EXPECT_EQ(d.Format("[yyyy]"), "[2021]");
  EXPECT_EQ(d.ToIso(), "2021-04-05 07:08:09");
  EXPECT_EQ(Date::FromYmd(100, 1, 1).ToIso(), "0100-01-01 00:00:00");
}

TEST(Date, ParseAcceptsTheStoredAndWrittenForms) {
  struct Case {
    const char* text;
    const char* iso;  // nullptr: rejected
  };
  const Case cases[] = {
      {"2021-01-01 12:34:56", "2021-01-01 12:34:56"},
      {"2021-01-01", "2021-01-01 00:00:00"},
      {"2021/01/01", "2021-01-01 00:00:00"},
      {"2021/12/31 23:59:59", "2021-12-31 23:59:59"},
      {"2020/2/29", "2020-02-29 00:00:00"},
      {" 2021/01/01 ", "2021-01-01 00:00:00"},
      {"12:00:00", "1899-12-30 12:00:00"},
      {"2021/02/29", nullptr},
      {"1900-02-29", nullptr},
      {"2021-13-01", nullptr},
      {"2021-01-01 24:00:00", nullptr},
      {"2021-01-01 12:60:00", nullptr},
      {"2021-01/01", nullptr},
      {"21/01/01", nullptr},
      {"20210101", nullptr},
      {"2021-01-01T12:00:00", nullptr},
      {"2021-01-01 12:00", nullptr},
      {"2021-01-01 12:00:00x", nullptr},
      {"", nullptr},
      {"abc", nullptr},
      {"0099-12-31", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = Date::Parse(c.text);
    if (c.iso == nullptr) {
      EXPECT_FALSE(parsed.has_value());
    } else {
      ASSERT_TRUE(parsed.has_value());
      EXPECT_EQ(parsed->ToIso(), c.iso);
    }
  }
  EXPECT_EQ(Date::Parse("2021-01-01")->Serial(), 44197);
  EXPECT_EQ(Date::Parse("1899-12-29 06:00:00")->Serial(), -1.25);
}

TEST(Date, SerialsOutsideTheRangeOverflow) {
  EXPECT_EQ(ErrorNumberOf([] { (void)Date(3e6).Year(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { (void)Date(-700000).Month(); }), err::kOverflow);
  EXPECT_EQ(ErrorNumberOf([] { (void)Date(1e300).ToIso(); }), err::kOverflow);
  EXPECT_EQ(Date(2958465.5).Year(), 9999);
}

}  // namespace
}  // namespace rudoru21
