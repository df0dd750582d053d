#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "ComputeDonations.h"
#include "ComputeFamily.h"
#include "ComputeFamilyEmployees.h"
#include "ComputeOtherSchedules.h"
#include "ComputeInsurance.h"
#include "ComputeIncomeDetails.h"
#include "ComputeHousing.h"
#include "ComputePersonalDeductions.h"
#include "ComputeRetrofitCredits.h"
#include "ComputeSeparateIncome.h"
#include "ComputeStatements.h"

namespace rudoru21::cli {

// The description of one return that `rudoru21 compute` reads (JSON). Every
// member but "form" is optional; amounts are whole yen. The format only grows:
// a description that an earlier version accepted keeps its meaning.

struct TaxpayerInput {
  std::optional<std::string> number;  // taxpayer number (1 to 12 digits); a new one when missing
  std::optional<std::string> name;
  std::optional<Date> birthday;
  std::optional<Long> disability;     // 0 none, 1 disabled, 2 specially disabled
  std::optional<Long> sex;            // the register's Sex: 1 "F", 0 "M"
};

// One line of the income summary: the amounts of one income kind.
struct IncomeInput {
  Long kind = 0;                      // SyuruiID 1 to 22
  Currency receipts;
  Currency expenses;
  Currency income;                    // entered: business, agriculture, real estate, kinds 12 to 21
  std::string description;
};

// One amount written on the return form, named by its row ID ("id": 303,
// the same line on either form) or by its line number on the return's form
// ("row": 54). First-table lines are resolved to `row`; the third table's
// totals (IDs 3401, 3402) keep their ID with `row` 0.
struct RowInput {
  Long id = 0;                        // 0 when the line was named by number
  Long row = 0;                       // line of the return's first table
  Currency amount;
  bool hand = true;                   // entered by hand: the engine keeps it
  bool ThirdTableTotal() const { return row == 0; }
};

struct OptionsInput {
  bool autoOffset = true;             // the profit and loss offset is automatic
  bool dividendCreditAuto = true;     // the dividend credit is computed
  bool specificExpenditure = false;   // specific-expenditure rule for salary
};

// A loss carried from an earlier year ("losses"): its year (2018 to 2020), its
// line in that year's block of the fourth table's carried_loss grid, and the
// part not yet deducted.
struct CarriedLossInput {
  Long year = 0;
  Long line = 0;
  Currency amount;
};

struct ComputeDescription {
  TaxpayerInput taxpayer;
  bool formB = false;
  bool blue = false;
  bool thirdTable = false;
  bool lossReturn = false;
  std::vector<IncomeInput> income;
  std::vector<RowInput> rows;
  OptionsInput options;
  IncomeDetails incomeDetails;        // breakdown, withholding slips, pensions, beef cattle
  PersonalDeductionsInput personal;   // "medical", "status", "casualty"
  std::optional<InsuranceInput> insurance;  // "insurance"; none: empty schedules
  std::optional<DonationsInput> donations;  // "donations"; none: empty schedules
  std::vector<CarriedLossInput> losses;  // "losses": needs loss_return
  bool amend = false;                    // "amend": start an amendment of the stored return
  bool rename = false;                   // "rename": a stored taxpayer of the number takes taxpayer.name
  std::optional<HousingInput> housing;  // the housing loan credit
  FamilyInput family;                    // "spouse", "dependants"
  RetrofitCreditsInput retrofit;        // the credits of row 403
  StatementsInput statements;            // "statements" and "depreciation"
  SeparateIncomeInput separate;          // "third_table" lines and the four third-table schedules
  std::optional<std::vector<FamilyEmployeeInput>> familyEmployees;  // "family_employees"
  OtherSchedulesInput otherSchedules;    // "resident_tax", "business_tax", "tax_accountant", "notes"

  // The return's form type bits (B_Type): 0 form A; 1 form B, + 2 blue,
  // + 4 third table, + 8 loss return.
  Long FormTypeBits() const;
  // The income line of a kind, or nullptr.
  const IncomeInput* IncomeOf(Long kind) const;
  // The entry that writes first-table line `row`, or nullptr.
  const RowInput* EntryForRow(Long row) const;
  // The entry that writes third-table total `id` (3401, 3402), or nullptr.
  const RowInput* EntryForThirdTableTotal(Long id) const;
  // True when some member of the family or a family employee has a personal number.
  bool HasPersonalNumbers() const;
  // True when the return's lines have public pension receipts (an income line
  // or breakdown entries of kind 7).
  bool HasPublicPensionIncome() const;
};

// A description that cannot be used. `member` is the path of the offending
// member ("income[1].kind", "form"), empty when the text as a whole is wrong.
class InputError : public std::runtime_error {
 public:
  InputError(std::string member, const std::string& message)
      : std::runtime_error(member.empty() ? message : member + ": " + message), member_(std::move(member)) {}
  const std::string& Member() const { return member_; }

 private:
  std::string member_;
};

// Parses and checks a description. Raises InputError naming the first member
// that is missing, of the wrong type, out of range or in conflict with the
// rest (unknown members included, so that a misspelt name is not ignored).
ComputeDescription ParseDescription(const std::string& jsonText);

// A form line of a deduction that a section computes may not be entered too:
// raises InputError naming the entry of `rowID` in d.rows, if any, and the
// section ("\"medical\"").
void RefuseRowBesideSection(const ComputeDescription& d, Long rowID, const char* deduction, const std::string& section);

// The amounts a description may give: what a column of twelve places on the
// form holds, one of them taken by the sign of a negative amount.
inline constexpr std::int64_t kMaxInputYen = 999'999'999'999;
inline constexpr std::int64_t kMinInputYen = -99'999'999'999;

// The largest description the command reads (1 MiB); a longer text, or an
// endless stream, is refused once this much has been read.
inline constexpr std::size_t kMaxDescriptionBytes = 1024 * 1024;

// Row IDs a description may write: the deductions (301 to 310, 312), the
// credits and tax rows (401 to 407), the other figures (501 to 504) and the
// third table's totals (3401, 3402). The basic deduction (313) is left out:
// the engine always computes it.
const std::vector<Long>& WritableRowIDs();

// The line of form A or B a description's kind of income is entered on in
// the income summary: form A has six lines (salary, public pensions, other
// miscellaneous, dividends, temporary, business-type miscellaneous); form B
// has one line per kind. 0 when the form has no line for the kind.
Long SummaryLineOfKind(Long kind, bool formB);
// The kinds the income summary of a form has lines for, in line order.
const std::vector<Long>& SummaryKinds(bool formB);

}  // namespace rudoru21::cli
