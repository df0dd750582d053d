// The sections of the credits of the housing credits row: the row composed
// with its kind code, the certified credit within the tax the other credits
// leave and its carried part stored for the next year, a credit carried from
// 2020, descriptions refused, and a later run without the sections.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

json Compute(const TestInstallation& inst, const std::string& input) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, input);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

const json& Line(const json& doc, int row) { return doc["rows"][row - 1]; }
const json& Schedule(const json& doc, const char* name) { return doc["schedules"][name]; }

// A salary of 7,000,000 and premiums of 1,000,000: tax 316,500 (form A line 30).
std::string Return(const std::string& number, const std::string& sections) {
  return R"({"taxpayer": {"number": ")" + number + R"("}, "form": "A",
    "income": [{"kind": 6, "receipts": 7000000}],
    "rows": [{"id": 303, "amount": 1000000}, {"id": 401, "amount": 323100}])" +
         (sections.empty() ? "" : ", " + sections) + "}";
}

std::string FileOf(const char* example) { return FileBytes(ExamplePath(example)); }

// The three examples' own figures and the row's kind code, worked by hand in
// examples/README.md.
TEST(ComputeRetrofitCreditsTest, TheExamplesReportTheirCreditsWorkedByHand) {
  TestInstallation inst;
  const json seismic = Compute(inst, FileOf("seismic_retrofit.json"));
  EXPECT_EQ(Schedule(seismic, "seismic_retrofit"), json::parse(R"({"contract": 2, "credit": 180000})"));
  EXPECT_EQ(Line(seismic, 34)["kubun"], "1");

  const json renovation = Compute(inst, FileOf("specified_renovation.json"));
  const json& r = Schedule(renovation, "specified_renovation");
  EXPECT_EQ(r["seismic_credit"], 140000);
  EXPECT_EQ(r["energy_saving_base"], 850000);
  EXPECT_EQ(r["energy_saving_credit"], 85000);
  EXPECT_EQ(r["barrier_free_base"], 450000);
  EXPECT_EQ(r["barrier_free_credit"], 45000);
  EXPECT_EQ(r["multi_generation_credit"], 0);
  EXPECT_EQ(r["credit"], 130000);
  EXPECT_EQ(Line(renovation, 34)["kubun"], "3");

  const json certified = Compute(inst, FileOf("certified_housing.json"));
  const json expected = json::parse(R"({"form_type": 2, "price_per_m2": 45300, "standard_cost": 5458650,
      "after_share": 5458650, "residence_share": 83, "residential_cost": 4530680, "credit_base": 4530680,
      "credit_limit": 453000, "carried_from_2020": 0, "tax_available": 170500, "credit": 170500,
      "carried_to_2022": 282500})");
  EXPECT_EQ(Schedule(certified, "certified_housing"), expected);
  EXPECT_EQ(Line(certified, 34)["kubun"], "4");
  // The carried part is stored with the return for the next year (the other
  // two returns carry nothing).
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT MAX(Kurikosi) FROM NinteiTyoukiTBL"), 282500);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM NinteiTyoukiTBL"), 3);
}

TEST(ComputeRetrofitCreditsTest, TheCertifiedCreditTakesWhatTheOtherCreditsLeave) {
  TestInstallation inst;
  const json doc = Compute(inst, Return("3001", R"(
    "seismic_retrofit": {"contract": 1, "cost": 1500000, "standard_cost": 1800000},
    "certified_housing": {"moved_in": "2021-07-01", "floor_area": 100, "residence_floor_area": 100,
                          "specified_acquisition": false})"));
  // Seismic 150,000 of the earlier rule; certified 4,530,000 within 5,000,000:
  // limit 453,000, of which the tax left, 316,500 - 150,000, is credited.
  EXPECT_EQ(Schedule(doc, "seismic_retrofit")["credit"], 150000);
  const json& c = Schedule(doc, "certified_housing");
  EXPECT_EQ(c["credit_base"], 4530000);
  EXPECT_EQ(c["credit_limit"], 453000);
  EXPECT_EQ(c["tax_available"], 166500);
  EXPECT_EQ(c["credit"], 166500);
  EXPECT_EQ(c["carried_to_2022"], 286500);
  EXPECT_EQ(Line(doc, 34)["amount"], 316500);
  EXPECT_EQ(Line(doc, 34)["kubun"], "5");
  EXPECT_EQ(Line(doc, 35)["amount"], 0);
  EXPECT_EQ(doc["totals"]["refund"], 323100);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT Kurikosi FROM NinteiTyoukiTBL"), 286500);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT Kojyo FROM JyutakuTaisinTBL"), 150000);
}

// The next year: the part carried from 2020 is credited first, within the tax.
TEST(ComputeRetrofitCreditsTest, ACreditCarriedFrom2020IsCreditedWithinTheTax) {
  TestInstallation inst;
  const json doc = Compute(inst, Return("3002", R"(
    "certified_housing": {"moved_in": "2020-11-15", "carried_from_2020": 400000})"));
  const json& c = Schedule(doc, "certified_housing");
  EXPECT_EQ(c["form_type"], 2);
  EXPECT_EQ(c["credit_limit"], 0);
  EXPECT_EQ(c["credit"], 316500);
  EXPECT_EQ(c["carried_to_2022"], 0);  // carried one year only
  EXPECT_EQ(Line(doc, 34)["amount"], 316500);
  EXPECT_EQ(Line(doc, 34)["kubun"], "4");
}

// A description states the whole return: a later run without the sections
// leaves no credit, and the row goes back to 0 with kind code 0.
TEST(ComputeRetrofitCreditsTest, ALaterRunWithoutTheSectionsClearsThem) {
  TestInstallation inst;
  const json first = Compute(inst, Return("3003", R"(
    "seismic_retrofit": {"cost": 1000000, "standard_cost": 1000000},
    "specified_renovation": {"barrier_free": {"cost": 800000, "standard_cost": 800000}},
    "certified_housing": {"moved_in": "2021-02-01", "floor_area": 50, "residence_floor_area": 50})"));
  // 100,000 + 80,000 + the certified limit 226,500 within the 136,500 left.
  EXPECT_EQ(Line(first, 34)["amount"], 316500);
  EXPECT_EQ(Line(first, 34)["kubun"], "7");
  EXPECT_EQ(Schedule(first, "certified_housing")["carried_to_2022"], 90000);

  const json second = Compute(inst, Return("3003", ""));
  EXPECT_EQ(second["declaration_id"], first["declaration_id"]);
  EXPECT_EQ(Line(second, 34)["amount"], 0);
  EXPECT_EQ(Line(second, 34)["kubun"], "0");
  EXPECT_EQ(Line(second, 35)["amount"], 316500);
  EXPECT_EQ(Schedule(second, "specified_renovation")["credit"], 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT Kurikosi FROM NinteiTyoukiTBL"), 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT SUM(Koujo) FROM JyutakuTokuteiTBL"), 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT KeiyakuKubun FROM JyutakuTaisinTBL"), 0);
}

struct BadInput {
  const char* name;
  const char* sections;
  const char* member;
};

const BadInput kBadInputs[] = {
    {"RowComposedByTheCredits", R"("rows": [{"id": 403, "amount": 1}])", "rows[0].id:"},
    {"LineComposedByTheCredits", R"("rows": [{"row": 34, "amount": 1}])", "rows[0].row:"},
    {"SeismicContract", R"("seismic_retrofit": {"contract": 3})", "seismic_retrofit.contract:"},
    {"SeismicNegativeCost", R"("seismic_retrofit": {"cost": -1})", "seismic_retrofit.cost:"},
    {"RenovationUnknownWork", R"("specified_renovation": {"roof": {}})", "specified_renovation.roof:"},
    {"RenovationDateOutsideTheYear", R"("specified_renovation": {"date": "2020-12-31"})",
     "specified_renovation.date:"},
    {"RenovationSolarOnBarrierFree", R"("specified_renovation": {"barrier_free": {"solar": true}})",
     "specified_renovation.barrier_free.solar:"},
    {"RenovationShareAboveTheWhole", R"("specified_renovation": {"share": [3, 2]})", "specified_renovation.share:"},
    {"DurabilityWithBothMember", R"("specified_renovation": {"durability": {"seismic_cost": 1}})",
     "specified_renovation.durability.seismic_cost:"},
    {"CertifiedWithoutDate", R"("certified_housing": {"floor_area": 100})", "certified_housing.moved_in:"},
    {"CertifiedLivedInAnotherYear", R"("certified_housing": {"moved_in": "2020-05-01"})",
     "certified_housing.moved_in:"},
    {"CertifiedCarriedFromAnotherYear", R"("certified_housing": {"moved_in": "2021-05-01", "carried_from_2020": 1})",
     "certified_housing.moved_in:"},
    {"CertifiedCarriedWithAnArea",
     R"("certified_housing": {"moved_in": "2020-05-01", "carried_from_2020": 1, "floor_area": 100})",
     "certified_housing.floor_area:"},
    {"CertifiedAreaWithoutResidentialPart", R"("certified_housing": {"moved_in": "2021-05-01", "floor_area": 100})",
     "certified_housing.residence_floor_area:"},
};

TEST(ComputeRetrofitCreditsTest, BadSectionsAreRefusedNamingTheMember) {
  TestInstallation inst;
  for (const BadInput& c : kBadInputs) {
    SCOPED_TRACE(c.name);
    const std::string input = std::string(R"({"form": "A", )") + c.sections + "}";
    const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, input);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.member), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace rudoru21::test
