// The description's schedule sections through the command: the 2021 insurance
// deductions at each band of their tables, the donation deduction and
// credits the engine computes, and the schedules as the data file keeps them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

json ComputeJson(const TestInstallation& inst, const std::string& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

std::int64_t Line(const json& doc, int row) { return doc["rows"][row - 1]["amount"]; }

struct Premiums {
  std::int64_t generalNew, generalOld, pensionNew, pensionOld, care, earthquake, longTermOld;
};
struct Deductions {
  std::int64_t general, pension, care, life, earthquakePart, longTermPart, earthquake;
};
struct BandCase {
  const char* name;
  Premiums premiums;
  Deductions expected;
};

// Fractions of a yen round up; each category's new and old contracts together
// stay within 40,000 unless the old ones alone give more.
const BandCase kBands[] = {
    // new up to 20,000: all; old up to 25,000: all; earthquake up to 50,000: all; old long-term up to 10,000: all
    {"FirstBands", {20'000, 0, 0, 25'000, 15'001, 30'000, 10'000}, {20'000, 25'000, 15'001, 60'001, 30'000, 10'000, 40'000}},
    // new 20,001: 10,000.5 -> 10,001 + 10,000; old 25,001: 12,500.5 -> 12,501 + 12,500; long-term 10,001: 5,001 + 5,000
    {"SecondBands", {20'001, 0, 0, 25'001, 40'000, 0, 10'001}, {20'001, 25'001, 30'000, 75'002, 0, 10'001, 10'001}},
    // new 40,001: 10,000.25 -> 10,001 + 20,000; old 50,001: 12,500.25 -> 12,501 + 25,000; long-term 20,000: 10,000 + 5,000
    {"ThirdBands", {40'001, 0, 0, 50'001, 80'000, 0, 20'000}, {30'001, 37'501, 40'000, 107'502, 0, 15'000, 15'000}},
    // above the tables; the life total stops at 120,000 and the earthquake total at 50,000
    {"AboveTheBands", {80'001, 0, 0, 100'001, 1'000'000, 50'001, 20'001},
     {40'000, 50'000, 40'000, 120'000, 50'000, 15'000, 50'000}},
    // general: 25,000 + 27,500 capped at 40,000; pension: 10,000 + 20,000
    {"NewAndOldTogether", {30'000, 30'000, 10'000, 20'000, 0, 0, 0}, {40'000, 30'000, 0, 70'000, 0, 0, 0}},
    // the old contracts alone give 50,000, more than the 40,000 of both
    {"OldAloneIsLarger", {80'000, 100'000, 0, 0, 0, 0, 0}, {50'000, 0, 0, 50'000, 0, 0, 0}},
    {"NoPremiums", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class InsuranceBandsTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(InsuranceBandsTest, DeductionsAgreeWithTheTables) {
  const BandCase& c = GetParam();
  const Premiums& p = c.premiums;
  const json life = {{"general_new", p.generalNew}, {"general_old", p.generalOld}, {"pension_new", p.pensionNew},
                     {"pension_old", p.pensionOld}, {"care", p.care}};
  const json description = {{"form", "A"},
                            {"income", {{{"kind", 6}, {"receipts", 5'500'000}}}},
                            {"insurance", {{"life", life},
                                           {"earthquake", {{"earthquake", p.earthquake}, {"long_term_old", p.longTermOld}}}}}};
  TestInstallation inst;
  const json doc = ComputeJson(inst, description.dump());
  ASSERT_FALSE(doc.is_null());
  const json& figures = doc["schedules"]["insurance"];
  EXPECT_EQ(figures["life_general"], c.expected.general);
  EXPECT_EQ(figures["life_pension"], c.expected.pension);
  EXPECT_EQ(figures["life_care"], c.expected.care);
  EXPECT_EQ(figures["life"], c.expected.life);
  EXPECT_EQ(figures["earthquake_part"], c.expected.earthquakePart);
  EXPECT_EQ(figures["long_term_part"], c.expected.longTermPart);
  EXPECT_EQ(figures["earthquake"], c.expected.earthquake);
  EXPECT_EQ(Line(doc, 17), c.expected.life);        // 生命保険料控除
  EXPECT_EQ(Line(doc, 18), c.expected.earthquake);  // 地震保険料控除
  EXPECT_FALSE(doc["rows"][16]["hand"]);
  // 3,960,000 of salary income less the two and the basic deduction.
  EXPECT_EQ(doc["totals"]["deductions"], c.expected.life + c.expected.earthquake + 480'000);
}

INSTANTIATE_TEST_SUITE_P(Bands, InsuranceBandsTest, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

const char* const kWithSections = R"({
  "taxpayer": {"number": "77"},
  "form": "B",
  "income": [{"kind": 1, "receipts": 9000000, "income": 3000000}],
  "insurance": {"social": [400000, 50000, 7000], "small_business": [120000, 0, 0, 84000],
                "life": {"general_new": 60000, "care": 12000},
                "earthquake": {"long_term_old": 16000},
                "policies": [{"kind": "life", "company": "A生命", "premium": 60000, "outside_year_end": 60000},
                             {"kind": "long_term", "company": "B火災", "premium": 16000}]},
  "donations": {"deduction": 1500000, "political": 100000, "npo": 30000, "public_interest": 60000,
                "items": [{"type": 1, "payee": "市", "amount": 1500000, "date": "2021-03-31"},
                          {"type": 2, "payee": "党", "address": "東京都", "amount": 100000},
                          {"type": 5, "payee": "NPO", "amount": 30000},
                          {"type": 6, "payee": "財団", "amount": 60000}]}
})";

// Form B, business income 3,000,000. Social insurance 457,000, small-business
// aid 204,000, life 35,000 + 12,000 = 47,000 (60,000/4 + 20,000; 12,000),
// earthquake (old long-term 16,000) 8,000 + 5,000 = 13,000. Donations under
// the deduction 1,500,000 against 40 % of 3,000,000 = 1,200,000: deduction
// 1,198,000. Deductions 457,000 + 204,000 + 47,000 + 13,000 + 480,000 +
// 1,198,000 = 2,399,000; taxable 601,000, tax 30,050. The deduction's
// donations use up the income limit, so no credit: row 404 is 0.
TEST(ComputeScheduleSectionsTest, SectionsComputeTheRowsAndTheSchedulesAreKept) {
  TestInstallation inst;
  const json doc = ComputeJson(inst, kWithSections);
  ASSERT_FALSE(doc.is_null());
  EXPECT_EQ(Line(doc, 25), 457'000);
  EXPECT_EQ(Line(doc, 26), 204'000);
  EXPECT_EQ(Line(doc, 27), 47'000);
  EXPECT_EQ(Line(doc, 28), 13'000);
  EXPECT_EQ(Line(doc, 37), 1'198'000);
  EXPECT_EQ(doc["totals"]["deductions"], 2'399'000);
  EXPECT_EQ(doc["totals"]["tax"], 30'050);
  EXPECT_EQ(Line(doc, 44), 0);
  EXPECT_EQ(doc["schedules"]["donations"]["deduction"], 1'198'000);
  EXPECT_EQ(doc["schedules"]["donations"]["credits"], 0);

  const std::string file = inst.DataFile();
  const auto q = [&](const std::string& sql) { return QueryNumber(file, sql); };
  EXPECT_EQ(q("SELECT SUM(Kingaku) FROM SK_SyakaiKojyoTBL"), 457'000);
  EXPECT_EQ(q("SELECT COUNT(*) FROM SK_SyakaiKojyoTBL"), 3);
  EXPECT_EQ(q("SELECT Kingaku FROM SK_SyokiboKojyoTBL WHERE GyoNumber=4"), 84'000);
  EXPECT_EQ(q("SELECT SeimeiKojyo FROM SK_SeimeiKojyoTbl"), 47'000);
  EXPECT_EQ(q("SELECT IppanHoken_New FROM SK_SeimeiKojyoTbl"), 60'000);
  EXPECT_EQ(q("SELECT KaigoiryouKojo FROM SK_SeimeiKojyoTbl"), 12'000);
  EXPECT_EQ(q("SELECT CyokiKojyo FROM SK_SongaiKojyoTbl"), 13'000);
  EXPECT_EQ(q("SELECT Nencyoigai FROM SK_HokenMeisaiTBL WHERE Name='A生命' AND GyoNumber=1 AND Type=1"), 60'000);
  EXPECT_EQ(q("SELECT Hoken FROM SK_HokenMeisaiTBL WHERE Name='B火災' AND Type=4"), 16'000);
  EXPECT_EQ(q("SELECT KifukinKojyo FROM SK_KifukinKojyoTbl"), 1'198'000);
  EXPECT_EQ(q("SELECT Koueki FROM SK_SeitoKifukinKojyoTbl"), 60'000);
  EXPECT_EQ(q("SELECT COUNT(*) FROM SK_KifukinMeisaiTBL"), 4);
  EXPECT_EQ(q("SELECT Kingaku FROM SK_KifukinMeisaiTBL WHERE Type=6 AND GyoNumber=3"), 60'000);

  // The same return without the sections: empty schedules, rows back to 0.
  const json without = ComputeJson(inst, R"({"taxpayer": {"number": "77"}, "form": "B",
      "income": [{"kind": 1, "receipts": 9000000, "income": 3000000}]})");
  ASSERT_FALSE(without.is_null());
  for (int row : {25, 26, 27, 28, 37, 44}) EXPECT_EQ(Line(without, row), 0) << row;
  EXPECT_EQ(without["schedules"]["insurance"]["life"], 0);
  EXPECT_EQ(without["schedules"]["donations"]["deduction"], 0);
  EXPECT_EQ(q("SELECT SUM(Kingaku) FROM SK_SyakaiKojyoTBL"), 0);
  EXPECT_EQ(q("SELECT SeimeiKojyo FROM SK_SeimeiKojyoTbl"), 0);
  EXPECT_EQ(q("SELECT COUNT(*) FROM SK_HokenMeisaiTBL WHERE Hoken<>0"), 0);
  EXPECT_EQ(q("SELECT Ippan FROM SK_KifukinKojyoTbl"), 0);
  EXPECT_EQ(q("SELECT COUNT(*) FROM SK_KifukinMeisaiTBL"), 0);
}

// Salary 8,000,000: income 6,100,000, limit 2,440,000. Deduction 200,000 -
// 2,000 = 198,000; taxable 6,100,000 - 678,000 = 5,422,000, tax 656,900.
// Political 500,000 within the room: (500,000 - 0) x 30 % = 150,000, capped
// at 25 % of 656,900 = 164,225 -> 164,200: 150,000. Public-interest 300,000
// x 40 % = 120,000 and non-profit 100,000 x 40 % = 40,000 share the 164,200:
// 120,000 and 44,200 left -> 40,000. Credits 310,000.
TEST(ComputeScheduleSectionsTest, CreditsFollowTheTaxOfTheReturn) {
  TestInstallation inst;
  const json doc = ComputeJson(inst, R"({"form": "A", "income": [{"kind": 6, "receipts": 8000000}],
      "donations": {"deduction": 200000, "political": 500000, "npo": 100000, "public_interest": 300000}})");
  ASSERT_FALSE(doc.is_null());
  EXPECT_EQ(Line(doc, 14), 6'100'000);
  EXPECT_EQ(Line(doc, 27), 198'000);
  EXPECT_EQ(Line(doc, 30), 656'900);
  const json& d = doc["schedules"]["donations"];
  EXPECT_EQ(d["political_credit"], 150'000);
  EXPECT_EQ(d["public_interest_credit"], 120'000);
  EXPECT_EQ(d["npo_credit"], 40'000);
  EXPECT_EQ(Line(doc, 33), 310'000);
  EXPECT_EQ(Line(doc, 35), 346'900);
}

}  // namespace
}  // namespace rudoru21::test
