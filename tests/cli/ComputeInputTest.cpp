// Descriptions the command refuses: exit status 2, a message naming the
// member, and the data file left as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

struct BadInput {
  const char* name;
  std::string json;
  const char* member;  // the member the message must name
};

// A salary of `receipts` (JSON number text) on form A.
std::string SalaryOf(const std::string& receipts) {
  return std::string(R"({"form": "A", "income": [{"kind": 6, "receipts": )").append(receipts).append("}]}");
}

const BadInput kBadInputs[] = {
    {"NotJson", R"({"form": "A",)", "not valid JSON"},
    {"NotAnObject", R"(["A"])", "JSON object"},
    {"FormMissing", R"({"income": []})", "form:"},
    {"FormUnknown", R"({"form": "C"})", "form:"},
    {"UnknownMember", R"({"form": "A", "colour": 1})", "colour:"},
    {"BlueOnFormA", R"({"form": "A", "blue": true})", "blue:"},
    {"BusinessOnFormA", R"({"form": "A", "income": [{"kind": 1, "receipts": 100}]})", "income[0].kind:"},
    {"SeparatelyTaxedKindWithoutTheThirdTable", R"({"form": "B", "income": [{"kind": 14, "receipts": 100}]})",
     "income[0].kind: kind 14 is separately taxed income: it needs \"third_table\""},
    // The third table and its schedules.
    {"ThirdTableOnFormA", R"({"form": "A", "third_table": {"T-1": 1}})", "third_table: needs form \"B\""},
    {"ThirdTableComputedLine", R"({"form": "B", "third_table": {"T-24": 1}})", "third_table.T-24: T-24"},
    {"ThirdTableTotalLine", R"({"form": "B", "third_table": {"T-45": 1}})", "row 3401"},
    {"ThirdTableUnknownLine", R"({"form": "B", "third_table": {"long_income": 1}})", "third_table.long_income:"},
    {"ThirdTableLineTwice", R"({"form": "B", "third_table": {"T-3": 1, "long_general_receipts": 2}})",
     "third_table.long_general_receipts:"},
    {"ThirdTableNegativeReceipts", R"({"form": "B", "third_table": {"T-3": -1}})", "third_table.T-3:"},
    {"ThirdTableLineOfAnIncomeLine",
     R"({"form": "B", "third_table": {"long_general_income": 5}, "income": [{"kind": 14, "income": 5}]})",
     "third_table.long_general_income: T-14"},
    {"SeparateSectionWithoutTheThirdTable", R"({"form": "B", "retirement": {"deduction": 1}})",
     "retirement: needs \"third_table\""},
    {"SevenSeparateLines",
     R"({"form": "B", "third_table": true, "separate_income": [{}, {}, {}, {}, {}, {}, {}]})", "separate_income:"},
    {"SeparateLineKind", R"({"form": "B", "third_table": true, "separate_income": [{"kind": 11}]})",
     "separate_income[0].kind:"},
    {"ProvisionArticle", R"({"form": "B", "third_table": true, "special_provisions": [{"article": [1, 2, 3, 4]}]})",
     "special_provisions[0].article:"},
    // Family employees.
    {"FamilyEmployeesOfAWhiteReturn",
     R"({"form": "B", "income": [{"kind": 1, "income": 1}], "family_employees": []})", "family_employees: takes"},
    {"FamilyEmployeeWithoutHisBusiness",
     R"({"form": "B", "blue": true, "family_employees": [{"name": "a", "months": 12, "salary": 1}]})",
     "family_employees[0].business:"},
    {"FamilyEmployeeMonths",
     R"({"form": "B", "blue": true, "income": [{"kind": 1, "income": 1}],
         "family_employees": [{"name": "a", "months": 13, "salary": 1}]})",
     "family_employees[0].months:"},
    {"FamilyEmployeeNumber",
     R"({"form": "B", "blue": true, "income": [{"kind": 1, "income": 1}],
         "family_employees": [{"name": "a", "months": 12, "salary": 1, "my_number": "123456789010"}]})",
     "family_employees[0].my_number: is not a personal number"},
    {"FamilyEmployeesBesideRow502",
     R"({"form": "B", "blue": true, "income": [{"kind": 1, "income": 1}], "rows": [{"id": 502, "amount": 1}],
         "family_employees": [{"name": "a", "months": 12, "salary": 1}]})",
     "rows[0].id: row 502"},
    {"KindTwice", R"({"form": "A", "income": [{"kind": 6, "receipts": 1}, {"kind": 6, "receipts": 2}]})",
     "income[1].kind:"},
    {"NegativeReceipts", R"({"form": "A", "income": [{"kind": 6, "receipts": -1}]})", "income[0].receipts:"},
    {"FractionOfAYen", R"({"form": "A", "income": [{"kind": 6, "receipts": 100.5}]})", "income[0].receipts:"},
    {"AmountAsText", R"({"form": "A", "income": [{"kind": 6, "receipts": "5,500,000"}]})", "income[0].receipts:"},
    {"HugeAmount", R"({"form": "A", "income": [{"kind": 6, "receipts": 1000000000000}]})", "income[0].receipts:"},
    {"IncomeOfSalary", R"({"form": "A", "income": [{"kind": 6, "income": 100}]})", "income[0].income:"},
    {"SalaryExpensesWithoutRule", R"({"form": "A", "income": [{"kind": 6, "expenses": 100}]})",
     "income[0].expenses:"},
    {"PensionExpenses", R"({"form": "A", "income": [{"kind": 7, "expenses": 100}]})", "income[0].expenses:"},
    {"RowIDUnknown", R"({"form": "A", "rows": [{"id": 999, "amount": 1}]})", "rows[0].id:"},
    {"RowIDNotOnFormA", R"({"form": "A", "rows": [{"id": 407, "amount": 1}]})", "rows[0].id:"},
    {"BasicDeduction", R"({"form": "B", "rows": [{"id": 313, "amount": 1}]})", "rows[0].id:"},
    {"ThirdTableTotalWithoutTable", R"({"form": "B", "rows": [{"id": 3401, "amount": 1}]})", "rows[0].id:"},
    {"DividendCreditWhileComputed", R"({"form": "B", "rows": [{"id": 406, "amount": 1}]})", "rows[0].id:"},
    {"IncomeLineByNumber", R"({"form": "B", "rows": [{"row": 13, "amount": 1}]})", "rows[0].row:"},
    {"LineBeyondTheForm", R"({"form": "A", "rows": [{"row": 50, "amount": 1}]})", "rows[0].row:"},
    {"IdAndRow", R"({"form": "A", "rows": [{"id": 303, "row": 15, "amount": 1}]})", "rows[0]:"},
    {"SameLineTwice", R"({"form": "A", "rows": [{"id": 303, "amount": 1}, {"row": 15, "amount": 2}]})", "rows[1]:"},
    {"AmountMissing", R"({"form": "A", "rows": [{"id": 303}]})", "rows[0].amount:"},
    {"HandNotBoolean", R"({"form": "A", "rows": [{"id": 303, "amount": 1, "hand": 1}]})", "rows[0].hand:"},
    {"BadBirthday", R"({"form": "A", "taxpayer": {"birthday": "1950-02-30"}})", "taxpayer.birthday:"},
    {"BadTaxpayerNumber", R"({"form": "A", "taxpayer": {"number": "12-34"}})", "taxpayer.number:"},
    {"BadDisability", R"({"form": "A", "taxpayer": {"disability": 3}})", "taxpayer.disability:"},
    {"OptionNotBoolean", R"({"form": "A", "options": {"auto_offset": "yes"}})", "options.auto_offset:"},
    // Medical expenses, personal status and casualty loss.
    {"BadSex", R"({"form": "A", "taxpayer": {"sex": "female"}})", "taxpayer.sex:"},
    {"MedicalRegime", R"({"form": "A", "medical": {"regime": 3, "paid": 1}})", "medical.regime:"},
    {"MedicalUnknownMember", R"({"form": "A", "medical": {"pais": 1}})", "medical.pais:"},
    {"MedicalItemWithoutPaid", R"({"form": "A", "medical": {"items": [{"patient": "x"}]}})",
     "medical.items[0].paid:"},
    {"MedicalItemReimbursedAbovePaid",
     R"({"form": "A", "medical": {"items": [{"paid": 100}, {"paid": 100, "reimbursed": 101}]}})",
     "medical.items[1].reimbursed:"},
    {"MedicalPaidBesideItemsDiffers", R"({"form": "A", "medical": {"paid": 300, "items": [{"paid": 100}]}})",
     "medical.paid: must equal the sum of the items (100)"},
    {"MedicalBesideItsRow", R"({"form": "A", "medical": {"paid": 1}, "rows": [{"id": 302, "amount": 5}]})",
     "rows[0].id: row 302 (medical expense deduction) is computed from \"medical\""},
    {"CasualtyBesideItsLine",
     R"({"form": "B", "casualty": {"loss": 1}, "rows": [{"row": 35, "amount": 1, "hand": false}]})",
     "rows[0].row: row 301 (casualty loss deduction) is computed from \"casualty\""},
    {"DisasterExpensesAboveTheNetLoss",
     R"({"form": "A", "casualty": {"loss": 500, "reimbursed": 200, "disaster_expenses": 301}})",
     "casualty.disaster_expenses:"},
    {"StatusNotBoolean", R"({"form": "A", "status": {"working_student": 1}})", "status.working_student:"},
    {"WidowWithoutBeingAWoman", R"({"form": "A", "status": {"widow": true}})", "status.widow:"},
    {"WidowAndSingleParent",
     R"({"form": "A", "taxpayer": {"sex": "F"}, "status": {"widow": true, "single_parent": true}})",
     "status.single_parent:"},
    {"SingleParentBesideItsRow",
     R"({"form": "A", "status": {"single_parent": true}, "rows": [{"id": 308, "amount": 1}]})",
     "rows[0].id: row 308 (widow and single-parent deduction) is computed from \"status\".single_parent"},
    {"WorkingStudentBesideItsRow",
     R"({"form": "A", "status": {"working_student": true}, "rows": [{"id": 305, "amount": 1}, {"id": 309, "amount": 1}]})",
     "rows[1].id: row 309 (working-student and disability deduction) is computed from \"status\".working_student"},
    // Carried losses and amended returns.
    {"LossesWithoutLossReturn", R"({"form": "B", "losses": [{"year": 2020, "kind": "blue", "amount": 1}]})",
     "losses:"},
    {"LossesNotAList", R"({"form": "B", "loss_return": true, "losses": {"year": 2020}})", "losses:"},
    {"LossYearNotCarried", R"({"form": "B", "loss_return": true, "losses": [{"year": 2017, "kind": "blue", "amount": 1}]})",
     "losses[0].year:"},
    {"LossOfThisYear", R"({"form": "B", "loss_return": true, "losses": [{"year": 2021, "kind": "blue", "amount": 1}]})",
     "losses[0].year:"},
    {"LossKindUnknown", R"({"form": "B", "loss_return": true, "losses": [{"year": 2020, "kind": "red", "amount": 1}]})",
     "losses[0].kind:"},
    {"LossNegative", R"({"form": "B", "loss_return": true, "losses": [{"year": 2020, "kind": "blue", "amount": -1}]})",
     "losses[0].amount:"},
    {"LossAmountMissing", R"({"form": "B", "loss_return": true, "losses": [{"year": 2020, "kind": "blue"}]})",
     "losses[0].amount:"},
    {"LossTwice", R"({"form": "B", "loss_return": true, "losses": [{"year": 2019, "kind": "casualty", "amount": 1},
                                                                      {"year": 2019, "kind": "casualty", "amount": 2}]})",
     "losses[1]:"},
    {"AmendOnFormA", R"({"form": "A", "taxpayer": {"number": "1"}, "amend": true})", "amend:"},
    {"AmendWithoutTaxpayerNumber", R"({"form": "B", "amend": true})", "amend:"},
    {"AmendNotBoolean", R"({"form": "B", "taxpayer": {"number": "1"}, "amend": 1})", "amend:"},
    {"AmendOfAReturnNotStored", R"({"form": "B", "taxpayer": {"number": "4242"}, "amend": true})",
     "no stored return"},
    {"LossCarriedForward", R"({"form": "B", "loss_return": true, "rows": [{"row": 63, "amount": 1}]})", "rows[0].row:"},
    // Entries whose schedule is not built, which would give a wrong figure.
    {"LossReturnWithThirdTable", R"({"form": "B", "loss_return": true, "third_table": true})", "loss_return:"},
    // The housing loan credit.
    {"HousingUnknownMember", R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01"}, "colour": 1}})",
     "housing.colour:"},
    {"HousingWithoutMoveIn", R"({"form": "A", "housing": {"house": {"price": 30000000}}})", "housing.house.moved_in:"},
    {"HousingBadDate", R"({"form": "A", "housing": {"house": {"moved_in": "2019-02-30"}}})", "housing.house.moved_in:"},
    {"HousingRenovationOfAHouse",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01"}, "renovation": {"moved_in": "2020-01-01"}}})",
     "housing.renovation:"},
    {"HousingShareAboveOne", R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "share": [2, 1]}}})",
     "housing.house.share:"},
    {"HousingAreaDecimals",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 100.125}}})",
     "housing.house.floor_area:"},
    {"HousingWithoutAreas", R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "price": 1}}})",
     "housing.house.floor_area:"},
    {"HousingCreditKind", R"({"form": "A", "housing": {"credit_kind": 9, "house": {"moved_in": "2019-06-01"}}})",
     "housing.credit_kind:"},
    {"HousingLoanWithoutBalance",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90}, "loans": [{"for": "house"}]}})",
     "housing.loans[0].balance:"},
    {"HousingLoanTwice",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90},
         "loans": [{"for": "house", "balance": 1}, {"for": "house", "balance": 2}]}})",
     "housing.loans[1].for:"},
    {"HousingRenovationLoanOfAHouse",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90}, "loans": [{"for": "renovation", "balance": 1}]}})",
     "housing.loans[0].for:"},
    {"HousingCertificatesDisagree",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90}, "loans": [{"for": "house", "balance": 25000000}],
         "certificates": [{"for": "house", "balance": 24000000}]}})",
     "housing.loans[0].balance:"},
    {"HousingJointLoanListedAgain",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90}, "loans": [{"for": "house_and_land", "balance": 1}],
         "joint_debt": {"amount": 2, "balance": 1, "debtors": [{"name": "a"}]}}})",
     "housing.loans[0].for:"},
    {"HousingTooManyDebtors",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90},
         "joint_debt": {"amount": 2, "balance": 1, "debtors": [{}, {}, {}, {}]}}})",
     "housing.joint_debt.debtors:"},
    {"HousingBurdenAboveTheWhole",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90},
         "joint_debt": {"amount": 2, "balance": 1, "debtors": [{"burden_share": 100.5}]}}})",
     "housing.joint_debt.debtors[0].burden_share:"},
    {"HousingBurdenSharesAboveTheWholeTogether",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90},
         "joint_debt": {"amount": 2, "balance": 1, "debtors": [{"burden_share": 60}, {"burden_share": 40.01}]}}})",
     "housing.joint_debt.debtors: the burden shares add up to 100.01 %"},
    {"HousingResidenceAboveTheFloorArea",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90.01}}})",
     "housing.house.residence_floor_area: 90.01 is more than floor_area 90"},
    {"HousingResidenceAboveTheLandArea",
     R"({"form": "A", "housing": {"house": {"moved_in": "2019-06-01", "floor_area": 90, "residence_floor_area": 90},
         "land": {"price": 1, "area": 100, "residence_area": 120}}})",
     "housing.land.residence_area: 120 is more than area 100"},
    {"HousingResidentialCostAboveTheCost",
     R"({"form": "A", "housing": {"dwelling": "renovation", "renovation": {"moved_in": "2021-05-01", "cost": 2000000,
         "residence_cost": 2000001}}})",
     "housing.renovation.residence_cost: 2000001 is more than cost 2000000"},
    {"CertifiedResidenceAboveTheFloorArea",
     R"({"form": "A", "certified_housing": {"moved_in": "2021-04-10", "floor_area": 100, "residence_floor_area": 100.5}})",
     "certified_housing.residence_floor_area: 100.5 is more than floor_area 100"},
    {"HousingMovedInAfterTheYear",
     R"({"form": "A", "housing": {"house": {"moved_in": "2022-01-01", "floor_area": 90, "residence_floor_area": 90}}})",
     "housing.house.moved_in: 2022-01-01 is after 2021"},
    {"HousingRenovationLivedInAfterTheYear",
     R"({"form": "A", "housing": {"dwelling": "renovation", "renovation": {"moved_in": "2022-03-01", "cost": 2000000,
         "residence_cost": 2000000}}})",
     "housing.renovation.moved_in: 2022-03-01 is after 2021"},
    {"HousingContractKind",
     R"({"form": "A", "housing": {"house": {"moved_in": "2021-06-01", "floor_area": 45, "residence_floor_area": 45,
         "contract_date": "2021-01-15", "contract_kind": "rented"}}})",
     "housing.house.contract_kind: must be \"new_build\" or \"purchase\""},
    // A schedule section and an entry of its rows together.
    {"InsuranceSectionAndItsRow", R"({"form": "A", "rows": [{"id": 305, "amount": 1}], "insurance": {}})",
     "rows[0].id:"},
    {"InsuranceSectionAndItsLine", R"({"form": "B", "rows": [{"row": 25, "amount": 1}], "insurance": {"social": [1]}})",
     "rows[0].row:"},
    {"DonationsSectionAndTheCredits",
     R"({"form": "A", "rows": [{"id": 404, "amount": 1, "hand": false}], "donations": {"political": 5000}})",
     "rows[0].id:"},
    {"DonationsSectionAndTheDeduction", R"({"form": "B", "rows": [{"id": 307, "amount": 1}], "donations": {}})",
     "rows[0].id:"},
    // The insurance section.
    {"InsuranceNotAnObject", R"({"form": "A", "insurance": [1]})", "insurance:"},
    {"InsuranceUnknownMember", R"({"form": "A", "insurance": {"health": 1}})", "insurance.health:"},
    {"TooManySocialPremiums", R"({"form": "A", "insurance": {"social": [1, 2, 3, 4]}})", "insurance.social:"},
    {"NegativeSocialPremium", R"({"form": "A", "insurance": {"social": [1, -2]}})", "insurance.social[1]:"},
    {"TooManySmallBusinessPremiums", R"({"form": "A", "insurance": {"small_business": [1, 2, 3, 4, 5]}})",
     "insurance.small_business:"},
    {"LifeUnknownCategory", R"({"form": "A", "insurance": {"life": {"general": 1}}})", "insurance.life.general:"},
    {"LifePremiumAsText", R"({"form": "A", "insurance": {"life": {"care": "30000"}}})", "insurance.life.care:"},
    {"EarthquakeUnknown", R"({"form": "A", "insurance": {"earthquake": {"long_term": 1}}})",
     "insurance.earthquake.long_term:"},
    {"PolicyKindMissing", R"({"form": "A", "insurance": {"policies": [{"premium": 1}]}})",
     "insurance.policies[0].kind:"},
    {"PolicyKindUnknown", R"({"form": "A", "insurance": {"policies": [{"kind": "car"}]}})",
     "insurance.policies[0].kind:"},
    {"PolicyOutsideAboveThePremium",
     R"({"form": "A", "insurance": {"policies": [{"kind": "life", "premium": 1, "outside_year_end": 2}]}})",
     "insurance.policies[0].outside_year_end:"},
    {"TooManyEarthquakePolicies",
     R"({"form": "A", "insurance": {"policies": [{"kind": "earthquake"}, {"kind": "earthquake"}, {"kind": "life"},
        {"kind": "earthquake"}, {"kind": "earthquake"}, {"kind": "earthquake"}]}})",
     "insurance.policies[5].kind:"},
    // The donations section.
    {"DonationsUnknownMember", R"({"form": "A", "donations": {"disaster": 1}})", "donations.disaster:"},
    {"DonationNegative", R"({"form": "A", "donations": {"npo": -1}})", "donations.npo:"},
    {"ItemTypeMissing", R"({"form": "A", "donations": {"items": [{"amount": 1}]}})", "donations.items[0].type:"},
    {"ItemTypeUnknown", R"({"form": "A", "donations": {"items": [{"type": 13, "amount": 1}]}})",
     "donations.items[0].type:"},
    {"ItemTypeNotOfAGroup", R"({"form": "A", "donations": {"items": [{"type": 0, "amount": 1}]}})",
     "donations.items[0].type:"},
    {"ItemAmountMissing", R"({"form": "A", "donations": {"items": [{"type": 1}]}})", "donations.items[0].amount:"},
    {"ItemAmountZero", R"({"form": "A", "donations": {"items": [{"type": 1, "amount": 0}]}})",
     "donations.items[0].amount:"},
    {"ItemDateOfAnotherYear", R"({"form": "A", "donations": {"items": [{"type": 2, "amount": 1, "date": "2020-12-31"}]}})",
     "donations.items[0].date:"},
    {"ItemsNotAList", R"({"form": "A", "donations": {"items": {"type": 2}}})", "donations.items:"},
    // The income detail sections.
    {"BreakdownAndIncomeLineOfAKind",
     R"({"form": "A", "income": [{"kind": 6, "receipts": 1}], "breakdown": [{"kind": 8}, {"kind": 6, "receipts": 1}]})",
     "breakdown[1].kind: kind 6 is given as income[0] too"},
    {"WithholdingRowBesideABreakdown", R"({"form": "A", "breakdown": [{"kind": 6}], "rows": [{"id": 401, "amount": 1}]})",
     "rows[0].id:"},
    {"WithholdingLineByNumberBesideABreakdown",
     R"({"form": "B", "breakdown": [{"kind": 6}], "rows": [{"row": 61, "amount": 1}]})", "rows[0].row:"},
    {"BreakdownKindNeedsFormB", R"({"form": "A", "breakdown": [{"kind": 9, "receipts": 1}]})", "breakdown[0].kind:"},
    {"BreakdownSeparatelyTaxedKind", R"({"form": "B", "breakdown": [{"kind": 18}]})", "breakdown[0].kind:"},
    {"BreakdownKindMissing", R"({"form": "A", "breakdown": [{"receipts": 1}]})", "breakdown[0].kind:"},
    {"BreakdownSalaryExpenses", R"({"form": "A", "breakdown": [{"kind": 6, "expenses": 1}]})",
     "breakdown[0].expenses:"},
    {"BreakdownBusinessExpenses", R"({"form": "B", "breakdown": [{"kind": 1, "expenses": 1}]})",
     "breakdown[0].expenses:"},
    {"BreakdownIncomeOfDividends", R"({"form": "A", "breakdown": [{"kind": 5, "income": 1}]})",
     "breakdown[0].income:"},
    {"BreakdownUnknownMember", R"({"form": "A", "breakdown": [{"kind": 5, "sub_kind": 1}]})",
     "breakdown[0].sub_kind:"},
    {"BreakdownNumberTwice", R"({"form": "A", "breakdown": [{"kind": 5, "number": 100}, {"kind": 6, "number": 100}]})",
     "breakdown[1].number:"},
    {"BreakdownNumberZero", R"({"form": "A", "breakdown": [{"kind": 5, "number": 0}]})", "breakdown[0].number:"},
    {"BreakdownNumberBeyondTheEngineNumbering", R"({"form": "A", "breakdown": [{"kind": 5, "number": 2147483600}]})",
     "breakdown[0].number:"},
    {"BreakdownIncomeWithoutReceipts",
     R"({"form": "B", "breakdown": [{"kind": 2, "receipts": 0, "income": -100000}]})",
     "breakdown[0].kind: the entries of kind 2 have no receipts"},
    {"BreakdownUnpaidBeyondWithheld", R"({"form": "A", "breakdown": [{"kind": 6, "withheld": 5, "unpaid": 6}]})",
     "breakdown[0].unpaid:"},
    {"BreakdownKindTotalBeyondTheSummary",
     R"({"form": "A", "breakdown": [{"kind": 6, "receipts": 600000000}, {"kind": 6, "receipts": 400000000}]})",
     "breakdown[1].receipts:"},
    {"BreakdownNotAList", R"({"form": "A", "breakdown": {"kind": 6}})", "breakdown:"},
    {"SpecificExpenditureWithBreakdownSalary",
     R"({"form": "A", "options": {"specific_expenditure": true}, "breakdown": [{"kind": 6, "receipts": 1}]})",
     "options.specific_expenditure:"},
    {"FourPensions", R"({"form": "A", "pensions": [{}, {}, {}, {"receipts": 1}]})", "pensions[3]:"},
    {"PensionPayerExpenses", R"({"form": "A", "pensions": [{"expenses": 1}]})", "pensions[0].expenses:"},
    {"SlipDependantsNegative", R"({"form": "A", "withholding_slips": [{"dependants": -1}]})",
     "withholding_slips[0].dependants:"},
    {"SlipSpouseNotBoolean", R"({"form": "A", "withholding_slips": [{"spouse": 1}]})", "withholding_slips[0].spouse:"},
    {"BeefCattleUnknownMember", R"({"form": "B", "beef_cattle": {"cows": 3}})", "beef_cattle.cows:"},
    {"BeefCattleNegativeReceipts", R"({"form": "B", "beef_cattle": {"cattle_receipts": -3}})",
     "beef_cattle.cattle_receipts:"},
    // The spouse and the dependants.
    {"SpouseUnknownMember", R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01", "salary": 1}})",
     "spouse.salary:"},
    {"SpouseNameMissing", R"({"form": "A", "spouse": {"birthday": "1960-01-01"}})", "spouse.name:"},
    {"SpouseNameBlank", R"({"form": "A", "spouse": {"name": "  ", "birthday": "1960-01-01"}})", "spouse.name:"},
    {"SpouseBirthdayMissing", R"({"form": "A", "spouse": {"name": "x"}})", "spouse.birthday:"},
    {"SpouseBornAfterTheYear", R"({"form": "A", "spouse": {"name": "x", "birthday": "2022-01-01"}})",
     "spouse.birthday:"},
    {"SpouseWrongCheckDigit",
     R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01", "my_number": "123456789019"}})",
     "spouse.my_number: is not a personal number: its check digit (the 12th digit) is wrong"},
    {"SpouseNumberAsNumber",
     R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01", "my_number": 123456789018}})",
     "spouse.my_number:"},
    {"SpouseDisabledAboveTheIncomeLimit",
     R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01", "income": 480001, "disability": 1}})",
     "spouse.disability:"},
    {"SpouseBesideItsRow",
     R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01"}, "rows": [{"id": 310, "amount": 1}]})",
     "rows[0].id: row 310 (spouse deduction) is computed from \"spouse\""},
    {"SpouseBesideASingleParent",
     R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01"}, "status": {"single_parent": true}})",
     "spouse: a taxpayer with a spouse"},
    {"DependantsNotAList", R"({"form": "A", "dependants": {"name": "x"}})", "dependants:"},
    {"NineDependants",
     R"({"form": "A", "dependants": [{"name": "1", "birthday": "2000-01-01"}, {"name": "2", "birthday": "2000-01-01"},
        {"name": "3", "birthday": "2000-01-01"}, {"name": "4", "birthday": "2000-01-01"},
        {"name": "5", "birthday": "2000-01-01"}, {"name": "6", "birthday": "2000-01-01"},
        {"name": "7", "birthday": "2000-01-01"}, {"name": "8", "birthday": "2000-01-01"},
        {"name": "9", "birthday": "2000-01-01"}]})",
     "dependants: takes at most 8"},
    {"DependantShortNumber", R"({"form": "A", "dependants": [{"name": "x", "birthday": "2000-01-01", "my_number": "12345"}]})",
     "dependants[0].my_number: must be a personal number of 12 digits"},
    {"DependantDisability", R"({"form": "A", "dependants": [{"name": "x", "birthday": "2000-01-01", "disability": 4}]})",
     "dependants[0].disability:"},
    {"ParentUnder70",
     R"({"form": "A", "dependants": [{"name": "x", "birthday": "1952-01-02", "parent_living_together": true}]})",
     "dependants[0].parent_living_together:"},
    {"DependantsBesideTheirLine",
     R"({"form": "B", "dependants": [], "rows": [{"row": 32, "amount": 1, "hand": false}]})",
     "rows[0].row: row 312 (dependant deduction) is computed from \"dependants\""},
    {"OneNumberTwice",
     R"({"form": "A", "spouse": {"name": "x", "birthday": "1960-01-01", "my_number": "123456789018"},
        "dependants": [{"name": "y", "birthday": "2000-01-01"}, {"name": "z", "birthday": "2000-01-01", "my_number": "123456789018"}]})",
     "dependants[1].my_number: is the same personal number as spouse.my_number"},
    // Numbers, sizes, keys and dates at the edges of what the reader takes.
    {"NumberBeyondDouble", SalaryOf("1e400"), "income[0].receipts: is a number too large to read"},
    {"HundredThousandDigits", SalaryOf(std::string(100000, '9')), "income[0].receipts: is a number too large to read"},
    {"MostNegativeInteger", SalaryOf("-9223372036854775808"),
     "income[0].receipts: must be an amount in whole yen from 0 to 999,999,999,999 (got -9,223,372,036,854,775,808)"},
    {"LargestUnsignedInteger", SalaryOf("18446744073709551615"), "income[0].receipts:"},
    {"AreaBeyondAnAmount",
     R"({"form": "A", "certified_housing": {"moved_in": "2021-04-10", "floor_area": 18446744073709551615}})",
     "certified_housing.floor_area:"},
    {"TooLarge", SalaryOf(std::string(1024 * 1024, ' ').append("1")), "larger than a description may be (at most 1,048,576 bytes)"},
    {"NestedTooDeep", std::string(40, '[') + std::string(40, ']'), "nests lists and objects deeper than 32 levels"},
    {"MemberTwice", R"({"form": "A", "form": "B"})", "form: appears twice"},
    {"NestedMemberTwice", R"({"form": "A", "income": [{"kind": 6, "receipts": 1, "receipts": 2}]})",
     "income[0].receipts: appears twice"},
    {"DateWithASign", R"({"form": "A", "taxpayer": {"birthday": "1950-+4-01"}})", "taxpayer.birthday:"},
    {"DateWithASpace", R"({"form": "A", "taxpayer": {"birthday": "1950- 4-01"}})", "taxpayer.birthday:"},
    {"DateOfOtherDigits", R"({"form": "A", "taxpayer": {"birthday": "１９５０-04-01"}})", "taxpayer.birthday:"},
    {"NegativeWithholding", R"({"form": "A", "rows": [{"id": 401, "amount": -999999999999}]})",
     "rows[0].amount: must be an amount in whole yen from 0"},
    {"NegativeSocialInsurance", R"({"form": "A", "rows": [{"id": 303, "amount": -800000, "hand": false}]})",
     "rows[0].amount: must be an amount in whole yen from 0"},
    {"NegativePrepaidTax", R"({"form": "B", "rows": [{"row": 54, "amount": -1}]})", "rows[0].amount:"},
    {"NegativeIncomeBeyondTheColumn", R"({"form": "B", "income": [{"kind": 1, "income": -100000000000}]})",
     "income[0].income: must be an amount in whole yen from -99,999,999,999 to 999,999,999,999"},
    {"NegativeSpouseIncomeBeyondTheColumn", R"({"form": "A", "rows": [{"id": 501, "amount": -100000000000}]})",
     "rows[0].amount: must be an amount in whole yen from -99,999,999,999"},
    // Text after a NUL byte, which the JSON reader would take for the end.
    {"NulByteBeforeMoreText", std::string(R"({"form": "A"})") + std::string(1, '\0') + R"({"form": "C"})",
     "not valid JSON at byte 14: a NUL byte"},
    {"NulByteInAText", std::string(R"({"form": "A", "taxpayer": {"name": "a)") + std::string(1, '\0') + R"(b"}})",
     "a NUL byte"},
    // Figures given only where the return's lines never take them.
    {"SalaryOnlyOnASlip", R"({"form": "A", "withholding_slips": [{"payer": "x", "paid": 5500000}]})",
     "withholding_slips[0].paid: a salary of 5,500,000 is given here, but the return's lines"},
    {"SlipWithholdingBesideASalaryLine",
     R"({"form": "A", "income": [{"kind": 6, "receipts": 5500000}],
        "withholding_slips": [{"payer": "x", "paid": 5500000, "withheld": 180300}]})",
     "withholding_slips[0].withheld: a withholding of 180,300 is given here, but the return's lines (row 401"},
    {"PensionOnlyOnThePensions",
     R"({"form": "A", "taxpayer": {"birthday": "1950-04-01"}, "pensions": [{"payer": "x", "receipts": 2400000}]})",
     "pensions[0].receipts: a public pension of 2,400,000"},
    {"PensionWithholdingOnlyOnThePensions",
     R"({"form": "B", "taxpayer": {"birthday": "1950-04-01"}, "income": [{"kind": 7, "receipts": 2400000}],
        "pensions": [{"payer": "x", "receipts": 2400000, "withheld": 30630}]})",
     "pensions[0].withheld: a withholding of 30,630"},
    {"PensionWithholdingBesideItsEntry",
     R"({"form": "A", "taxpayer": {"birthday": "1950-04-01"},
        "breakdown": [{"kind": 7, "payer": "x", "receipts": 2400000, "withheld": 0}],
        "pensions": [{"payer": "x", "receipts": 2400000, "withheld": 30630}]})",
     "pensions[0].withheld: a withholding of 30,630 is given here, but the return's lines (\"withheld\" of "
     "\"breakdown\" entries of kind 7) carry 0"},
    {"PensionWithoutABirthday", R"({"form": "A", "income": [{"kind": 7, "receipts": 2400000}]})",
     "taxpayer.birthday: is needed with public pension income"},
    {"PensionEntryWithoutABirthday",
     R"({"form": "A", "taxpayer": {"number": "77"}, "breakdown": [{"kind": 7, "payer": "x", "receipts": 2400000}]})",
     "taxpayer.birthday: is needed with public pension income"},
    {"RenameNotAFlag", R"({"form": "A", "rename": "yes"})", "rename: must be true or false"},
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class ComputeBadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(ComputeBadInputTest, ExitsWithTwoNamingTheMemberAndWritesNothing) {
  const BadInput& c = GetParam();
  TestInstallation inst;
  const std::string before = FileBytes(inst.DataFile());
  ASSERT_FALSE(before.empty());
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, c.json);
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find(c.member), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(FileBytes(inst.DataFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, ComputeBadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(ComputeArgumentsTest, BadArgumentsExitWithTwo) {
  TestInstallation inst;
  const std::string before = FileBytes(inst.DataFile());
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"compute"}, "no description"},
      {{"compute", ExamplePath("salaried.json"), "--colour"}, "unknown option --colour"},
      {{"compute", ExamplePath("salaried.json"), "--root"}, "missing folder after --root"},
      {{"compute", inst.Root() + "/missing.json", "--root", inst.Root()}, "cannot read"},
      {{"compute", ExamplePath("salaried.json"), "--root", inst.Root() + "/elsewhere"}, "holds no installation"},
      {{"compute", inst.Root(), "--root", inst.Root()}, "holds no description files"},
      {{"compute", "/dev/zero", "--root", inst.Root()}, "/dev/zero is larger than a description may be"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(FileBytes(inst.DataFile()), before);
}

// Lines that hold a total income or a difference may be negative, down to
// what the form's column holds.
TEST(ComputeNegativeAmountsTest, TakenWhereTheFormHoldsThem) {
  TestInstallation inst;
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, R"({
    "form": "B", "third_table": true,
    "income": [{"kind": 1, "income": -99999999999}],
    "rows": [{"id": 501, "amount": -5000}, {"id": 3401, "amount": -1000}]
  })");
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// A taxpayer number stored under another name belongs to someone else: the
// run would rename that taxpayer and overwrite the return. It is refused,
// writing nothing, unless the description says "rename": true.
TEST(ComputeTaxpayerTest, ANumberStoredUnderAnotherNameIsRefusedUnlessRenamed) {
  TestInstallation inst;
  ASSERT_EQ(RunCli({"compute", ExamplePath("salaried.json"), "--root", inst.Root()}).exitCode, 0);
  const std::string before = FileBytes(inst.DataFile());
  const std::string other = R"({"taxpayer": {"number": "1001", "name": "佐藤 花子"}, "form": "A")";
  const CliResult refused = RunCli({"compute", "-", "--root", inst.Root()}, other + "}");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("taxpayer.name: taxpayer 1001 is stored as \"山田 太郎\", not \"佐藤 花子\""),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(FileBytes(inst.DataFile()), before);

  const CliResult renamed = RunCli({"compute", "-", "--root", inst.Root()}, other + R"(, "rename": true})");
  EXPECT_EQ(renamed.exitCode, 0) << renamed.err;
  EXPECT_EQ(QueryText(inst.DataFile(), "SELECT UserName FROM KumiaiTbl WHERE KumiaiNo = '1001'"), "佐藤 花子");
  // The same name, or none, is no rename.
  for (const char* same : {R"({"taxpayer": {"number": "1001", "name": "佐藤 花子"}, "form": "A"})",
                           R"({"taxpayer": {"number": "1001"}, "form": "A"})"}) {
    const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, same);
    EXPECT_EQ(r.exitCode, 0) << r.err;
  }
}

// Public pension income needs the taxpayer's birthday, which decides the
// pension deduction: given in the description or stored with the taxpayer.
TEST(ComputeTaxpayerTest, PensionIncomeNeedsABirthdayGivenOrStored) {
  TestInstallation inst;
  const std::string pension = R"({"taxpayer": {"number": "77"}, "form": "A",
                                  "income": [{"kind": 7, "receipts": 2400000}]})";
  const CliResult refused = RunCli({"compute", "-", "--root", inst.Root()}, pension);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("taxpayer.birthday: is needed with public pension income"), std::string::npos)
      << refused.err;
  ASSERT_EQ(RunCli({"compute", "-", "--root", inst.Root()},
                   R"({"taxpayer": {"number": "77", "birthday": "1950-04-01"}, "form": "A"})")
                .exitCode,
            0);
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, pension);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(json::parse(r.out)["totals"]["total_income"], 1300000);  // 65 or over: less 1,100,000
}

}  // namespace
}  // namespace rudoru21::test
