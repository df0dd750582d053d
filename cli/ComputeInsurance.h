#pragma once
// The description's "insurance" section: the premiums of the insurance
// schedules, from which the command computes the 2021 deductions and enters
// them on rows 303 to 306 the way a front end does.
//
//   "insurance": {"social": [812000, 45000], "small_business": [240000],
//                 "life": {"general_new": 80000, "general_old": 0, "pension_new": 0,
//                          "pension_old": 60000, "care": 30000},
//                 "earthquake": {"earthquake": 30000, "long_term_old": 12000},
//                 "policies": [{"kind": "life", "company": "...", "premium": 80000,
//                               "outside_year_end": 0}]}
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "InsuranceRules2021.h"
#include "core/Currency.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// One contract behind the life or earthquake figures.
struct PolicyInput {
  enum class Kind { Life, Earthquake, LongTerm };
  Kind kind = Kind::Life;
  std::string company;
  Currency premium;
  Currency outsideYearEnd;  // part of the premium outside the year-end adjustment
};

struct InsuranceInput {
  std::vector<Currency> social;         // up to 3 premiums (社会保険料)
  std::vector<Currency> smallBusiness;  // up to 4 premiums (小規模企業共済等掛金)
  LifePremiums life;
  Currency earthquake;                  // earthquake insurance premiums
  Currency longTermOld;                 // long-term damage insurance premiums, old contracts
  std::vector<PolicyInput> policies;
};

// Reads the section of the description `doc` into d.insurance, after the
// rows; a row the section writes (303 to 306) given in "rows" as well is
// refused.
void ReadInsurance(const nlohmann::json& doc, ComputeDescription& d);

// Enters the section in the insurance schedules of the current return and
// writes rows 303 to 306; without the section the schedules are emptied and
// those rows not given in "rows" go to 0.
void EnterInsurance(const ComputeDescription& d);

// The schedules' figures, after the return is computed, into
// report.schedules: "insurance" (the premium totals and the deductions).
void ReportInsurance(ReturnReport& report);

}  // namespace rudoru21::cli
