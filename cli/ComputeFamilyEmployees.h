#pragma once
// The description's "family_employees" section: the relatives who work in
// the business of a blue return and the salaries paid to them (青色事業専従者
// 給与). Their total is row 502 of form B, and each salary reduces the income
// of the business it is paid by.
//
//   "family_employees": [{"name": "山田 花子", "relation": "妻", "birthday": "1965-03-03",
//                         "months": 12, "work": "経理", "salary": 1200000, "business": 1,
//                         "my_number": "123456789018"}]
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

struct FamilyEmployeeInput {
  std::string name;
  std::string relation;
  Date birthday;
  Long months = 0;
  std::string work;
  Currency salary;
  Long business = 1;     // the income kind the salary is a cost of: 1, 2 or 3
  std::string myNumber;  // 12 digits with a valid check digit, or empty
};

// Reads "family_employees" (after the income lines and the rows) into
// d.familyEmployees. Raises InputError naming the member: a bad value, a
// business without an income line, the section on a white return or beside
// row 502 in "rows", a personal number given twice.
void ReadFamilyEmployees(const nlohmann::json& doc, ComputeDescription& d);

// Enters the employees as the front end does (the form's two lines, or the
// long list around PreLoad and AfterSave), which writes row 502; each
// business income line becomes its entered income less the salaries it pays.
// Without the section the schedule is emptied.
void EnterFamilyEmployees(const ComputeDescription& d);

// "family_employees" (each employee with the personal number masked, the
// count, the salary total and row 502) into report.schedules.
void ReportFamilyEmployees(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
