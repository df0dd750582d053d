#pragma once
// The description's sections of the deductions that follow the taxpayer's own
// circumstances: "medical" (medical expenses), "status" (working student,
// widow, single parent; the disability comes from "taxpayer") and "casualty"
// (casualty loss). Each is read, entered into the engine and reported here.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// The register's Sex of the taxpayer ("taxpayer.sex").
inline constexpr Long kRegisterSexFemale = 1;
inline constexpr Long kRegisterSexMale = 0;

// One payment of the medical expense breakdown.
struct MedicalItemInput {
  std::string patient;
  std::string payee;
  Currency paid;
  Currency reimbursed;
};

struct MedicalInput {
  Long regime = 1;                      // 1 medical expenses, 2 specified medicines
  Currency paid;                        // the items' sum when items are given
  Currency reimbursed;
  std::vector<MedicalItemInput> items;  // empty: the totals alone
};

struct StatusInput {
  bool workingStudent = false;
  bool widow = false;
  bool singleParent = false;
};

struct CasualtyInput {
  Currency loss;
  Currency reimbursed;
  Currency disasterExpenses;            // the disaster-related part of the net loss
};

// A section left out is an empty schedule.
struct PersonalDeductionsInput {
  std::optional<MedicalInput> medical;
  std::optional<StatusInput> status;
  std::optional<CasualtyInput> casualty;
};

// Reads the three sections of the description `doc` into d.personal, after
// the rest of d is read. Raises InputError naming the member for a bad value,
// and naming both for a section beside a form line of the same deduction
// (302 beside "medical", 301 beside "casualty", 308 beside a widow or single
// parent and 309 beside a working student in "status").
void ReadPersonalDeductions(const nlohmann::json& doc, ComputeDescription& d);

// Enters the sections into the open return as the front end's screens do:
// the medical regime, the breakdown rows (into the work data file) or the
// totals, the status claims and the casualty loss; every schedule starts
// cleared, so that a section left out leaves it empty. Raises
// std::runtime_error when the breakdown cannot be written.
void EnterPersonalDeductions(const ComputeDescription& d);

// The schedules' own figures, after the return is computed, into
// report.schedules: "medical", "working_student_disability",
// "widow_single_parent", "casualty".
void ReportPersonalDeductions(ReturnReport& report);

}  // namespace rudoru21::cli
