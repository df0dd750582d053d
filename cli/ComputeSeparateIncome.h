#pragma once
// The separately taxed income of a form B return with the third table: the
// lines of the third table the entry screen takes ("third_table" as an
// object), and the four schedules of the third table ("separate_income",
// "special_provisions", "retirement", "separate_dividends").
//
//   "third_table": {"listed_dividend_receipts": 500000, "T-19": 480000, "stock_loss_deducted": 0}
//   "separate_income": [{"kind": 14, "description": "...", "expenses": 2000000, "difference": 8000000,
//                        "special_deduction": 3000000}]
//   "special_provisions": [{"law": 1, "article": [35, 0, 0], "paragraph": 1, "item": 0}]
//   "retirement": {"address": "...", "deduction": 15000000}
//   "separate_dividends": {"description": "...", "receipts": 500000, "interest": 20000, "withheld": 76575}
//
// The incomes of the separately taxed kinds 12 to 21 come from "income"
// lines; the taxes of the third table that the engine leaves as stored
// (short-term gains, shares, futures, forest, retirement) are worked out as
// the entry screen works them out unless the description gives them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

struct ThirdTableLineInput {
  Long line = 0;
  Currency amount;
  std::string path;  // the member that gave it
};

struct SeparateLineInput {
  Long kind = 0;  // Syurui
  std::string description;
  Currency expenses;
  Currency differenceBefore;
  Currency difference;
  Currency differenceOfTransfer;
  Currency specialDeduction;
};

struct ProvisionInput {
  Long law = 0;
  Long article[3] = {0, 0, 0};
  Long paragraph = 0;
  Long item = 0;
};

struct RetirementInput {
  std::string address;
  Currency deduction;
  std::string receiptsUpper;
  Currency receiptsLower;
  std::string deductionUpper;
};

struct SeparateDividendsInput {
  std::string description;
  Currency receipts;
  Currency interest;
  std::optional<Currency> difference;  // receipts less interest unless given
  Currency withheldStock;
  Currency withheldDividend;
  std::optional<Currency> withheld;    // the two parts unless given
};

// A section left out is an empty schedule.
struct SeparateIncomeInput {
  std::vector<ThirdTableLineInput> lines;
  std::vector<SeparateLineInput> separateLines;
  std::vector<ProvisionInput> provisions;
  std::optional<RetirementInput> retirement;
  std::optional<SeparateDividendsInput> dividends;
  bool Any() const { return !separateLines.empty() || !provisions.empty() || retirement || dividends; }
};

// Reads "third_table" (when an object) and the four sections into
// d.separate, after "third_table" as a flag, the income lines and the rows.
// Raises InputError naming the member: a line the engine computes, a line an
// income line of kinds 12 to 21 gives as well, a section without the third
// table.
void ReadSeparateIncome(const nlohmann::json& doc, ComputeDescription& d);

// Enters the schedules, the income lines of kinds 12 to 21 (into the income
// summary and onto their third-table lines) and the third-table lines, as the
// entry screens do. Runs before the income breakdown is entered, so that the
// separately taxed dividends' withholding counts in its withholding total.
void EnterSeparateIncome(const ComputeDescription& d);

// After the computation: the taxes of the third table that the description
// does not give, worked out as the entry screen works them out from the
// taxable incomes, written onto their lines (the return follows them).
void EnterScreenThirdTableTaxes(const ComputeDescription& d);

// "separate_income" (the lines and the special deductions counted in the
// separately taxed totals) and "separate_dividends" into report.schedules.
void ReportSeparateIncome(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
