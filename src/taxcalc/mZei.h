#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/FormLayout.h"

namespace rudoru21::mZei {

// The tables and row maps of the return form are the form layout's
// (declaration/FormLayout.h); the computation reads them through these names.
using FormTable = layout::Table;
using FormRowMap = layout::FormRowMap;
using ThirdTableRowMap = layout::ThirdTableRowMap;
using AmendedRowMap = layout::AmendedRowMap;

// Builds the row label arrays from the form layout's labels. Called once by
// the start-up before any return is opened; calling it again rebuilds the
// same data.
void BuildFormTables();

// The label array of a table (form A 49 labels, form B 69 plus one empty
// text, third table 46, amended-return table 51). Built on first use if the
// start-up has not built it yet.
const std::vector<std::string>& FormLabels(FormTable table);
// Label of row iNo (1-based) of a table; empty when the table has no such label.
std::string FormLabel(FormTable table, Long iNo);

const FormRowMap& FormARowMap();
const FormRowMap& FormBRowMap();
const ThirdTableRowMap& ThirdRowMap();
const AmendedRowMap& AmendedRowsMap();

// ---- Rules of the computation (pure functions of their arguments) ----

// Income tax on a taxable amount by the progressive rate table; 0 for a
// negative amount. An amount at a bound belongs to the next line.
Currency TaxOnTaxable(Currency taxable);
// Basic deduction by total income (480,000 up to 24,000,000, then 320,000,
// 160,000 and 0).
Currency BasicDeductionFor(Currency totalIncome);
// An income truncated to a whole 1,000 yen toward zero.
Currency TruncateToThousand(Currency amount);
// Total income less deductions, floored at 0, truncated to a whole 1,000 yen.
Currency TaxableIncomeFor(Currency totalIncome, Currency deductions);
// Reconstruction special income tax: 2.1 % of the base tax, fractions of a yen dropped.
Currency ReconstructionTaxFor(Currency baseTax);
// Dividend credit on dividend income with the taxable income it lies in:
// 10 % of the dividends within 10,000,000 yen of taxable income and 5 % of the
// rest, the sum rounded up to a whole yen. With flatRate (a loss return
// without the third table): 10 % rounded up, floored at 0.
Currency DividendCreditFor(Currency dividends, Currency taxable, bool flatRate);

// The amount to pay or the refund and the deferral of a return.
struct Settlement {
  Currency declaredTax;    // form B only
  Currency amountToPay;    // whole 100 yen
  Currency refund;         // whole yen
  Currency deferred;       // cleared when above half the amount to pay
  Currency paidByDueDate;
};
// From the income and reconstruction tax, the foreign tax credit, the
// withholding, the prepaid tax (form B only; nullopt on form A, which has no
// declared tax row) and the deferred amount as entered.
Settlement SettleTax(Currency tax, Currency foreignTaxCredit, Currency withholding,
                     std::optional<Currency> prepaidTax, Currency deferred);

// Separately taxed incomes of the third table that its taxable incomes and
// the long-term capital gains tax read.
struct ThirdTableIncomes {
  std::array<Currency, 11> income{};  // T-12 to T-22
  Currency stockLossDeducted;         // T-40
  Currency dividendLossDeducted;      // T-42
  Currency futuresLossDeducted;       // T-43
};
// The taxable incomes of the third table part by part, each truncated to a
// whole 1,000 yen: the total of deductions absorbed by the comprehensive
// income first, then by the separate incomes in their fixed order.
struct ThirdTableTaxableParts {
  Currency comprehensive;                             // T-23
  Currency shortGeneral, shortReduced;                // T-24
  Currency longGeneral, longSpecified, longLight;     // T-25
  Currency unlistedStock, listedStock;                // T-26
  Currency listedDividends, futures, forest, retirement;  // T-27 to T-30
};
ThirdTableTaxableParts ThirdTableTaxablePartsOf(Currency comprehensiveIncome, Currency deductions,
                                                const ThirdTableIncomes& incomes);
// The taxable incomes T-23 to T-30: the total of deductions absorbed by the
// comprehensive income first, then the separate incomes in their fixed order,
// each part truncated to a whole 1,000 yen.
std::array<Currency, 8> ThirdTableTaxableIncomes(Currency comprehensiveIncome, Currency deductions,
                                                 const ThirdTableIncomes& incomes);
// Tax on the long-term capital gains (T-33) after what the deductions leave.
Currency LongTermCapitalGainsTax(Currency comprehensiveIncome, Currency deductions,
                                 const ThirdTableIncomes& incomes);
// Tax on the separately taxed listed dividends (T-35): 15 % of the taxable amount.
Currency ListedDividendTax(Currency taxable);
// The taxes of the third table that the computation leaves as stored, as the
// third table's entry screen works them out from the taxable parts:
// short-term gains (T-32), shares (T-34), futures (T-36), forest (T-37),
// retirement (T-38).
struct ScreenThirdTableTaxes {
  Currency shortTerm, stocks, futures, forest, retirement;
};
ScreenThirdTableTaxes ScreenThirdTableTaxesOf(const ThirdTableTaxableParts& parts);
// The separately taxed incomes on the current return's third table.
ThirdTableIncomes CurrentThirdTableIncomes();

// The two increases of an amended return against the previous return's
// declared tax, amount to pay and refund.
struct AmendedIncreases {
  Currency declaredTax;  // increase of the declared tax
  Currency thirdPeriod;  // increase of the third-period tax, whole 100 yen toward zero
};
AmendedIncreases AmendedIncreasesFor(Currency declaredTax, Currency amountToPay, Currency refund,
                                     Currency prevDeclaredTax, Currency prevAmountToPay,
                                     Currency prevRefund);

// ---- The computation over the current return's form rows ----

// Recomputes form A (RecalcA) or form B (RecalcB) after the row at 0-based
// position iNo changed. The incomes are recomputed first when no position is
// given or it lies before the first deduction row (and on form B for the loss
// carried forward, B-63). Errors stop the run silently; rows computed so far
// keep their new values. A run started from inside another run completes
// before the outer one goes on, so the outermost run writes last.
void RecalcA(std::optional<Long> iNo = std::nullopt);
void RecalcB(std::optional<Long> iNo = std::nullopt);

// How many times RecalcA / RecalcB have run the computation in this process
// (nested runs included), for measurements; one increment per run.
struct ComputationRuns {
  std::uint64_t total = 0;
  std::uint64_t withIncomes = 0;  // runs that recomputed the incomes first
};
const ComputationRuns& RunCounts();

// The form A and form B computations and the third-table path; they raise
// RuntimeError on failure (RecalcA / RecalcB catch it).
void ComputeFormA(bool withIncomes);
void ComputeFormB(bool withIncomes);
void ComputeThirdTable();

}  // namespace rudoru21::mZei
