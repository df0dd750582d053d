#pragma once
// The description's "statements" and "depreciation" sections: the settled
// figures of the agriculture and real-estate income statements, and the
// assets of their depreciation schedules.
//
//   "statements": {"agriculture": {"revenue": 6000000, "expenses": 3200000,
//                                  "family_employee_deduction": 860000,
//                                  "family_employees": [{"name": "...", "relationship": "妻",
//                                                        "age": 58, "months": 12}]},
//                  "real_estate": {"revenue": 2400000, "expenses": 600000}},
//   "depreciation": [{"statement": "agriculture", "name": "トラクター", "acquired": "2021-04-15",
//                     "cost": 3000000, "useful_life": 7, "method": "declining_balance"}]
//
// The engine computes each asset's depreciation, takes the part the
// statement claims into its expenses, and the return reads the statement's
// revenue and income as the agriculture and real-estate incomes of form B.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "statements/mKS_SyusiT.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// One statement's settled figures.
struct StatementInput {
  Currency revenue;                  // 収入金額 (total)
  Currency expenses;                 // the expenses other than depreciation
  Currency familyEmployeeDeduction;  // 専従者控除
  std::vector<mKS_SyusiT::FamilyEmployeeLine> employees;
};

// One asset of a statement's depreciation schedule (GenkaTBL row).
struct AssetInput {
  Long statement = 0;  // CyohyoID: 501 agriculture, 502 real estate
  std::string name;
  Long kind = 0;       // asset kind (9 cattle and horses, 8 and 11 their own rules)
  Date acquired;
  Currency cost;
  Currency openingBookValue;  // the cost for an asset acquired in 2021
  Long usefulLife = 0;
  Long method = 0;            // 1 to 4
  Currency rate;              // the method's rate (from the 2021 tables unless given)
  Currency revisedRate;       // declining balance: revised rate and guarantee
  std::int64_t guarantee = 0; //   (hundred-thousandths), from the tables
  Currency residualPercent;   // earlier rules only
  Currency limitPercent;
  Currency revisedCost;       // declining balance in its revised years
  Currency businessPercent = Currency(100);
  Currency additional;
  Long disposal = 0;          // 0 in use, 1 retired, 2 sold
  Date disposed;
};

struct StatementsInput {
  std::optional<StatementInput> agriculture;
  std::optional<StatementInput> realEstate;
  std::vector<AssetInput> assets;
  bool Any() const { return agriculture || realEstate; }
};

// Reads "statements" and "depreciation" (after the income and the rows) into
// d.statements; refuses an income line of a kind a statement gives, and row
// 502 beside the statements.
void ReadStatementsSection(const nlohmann::json& doc, ComputeDescription& d);

// Computes every asset's depreciation with the engine's calculator, stores
// the rows and the statements in the return's work data file as the
// statement screens do (a statement left out is removed), and enters what the
// return reads from them: each statement's revenue and income on its form B
// line, and the family-employee deductions on row 502.
void EnterStatements(const ComputeDescription& d);

// The statements' figures ("statement_agriculture", "statement_real_estate")
// and each asset's row ("depreciation_1", ...) as the data file keeps them.
void ReportStatements(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
