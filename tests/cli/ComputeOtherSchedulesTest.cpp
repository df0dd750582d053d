// The resident-tax, business-tax, tax accountant and notes sections: stored as
// given and reported, emptied by a later run without them, refused by member.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

// Every section with members set, on form B with business income; members left out, such as
// share_levy and article_33_2, are expected back as 0.
const char* const kWithItems = R"({
  "taxpayer": {"number": "31"}, "form": "B", "income": [{"kind": 1, "receipts": 5000000, "income": 3000000}],
  "resident_tax": {"collection": 2, "relative_name": "山田 一郎", "employee_salary": 860000, "dividend_levy": 1500,
                   "dividends_not_declared": true},
  "business_tax": {"item_number": "07", "income": -200000, "start_or_close": 1, "start_or_close_date": "2021-04-01",
                   "other_prefecture_offices": 3},
  "tax_accountant": {"name": "税理 太郎", "tel": "03-1234-5678", "article_30": true, "address1": "大阪府"},
  "notes": {"provisions": "措法41条の2の2"}
})";
// The same taxpayer, form and income with no sections, so the second run updates the return the
// first run stored under number 31.
const char* const kWithout = R"({
  "taxpayer": {"number": "31"}, "form": "B", "income": [{"kind": 1, "receipts": 5000000, "income": 3000000}]
})";

// Fails the calling test on a nonzero exit and returns a null json, so later lookups find nothing
// instead of parsing an error text.
json Compute(const TestInstallation& inst, const std::string& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

TEST(ComputeOtherSchedulesTest, TheItemsAreStoredAsGivenAndEmptiedWithoutTheirSections) {
  TestInstallation inst;
  const json with = Compute(inst, kWithItems);
  const json& s = with["schedules"];
  EXPECT_EQ(s["resident_tax"]["collection"], 2);
  EXPECT_EQ(s["resident_tax"]["relative_name"], "山田 一郎");
  EXPECT_EQ(s["resident_tax"]["employee_salary"], 860000);
  // Booleans come back as 1 or 0, and a member not described is reported as 0.
  EXPECT_EQ(s["resident_tax"]["dividends_not_declared"], 1);
  EXPECT_EQ(s["resident_tax"]["share_levy"], 0);
  EXPECT_EQ(s["business_tax"]["income"], -200000);
  EXPECT_EQ(s["business_tax"]["start_or_close_date"], "2021-04-01");
  EXPECT_EQ(s["business_tax"]["other_prefecture_offices"], 3);
  EXPECT_EQ(s["tax_accountant"]["article_30"], 1);
  EXPECT_EQ(s["tax_accountant"]["article_33_2"], 0);
  EXPECT_EQ(s["notes"]["provisions"], "措法41条の2の2");

  // The same values are read straight from the data file, so the test checks what is stored as
  // well as what the report echoes.
  const std::string file = inst.DataFile();
  EXPECT_EQ(QueryNumber(file, "SELECT SenKyuyo FROM SK_JyuminzeiTBL"), 860000);
  EXPECT_EQ(QueryNumber(file, "SELECT Jimusyo FROM SK_JigyozeiTbl"), 3);
  EXPECT_EQ(QueryNumber(file, "SELECT Law30 FROM SK_ZeirisiTbl"), 1);
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM SK_TekiyoTbl WHERE Jyobun = '措法41条の2の2'"), 1);

  // The same figures with or without the items; a later run without the
  // sections leaves one empty row per schedule.
  const json without = Compute(inst, kWithout);
  // Equal totals show that these sections carry no figure into the tax computation.
  EXPECT_EQ(without["totals"], with["totals"]);
  EXPECT_FALSE(without["schedules"].contains("resident_tax"));
  // Each query counts exactly one row, so each schedule's row is kept and blanked, not deleted;
  // COALESCE lets a NULL or an empty text both count as blank.
  for (const char* sql : {"SELECT COUNT(*) FROM SK_JyuminzeiTBL WHERE SenKyuyo = 0 AND Tithing = 0",
                          "SELECT COUNT(*) FROM SK_JigyozeiTbl WHERE Syotoku = 0 AND Jimusyo = 0",
                          "SELECT COUNT(*) FROM SK_ZeirisiTbl WHERE COALESCE(Name, '') = '' AND Law30 = 0",
                          "SELECT COUNT(*) FROM SK_TekiyoTbl WHERE COALESCE(Jyobun, '') = ''"}) {
    EXPECT_EQ(QueryNumber(file, sql), 1) << sql;
  }
}

// Each case must end with exit code 2 and an error naming the member's path followed by a colon.
TEST(ComputeOtherSchedulesTest, AWrongMemberIsRefusedByName) {
  struct Refusal {
    const char* section;
    const char* member;
  };
  // A misspelt member, a value out of range, a negative amount, a month 13, a number where a
  // boolean is expected, and a section that is not an object.
  const Refusal cases[] = {
      {R"("resident_tax": {"colection": 2})", "resident_tax.colection"},
      {R"("resident_tax": {"collection": 100})", "resident_tax.collection"},
      {R"("resident_tax": {"employee_salary": -1})", "resident_tax.employee_salary"},
      {R"("business_tax": {"start_or_close_date": "2021-13-01"})", "business_tax.start_or_close_date"},
      {R"("tax_accountant": {"article_30": 1})", "tax_accountant.article_30"},
      {R"("notes": "措法")", "notes"},
  };
  TestInstallation inst;
  for (const Refusal& c : cases) {
    // The section is spliced in before the closing brace, so each case is a whole description
    // whose only fault is its one bad member.
    const std::string description =
        std::string(R"({"taxpayer": {"number": "32"}, "form": "B", "income": [{"kind": 6, "receipts": 1000000}], )") +
        c.section + "}";
    const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, description);
    EXPECT_EQ(r.exitCode, 2) << c.section;
    EXPECT_NE(r.err.find(std::string(c.member) + ":"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace rudoru21::test
