#pragma once
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::cli {

// One printed line of the return form as the engine left it.
struct FormLine {
  Long row = 0;
  std::string label;
  Currency amount;
  bool hand = false;    // entered by hand (the engine keeps it)
  std::string kubun;    // the category mark beside the amount
};

// The figures a reader looks for first.
struct ReturnTotals {
  Currency totalIncome;           // 所得金額合計
  Currency deductions;            // 所得控除合計
  Currency taxableIncome;         // 課税される所得金額 (third table: its taxable incomes)
  Currency tax;                   // tax on the taxable income
  Currency reconstructionTax;     // 復興特別所得税の額
  Currency taxAndReconstruction;  // 所得税および復興特別所得税の額
  Currency withholding;           // 源泉徴収税額
  Currency toPay;                 // 納める税金
  Currency refund;                // 還付される税金
};

// A schedule's own figures, reported after the form: a member of the JSON
// report and a block of the table.
struct ScheduleSection {
  std::string member;  // the JSON member ("housing")
  std::string json;    // its value, as JSON text
  std::string table;   // its lines for the table report
};

struct ReturnReport {
  bool formB = false;
  Long declarationId = 0;
  std::string taxpayerNumber;
  std::string taxpayerName;
  std::vector<FormLine> rows;        // the first table of the return's form
  std::vector<FormLine> thirdTable;  // the third table, when the return has it
  ReturnTotals totals;
  std::vector<ScheduleSection> schedules;  // the described schedules' figures
};

// Reads the current return's form rows (CSK_SinkokusyoT) into a report.
ReturnReport CollectReport(bool formB, bool thirdTable);

// The report as JSON:
//   {"form": "A", "declaration_id": N, "taxpayer_number": "...",
//    "rows": [{"row", "label", "amount", "hand", "kubun"}...],
//    "third_table": [{"row", "label", "amount"}...], "totals": {...}},
//   followed by one member per schedule section ("housing": {...}).
std::string ReportJson(const ReturnReport& report);
// The report as a readable table with thousands separators and a mark on
// hand-entered rows, followed by a short summary.
std::string ReportTable(const ReturnReport& report);

// 1234567 -> "1,234,567"; fractions of a yen keep their decimals.
std::string WithThousands(Currency amount);
// Columns a UTF-8 text takes on a terminal (East Asian wide characters count 2).
std::size_t DisplayWidth(const std::string& text);
// The text padded with spaces to `width` terminal columns, on the right or
// on the left.
std::string PadRight(const std::string& text, std::size_t width);
std::string PadLeft(const std::string& text, std::size_t width);

}  // namespace rudoru21::cli
