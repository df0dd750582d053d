#pragma once
#include <optional>
#include <string>
#include <vector>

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

// Recomputes form A (RecalcA) or form B (RecalcB) after the row at 0-based
// position iNo changed; without a position the incomes are recomputed too.
void RecalcA(std::optional<Long> iNo = std::nullopt);
void RecalcB(std::optional<Long> iNo = std::nullopt);

}  // namespace rudoru21::mZei
