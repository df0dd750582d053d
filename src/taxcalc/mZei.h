#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::mZei {

// The tables of the return form whose rows the tax computation reads and
// writes. Values are the row table numbers stored in SK_SinkokusyoTBL.SType,
// plus the amended-return table, which has labels but no SType.
enum class FormTable : Long { A = 1, B = 2, Third = 3, Amended = 4 };

// The row number (1-based) of each role of a first table, so that one body of
// code serves form A and form B. 0 means the form has no such row.
struct FormRowMap {
  Long firstReceipt = 0;
  Long lastReceipt = 0;
  Long firstIncome = 0;
  Long totalIncome = 0;          // 所得金額合計
  Long dividendIncome = 0;       // 所得・配当
  Long firstDeduction = 0;       // 社会保険料控除
  Long totalDeductions = 0;      // 所得控除合計
  Long taxableIncome = 0;        // 課税される所得金額
  Long taxOnTaxable = 0;         // ２１/２６に対する税額
  Long dividendCredit = 0;       // 配当控除, also the first credit row
  Long netTax = 0;               // 差引所得税額
  Long disasterReduction = 0;    // 災害減免額
  Long baseTax = 0;              // 再差引所得税額（基準所得税額）
  Long foreignTaxCredit = 0;     // 外国税額控除
  Long refund = 0;               // 還付される税金
  Long spouseIncome = 0;         // 配偶者の合計所得金額
  Long lastRow = 0;
  Long paidByDueDate = 0;        // 申告期限までに納付する金額
  Long deferred = 0;             // 延納の届出額
  Long unpaidWithholding = 0;    // 未納付の源泉徴収税額 (form B only)
  Long lossCarriedForward = 0;   // 本年分で差引く繰越損失額 (form B only)

  // Rows found by their position relative to the mapped ones.
  Long basicDeduction() const { return totalDeductions - 5; }
  Long deductionSubtotal() const { return totalDeductions - 4; }
  Long reconstructionTax() const { return baseTax + 1; }
  Long incomeAndReconstructionTax() const { return foreignTaxCredit - 1; }
  Long withholding() const { return foreignTaxCredit + 1; }
  Long declaredTax() const { return foreignTaxCredit + 2; }  // form B only
  Long prepaidTax() const { return foreignTaxCredit + 3; }   // form B only
  Long amountToPay() const { return refund - 1; }
};

// Row roles of the separate-taxation third table.
struct ThirdTableRowMap {
  Long firstReceipt = 0, lastReceipt = 0;
  Long firstIncome = 0, lastIncome = 0;
  Long firstTaxable = 0, lastTaxable = 0;
  Long firstTax = 0, lastTax = 0;
  Long taxTotal = 0;             // ７３～８０合計
  Long stockLossDeducted = 0;    // 株式等・５９、６０から差し引く繰越損失額
  Long lastRow = 0;
};

// Rows of the amended-return table that the computation reads and writes.
struct AmendedRowMap {
  Long firstTax = 0, lastTax = 0;  // 税額・２８対応 .. 税額・３０対応
  Long taxTotal = 0;               // ３１～３３合計
  Long declaredTaxIncrease = 0;    // 申告納税額増加額 (no label row)
  Long thirdPeriodIncrease = 0;    // 第３期分増加額 (no label row)
};

// Builds the row label arrays and the row maps. Called once by the start-up
// before any return is opened; calling it again rebuilds the same data.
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
