#pragma once
// The description's "spouse" and "dependants" sections: the family the spouse
// deduction (row 310), the dependant deduction (row 312), the disability
// deduction and the income-adjustment deduction of salaries read.
//
//   "spouse":     {"name": "山田 花子", "birthday": "1960-05-01", "income": 300000,
//                  "disability": 0, "my_number": "123456789018"}
//   "dependants": [{"name": "山田 一郎", "birthday": "2002-04-01", "relation": "子",
//                   "parent_living_together": false, "disability": 0, "my_number": "..."}]
//
// A personal number is kept enciphered in the personal-number store and
// reported masked, never in clear.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// What the spouse and a dependant have in common.
struct FamilyMemberInput {
  std::string name;
  Date birthday;
  Long disability = 0;   // 0 none, 1 disabled, 2 specially disabled, 3 specially disabled living together
  std::string myNumber;  // 12 digits with a valid check digit, or empty
};

struct SpouseInput : FamilyMemberInput {
  Currency income;       // the spouse's total income (a loss may be negative)
};

struct DependantInput : FamilyMemberInput {
  std::string relation;
  bool parentLivingTogether = false;  // a parent of 70 or over living with the taxpayer
};

// A section left out is an empty schedule.
struct FamilyInput {
  std::optional<SpouseInput> spouse;
  std::optional<std::vector<DependantInput>> dependants;
};

// A personal number member: 12 digits whose check digit is right. Raises
// InputError naming `path`; the number itself never appears in a message.
std::string ReadMyNumber(const nlohmann::json& v, const std::string& path);
// A personal number as the report shows it: masked, "" when there is none.
std::string MaskedMyNumber(const std::string& number);

// Reads the two sections of the description `doc` into d.family, after the
// rows and the status are read. Raises InputError naming the member for a bad
// value (a personal number with a wrong check digit among them), and naming
// both for a section beside its form line (310 beside "spouse", 312 beside
// "dependants") or a spouse beside a widow or single parent in "status".
void ReadFamily(const nlohmann::json& doc, ComputeDescription& d);

// Enters the sections into the spouse and dependant schedules of the open
// return as the front end's screens do: each schedule starts cleared, the
// dependants' categories follow their birth dates at the end of 2021.
void EnterFamily(const ComputeDescription& d);

// The schedules' figures into report.schedules: "spouse" (kind, income,
// deduction, the personal number masked) and "dependants" (each one's
// category and deduction, the counts and the total).
void ReportFamily(ReturnReport& report);

}  // namespace rudoru21::cli
