// The "housing" section of the command: the housing loan credit's own figures
// in the report, the certificates feeding the balance, the joint debt split
// by the burden shares, and a description that states the whole schedule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

json Compute(const TestInstallation& inst, const std::vector<std::string>& source, const std::string& input = "") {
  std::vector<std::string> args = {"compute"};
  args.insert(args.end(), source.begin(), source.end());
  args.insert(args.end(), {"--root", inst.Root(), "--json"});
  const CliResult r = RunCli(args, input);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

std::int64_t Line(const json& doc, int row) { return doc["rows"][row - 1]["amount"]; }
const json& Housing(const json& doc) { return doc["schedules"]["housing"]; }

TEST(ComputeHousingTest, TheExamplesReportTheirCreditWorkedByHand) {
  TestInstallation inst;
  const json fresh = Compute(inst, {ExamplePath("housing_new.json")});
  const json& h = Housing(fresh);
  EXPECT_EQ(h["credit_kind"], 1);
  EXPECT_EQ(h["band_code"], 63);
  EXPECT_EQ(h["limit"], 40000000);
  EXPECT_EQ(h["house_and_land.price"], 40000000);
  EXPECT_EQ(h["house_and_land.residential_balance"], 25000000);
  EXPECT_EQ(h["balance"], 25000000);
  EXPECT_EQ(h["credit"], 250000);
  EXPECT_EQ(h["certificates"], 0);
  EXPECT_FALSE(h.contains("renovation.price"));  // a row not in use is left out

  // Two certificates add up to a balance above the limit.
  const json limited = Compute(inst, {ExamplePath("housing_limit.json")});
  const json& l = Housing(limited);
  EXPECT_EQ(l["band_code"], 66);
  EXPECT_EQ(l["house_and_land.year_end_balance"], 50000000);
  EXPECT_EQ(l["balance"], 40000000);
  EXPECT_EQ(l["credit"], 400000);
  EXPECT_EQ(l["certificates"], 2);
  EXPECT_EQ(l["certificate2.for"], "house_and_land");
  EXPECT_EQ(l["certificate2.lender"], "サンプル信用金庫");
  EXPECT_EQ(l["certificate2.balance"], 20000000);
  // The tax absorbs only 316,500 of the 400,000.
  EXPECT_EQ(Line(limited, 30), 316500);
  EXPECT_EQ(Line(limited, 35), 0);

  const json shared = Compute(inst, {ExamplePath("housing_joint.json")});
  const json& s = Housing(shared);
  EXPECT_EQ(s["debtor1.burden_share"], 50);
  EXPECT_EQ(s["debtor1.balance"], 17000000);
  EXPECT_EQ(s["debtor2.name"], "鈴木 彩");
  EXPECT_FALSE(s.contains("debtor3.name"));
  EXPECT_EQ(s["house_and_land.balance_after_share"], 17000000);
  EXPECT_EQ(s["credit"], 170000);
}

TEST(ComputeHousingTest, AGivenBurdenShareSplitsTheJointBalance) {
  TestInstallation inst;
  const json doc = Compute(inst, {"-"}, R"({
    "taxpayer": {"number": "2001"}, "form": "A",
    "income": [{"kind": 6, "receipts": 9000000}],
    "housing": {
      "house": {"moved_in": "2021-02-01", "price": 40000000, "floor_area": 100, "residence_floor_area": 100},
      "joint_debt": {"for": "house", "amount": 40000000, "balance": 38000000,
                     "debtors": [{"name": "本人", "house_share": [3, 5], "burden_share": 60},
                                 {"name": "配偶者", "house_share": [2, 5], "burden_share": 40}]}}
  })");
  const json& h = Housing(doc);
  // 38,000,000 x 60 % = 22,800,000, within the taxpayer's 24,000,000 of the price.
  EXPECT_EQ(h["debtor1.burden_share_computed"], 60);
  EXPECT_EQ(h["debtor1.balance"], 22800000);
  EXPECT_EQ(h["debtor2.balance"], 15200000);
  EXPECT_EQ(h["balance"], 22800000);
  EXPECT_EQ(h["credit"], 228000);
  EXPECT_EQ(Line(doc, 32), 228000);
}

TEST(ComputeHousingTest, ARenovationCreditsTheResidentialPartOfItsLoan) {
  TestInstallation inst;
  const json doc = Compute(inst, {"-"}, R"({
    "taxpayer": {"number": "2002"}, "form": "A",
    "income": [{"kind": 6, "receipts": 6000000}],
    "housing": {"dwelling": "renovation",
                "renovation": {"moved_in": "2021-05-01", "cost": 6000000, "residence_cost": 4500000, "floor_area": 80},
                "loans": [{"for": "renovation", "balance": 5000000}]}
  })");
  const json& h = Housing(doc);
  EXPECT_EQ(h["renovation.residence_share"], 75);
  EXPECT_EQ(h["renovation.residential_balance"], 3750000);
  EXPECT_EQ(h["credit"], 37500);
  EXPECT_EQ(Line(doc, 32), 37500);
}

// A description states the whole return: a later run without the section
// leaves no credit and no certificate behind.
TEST(ComputeHousingTest, ALaterRunWithoutTheSectionClearsTheSchedule) {
  TestInstallation inst;
  const json first = Compute(inst, {ExamplePath("housing_limit.json")});
  EXPECT_EQ(Line(first, 32), 400000);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM JyutakuSyomeisyoTBL"), 2);

  const json second = Compute(inst, {"-"}, R"({
    "taxpayer": {"number": "1006"}, "form": "A",
    "income": [{"kind": 6, "receipts": 7000000}]
  })");
  EXPECT_EQ(Housing(second)["credit"], 0);
  EXPECT_EQ(Housing(second)["certificates"], 0);
  EXPECT_EQ(second["declaration_id"], first["declaration_id"]);
  EXPECT_EQ(Line(second, 32), 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM JyutakuSyomeisyoTBL"), 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT Kojyo FROM JyutakuKojyo1TBL"), 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT SUM(Zandaka1) FROM JyutakuKojyo2TBL"), 0);
}

// An entry by hand on the housing loan credit's row stands, and goes back to
// the credit when a later description no longer gives it.
TEST(ComputeHousingTest, AnEntryByHandOnTheLoanCreditRowStands) {
  TestInstallation inst;
  const std::string withEntry = R"({
    "taxpayer": {"number": "2003"}, "form": "A",
    "income": [{"kind": 6, "receipts": 7000000}],
    "rows": [{"id": 402, "amount": 100000, "hand": true}],
    "housing": {"house": {"moved_in": "2019-06-15", "price": 30000000, "floor_area": 80, "residence_floor_area": 80},
                "loans": [{"for": "house", "balance": 25000000}]}
  })";
  const json doc = Compute(inst, {"-"}, withEntry);
  EXPECT_EQ(Housing(doc)["credit"], 250000);
  EXPECT_EQ(Line(doc, 32), 100000);
  EXPECT_EQ(Line(doc, 35), 516500 - 100000);  // (6,300,000 - 1,100,000 - 480,000) x 20 % - 427,500

  const json again = Compute(inst, {"-"}, R"({
    "taxpayer": {"number": "2003"}, "form": "A",
    "income": [{"kind": 6, "receipts": 7000000}],
    "housing": {"house": {"moved_in": "2019-06-15", "price": 30000000, "floor_area": 80, "residence_floor_area": 80},
                "loans": [{"for": "house", "balance": 25000000}]}
  })");
  EXPECT_EQ(Line(again, 32), 250000);
  EXPECT_EQ(Line(again, 34), 0);
}

TEST(ComputeHousingTest, TheTableReportShowsTheSection) {
  TestInstallation inst;
  const CliResult r = RunCli({"compute", ExamplePath("housing_joint.json"), "--root", inst.Root()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Schedule housing"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("debtor2.name"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("170,000"), std::string::npos);
}

}  // namespace
}  // namespace rudoru21::test
