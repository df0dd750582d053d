// Returns whose figures turn on a condition of the 2021 law: the working
// student's income, the housing loan credit's income, floor area, residence
// use and renovation cost, a joint debt's shares, the dividend credit's
// 10,000,000 line and the base of the medical floor and the donation limit.
// Each is computed by the command and checked against the figure worked by
// hand, on both sides of its condition.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

struct LawCase {
  const char* name;
  const char* description;
  // Figures of the --json report by JSON pointer.
  std::vector<std::pair<const char*, json>> expected;
};

void PrintTo(const LawCase& c, std::ostream* os) { *os << c.name; }

// A form A salary of 6,000,000: its tax (348,500) absorbs any credit below.
#define SALARY_6M R"("form": "A", "income": [{"kind": 6, "receipts": 6000000}])"

const LawCase kCases[] = {
    // Working student: income of the student's own work, at most 100,000 of other income.
    {"WorkingStudentBesideATemporaryIncome",
     R"({"taxpayer": {"birthday": "2000-06-15", "disability": 0}, "form": "A",
         "income": [{"kind": 6, "receipts": 1000000}, {"kind": 11, "receipts": 800000}],
         "status": {"working_student": true}})",
     {{"/totals/total_income", 600000},
      {"/schedules/working_student_disability/working_student", 0},
      {"/totals/taxable_income", 120000},
      {"/totals/tax", 6000},
      {"/totals/to_pay", 6100}}},
    {"WorkingStudentWithASalary",
     R"({"taxpayer": {"birthday": "2000-06-15"}, "form": "A", "income": [{"kind": 6, "receipts": 1300000}],
         "status": {"working_student": true}})",
     {{"/totals/total_income", 750000},
      {"/schedules/working_student_disability/working_student", 270000},
      {"/totals/taxable_income", 0}}},
    {"WorkingStudentWithDividendsOnly",
     R"({"taxpayer": {"birthday": "2000-06-15"}, "form": "A", "income": [{"kind": 5, "receipts": 700000}],
         "status": {"working_student": true}})",
     {{"/schedules/working_student_disability/working_student", 0}, {"/totals/taxable_income", 220000}}},
    // Housing loan credit: the year's total income.
    {"HousingAtTheIncomeLimit",
     R"({"form": "B", "income": [{"kind": 1, "income": 30000000}],
         "housing": {"house": {"moved_in": "2018-06-01", "price": 30000000, "floor_area": 100, "residence_floor_area": 100},
                     "loans": [{"for": "house", "balance": 25000000}]}})",
     {{"/schedules/housing/conditions", "met"}, {"/schedules/housing/credit", 250000}}},
    {"HousingAboveTheIncomeLimit",
     R"({"form": "B", "income": [{"kind": 1, "income": 30000001}],
         "housing": {"house": {"moved_in": "2018-06-01", "price": 30000000, "floor_area": 100, "residence_floor_area": 100},
                     "loans": [{"for": "house", "balance": 25000000}]}})",
     {{"/schedules/housing/conditions", "total income above 30,000,000"},
      {"/schedules/housing/credit", 0},
      {"/rows/42/amount", 0}}},
    // The floor area: 50 m², or 40 m² under the 2021 special rule.
    {"HousingOf45SquareMetresOf2020",
     R"({)" SALARY_6M R"(, "housing": {"special_specified_acquisition": true,
         "house": {"moved_in": "2020-06-01", "price": 30000000, "floor_area": 45, "residence_floor_area": 45,
                   "contract_date": "2020-01-15", "contract_kind": "new_build"},
         "loans": [{"for": "house", "balance": 25000000}]}})",
     {{"/schedules/housing/credit", 0}, {"/rows/31/amount", 0}}},
    {"HousingOf45SquareMetresUnderThe2021Rule",
     R"({)" SALARY_6M R"(, "housing": {"special_specified_acquisition": true,
         "house": {"moved_in": "2021-06-01", "price": 30000000, "floor_area": 45, "residence_floor_area": 45,
                   "contract_date": "2020-10-15", "contract_kind": "new_build"},
         "loans": [{"for": "house", "balance": 25000000}]}})",
     {{"/schedules/housing/conditions", "met"}, {"/schedules/housing/credit", 250000}, {"/rows/31/amount", 250000}}},
    {"HousingOf45SquareMetresWithoutItsContract",
     R"({)" SALARY_6M R"(, "housing": {"special_specified_acquisition": true,
         "house": {"moved_in": "2021-06-01", "price": 30000000, "floor_area": 45, "residence_floor_area": 45},
         "loans": [{"for": "house", "balance": 25000000}]}})",
     {{"/schedules/housing/credit", 0}}},
    // At least half the floor area used as the residence.
    {"HousingHalfUsedAsTheResidence",
     R"({)" SALARY_6M R"(, "housing": {"house": {"moved_in": "2019-06-15", "price": 30000000, "floor_area": 100,
         "residence_floor_area": 50}, "loans": [{"for": "house", "balance": 30000000}]}})",
     {{"/schedules/housing/credit", 150000}}},
    {"HousingLessThanHalfUsedAsTheResidence",
     R"({)" SALARY_6M R"(, "housing": {"house": {"moved_in": "2019-06-15", "price": 30000000, "floor_area": 100,
         "residence_floor_area": 49.5}, "loans": [{"for": "house", "balance": 30000000}]}})",
     {{"/schedules/housing/conditions", "less than half the floor area used as the residence"},
      {"/schedules/housing/credit", 0}}},
    // An extension or renovation: more than 1,000,000, and 50 m² after the work.
    {"RenovationOf1000000",
     R"({)" SALARY_6M R"(, "housing": {"dwelling": "renovation", "renovation": {"moved_in": "2021-05-01",
         "cost": 1000000, "residence_cost": 1000000, "floor_area": 80}, "loans": [{"for": "renovation", "balance": 2000000}]}})",
     {{"/schedules/housing/credit", 0}}},
    {"RenovationOf1000001",
     R"({)" SALARY_6M R"(, "housing": {"dwelling": "renovation", "renovation": {"moved_in": "2021-05-01",
         "cost": 1000001, "residence_cost": 1000001, "floor_area": 80}, "loans": [{"for": "renovation", "balance": 2000000}]}})",
     {{"/schedules/housing/credit", 10000}}},
    {"RenovationWithoutItsFloorArea",
     R"({)" SALARY_6M R"(, "housing": {"dwelling": "renovation", "renovation": {"moved_in": "2021-05-01",
         "cost": 2000000, "residence_cost": 2000000}, "loans": [{"for": "renovation", "balance": 2000000}]}})",
     {{"/schedules/housing/conditions", "floor area under 50 m² (40 m² under the 2021 special rule) or not entered"},
      {"/schedules/housing/credit", 0}}},
    // A joint debt: the debtors' shares of it never come to more than the whole.
    {"JointDebtBelowTheDebtorsParts",
     R"({"form": "A", "income": [{"kind": 6, "receipts": 5500000}],
         "housing": {"house": {"moved_in": "2020-11-01", "price": 31200000, "floor_area": 100, "residence_floor_area": 100, "share": [1, 2]},
                     "land": {"acquired": "2020-06-30", "price": 6000000, "area": 130, "residence_area": 130, "share": [1, 2]},
                     "joint_debt": {"for": "house_and_land", "amount": 14000000, "balance": 13400000,
                                    "debtors": [{"name": "本人", "house_share": [1, 2], "land_share": [1, 2]},
                                                {"name": "配偶者", "house_share": [1, 2], "land_share": [1, 2]}]}}})",
     {{"/schedules/housing/debtor1.burden_share_computed", 50},
      {"/schedules/housing/debtor2.burden_share_computed", 50},
      {"/schedules/housing/house_and_land.balance_after_share", 6700000},
      {"/schedules/housing/credit", 67000}}},
    // The dividend credit's 10,000,000 line leaves retirement income out.
    {"DividendCreditBesideARetirementIncome",
     R"({"form": "B", "third_table": true,
         "income": [{"kind": 1, "income": 3000000}, {"kind": 5, "receipts": 2000000}, {"kind": 21, "income": 9000000}]})",
     {{"/rows/40/amount", 200000}}},
    {"DividendCreditBesideALongTermGain",
     R"({"form": "B", "third_table": true,
         "income": [{"kind": 1, "income": 3000000}, {"kind": 5, "receipts": 2000000}, {"kind": 14, "income": 9000000}]})",
     {{"/rows/40/amount", 100000}}},
    // The medical floor and the donation limit after the special deductions.
    {"MedicalAndDonationsAfterASpecialDeduction",
     R"({"form": "B", "third_table": true,
         "income": [{"kind": 1, "income": 1000000}, {"kind": 14, "receipts": 8000000, "income": 400000}],
         "separate_income": [{"kind": 14, "special_deduction": 5000000}],
         "medical": {"paid": 200000}, "donations": {"deduction": 1000000}})",
     {{"/schedules/medical/deduction", 130000}, {"/schedules/donations/deduction", 558000}}},
    {"MedicalAndDonationsWithoutASpecialDeduction",
     R"({"form": "B", "third_table": true,
         "income": [{"kind": 1, "income": 1000000}, {"kind": 14, "receipts": 8000000, "income": 5400000}],
         "medical": {"paid": 200000}, "donations": {"deduction": 1000000}})",
     {{"/schedules/medical/deduction", 100000}, {"/schedules/donations/deduction", 998000}}},
};

class ComputeStatutoryConditionsTest : public ::testing::TestWithParam<LawCase> {};

TEST_P(ComputeStatutoryConditionsTest, TheFigureTheLawGives) {
  const LawCase& c = GetParam();
  TestInstallation inst;
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, c.description);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json doc = json::parse(r.out);
  for (const auto& [pointer, value] : c.expected) {
    const json::json_pointer at(pointer);
    ASSERT_TRUE(doc.contains(at)) << pointer << " in " << r.out;
    EXPECT_EQ(doc.at(at), value) << pointer;
  }
}

INSTANTIATE_TEST_SUITE_P(Returns, ComputeStatutoryConditionsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LawCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rudoru21::test
