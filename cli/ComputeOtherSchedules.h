#pragma once
// The description's sections of the items the return only carries, stored as
// given: nothing is computed from them and they write no form line.
//
//   "resident_tax": {"collection": 2, "dividend_item": 0, "non_resident": 0,
//                    "relative_name": "山田 一郎", "relative_address1": "...", "relative_address2": "...",
//                    "employee_name": "山田 花子", "employee_salary": 860000,
//                    "dividend_levy": 1500, "share_levy": 2500, "dividends_not_declared": true}
//   "business_tax": {"item_number": "07", "income": 4200000, "real_estate_income": 0,
//                    "blue_deduction": 650000, "transfer_loss": 0, "start_or_close": 1,
//                    "start_or_close_date": "2021-04-01", "other_prefecture_offices": 0}
//   "tax_accountant": {"name": "税理 太郎", "tel": "03-1234-5678", "article_30": true,
//                      "article_33_2": false, "address1": "...", "address2": "..."}
//   "notes": {"provisions": "措法41条の2の2"}
//
// Every member is optional; the codes (collection, start_or_close,
// other_prefecture_offices) are the front end's, 0 to 99; item_number is a text;
// amounts are not negative but the business-tax incomes.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "schedules/mSK_JigyozeiT.h"
#include "schedules/mSK_JyuminzeiT.h"
#include "schedules/mSK_TekiyoT.h"
#include "schedules/mSK_ZeirisiT.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// Each section as the record it fills; none: the schedule is emptied.
struct OtherSchedulesInput {
  std::optional<mJyuminzeiTBL> residentTax;
  std::optional<mJigyozeiTBL> businessTax;
  std::optional<mZeirisiTBL> taxAccountant;
  std::optional<mTekiyoTBL> notes;
};

// Reads the four sections into d.otherSchedules. Raises InputError naming the
// member.
void ReadOtherSchedules(const nlohmann::json& doc, ComputeDescription& d);

// Writes each schedule from its section, or empties it when the section is
// left out, so that nothing an earlier run stored stays behind.
void EnterOtherSchedules(const ComputeDescription& d);

// The described sections, as stored, into report.schedules.
void ReportOtherSchedules(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
