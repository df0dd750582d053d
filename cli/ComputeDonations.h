#pragma once
// The description's "donations" section: the donations the front end has
// sorted into the deduction and the credits, and the list of donations.
//
//   "donations": {"deduction": 50000, "political": 20000, "npo": 0, "public_interest": 10000,
//                 "items": [{"type": 2, "payee": "...", "address": "...", "amount": 20000,
//                            "date": "2021-06-01"}]}
//
// The engine computes the donation deduction (row 307) and the credits (row
// 404) from the amounts and the return's income and tax.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// One donation of the list.
struct DonationItem {
  Long type = 0;  // 1, 3, 7 to 11 under the deduction; 2, 4, 5, 6, 12 for the credits
  std::string payee;
  std::string address;
  Currency amount;
  Date date;
};

struct DonationsInput {
  Currency deduction;       // donations claimed under the deduction
  Currency political;       // political party donations claimed as credit
  Currency npo;             // certified non-profit organisations, as credit
  Currency publicInterest;  // public-interest corporations, as credit
  std::vector<DonationItem> items;
};

// Reads the section of the description `doc` into d.donations, after the
// rows; rows 307 and 404 given in "rows" as well are refused.
void ReadDonations(const nlohmann::json& doc, ComputeDescription& d);

// Enters the section in the donation schedules of the current return (an
// empty section without it) as the donation screens do; the income
// calculation that follows computes the rows.
void EnterDonations(const ComputeDescription& d);

// The deduction and the credits the engine computed, into report.schedules:
// "donations".
void ReportDonations(ReturnReport& report);

}  // namespace rudoru21::cli
