#pragma once
// The income detail sections of a return description: the income breakdown
// (entry by entry), the salary withholding slips, the public-pension payers
// and the beef-cattle figures. Parsed with the description, entered through
// the schedule classes, and the breakdown reported back as stored.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;

// One entry of the income breakdown ("breakdown": [...]).
struct BreakdownEntry {
  Long number = 0;       // the entry's number; 0: a new entry, numbered by the engine
  Long kind = 0;         // income kind, as for "income" lines
  std::string payer;
  Currency receipts;
  Currency expenses;     // kinds 5, 8, 9, 10, 11, 22
  Currency income;       // kinds 1 to 3 (business, agriculture, real estate)
  Currency withheld;     // withholding tax
  Currency unpaid;       // of it not yet paid
  std::string description;
};

// One salary withholding slip ("withholding_slips": [...]).
struct WithholdingSlipInput {
  std::string payer;
  Currency paid;            // salary paid
  Currency afterDeduction;  // after the employment income deduction
  Currency deductions;      // income deductions applied
  Currency withheld;
  bool spouse = false;      // the spouse deduction is claimed
  Long dependants = 0;      // other dependants claimed
  bool widow = false;       // the widow status is claimed
};

// One public-pension payer ("pensions": [...], at most 3).
struct PensionInput {
  std::string payer;
  Currency receipts;
  Currency withheld;
};

// The beef-cattle figures ("beef_cattle": {...}): agriculture as a whole, the
// part from beef cattle and the rest, each with receipts, expenses, the
// family-employee deduction and the income; and three single figures.
struct BeefCattleInput {
  struct Part {
    Currency receipts, expenses, familyDeduction, income;
  };
  Part agriculture, cattle, difference;
  Currency cattleReceiptsPart;
  Currency saleReceipts;
  Currency percentageLine;
};

struct IncomeDetails {
  std::vector<BreakdownEntry> breakdown;
  std::vector<WithholdingSlipInput> withholdingSlips;
  std::vector<PensionInput> pensions;
  std::optional<BeefCattleInput> beefCattle;

  // The first breakdown entry of a kind, or nullptr.
  const BreakdownEntry* BreakdownOfKind(Long kind) const;
};

// Whether the return's lines carry receipts of `kind`: an income line or
// breakdown entries of the kind with receipts.
bool ReturnCarriesReceipts(const ComputeDescription& d, Long kind);

// Reads the sections from the description document into d.incomeDetails and
// checks them against the rest of d (form, income lines, rows, options), which
// must be read first. Raises InputError naming the member.
void ReadIncomeDetails(const nlohmann::json& doc, ComputeDescription& d);

// Enters the sections into the open return as a front end does: the stored
// breakdown entries and slips are replaced by the description's, the pension
// slots and the beef-cattle record are set (cleared when not given); then
// the breakdown's totals go to the income summary (the kinds it has entries
// for) and its withholding totals onto rows 401, 503 and 504. Raises
// std::runtime_error naming the schedule that failed.
void EnterIncomeDetails(const ComputeDescription& d);

// The breakdown entries stored for the return, in number order.
std::vector<BreakdownEntry> StoredBreakdown(Long declarationID);

// The entries as the JSON list of "breakdown", in the description's own
// members, so that the list can be given back as it is.
std::string BreakdownJson(const std::vector<BreakdownEntry>& entries);

}  // namespace rudoru21::cli
