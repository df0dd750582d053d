#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/Currency.h"
#include "core/Types.h"
#include "ComputeIncomeDetails.h"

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

struct ScheduleFigure;
// A list of entries of a schedule (the dependants), each with its figures.
using ScheduleEntries = std::vector<std::vector<ScheduleFigure>>;

// One of a schedule's own figures: an amount, a whole number, a text or a
// list of entries.
struct ScheduleFigure {
  std::string name;
  std::variant<Currency, std::int64_t, std::string, ScheduleEntries> value;
};

// A schedule's own figures, in the order they are printed.
struct ScheduleReport {
  std::string name;
  std::vector<ScheduleFigure> figures;
};

struct ReturnReport {
  bool formB = false;
  Long declarationId = 0;
  std::string taxpayerNumber;
  std::string taxpayerName;
  std::vector<FormLine> rows;        // the first table of the return's form
  std::vector<FormLine> thirdTable;  // the third table, when the return has it
  std::vector<BreakdownEntry> breakdown;  // the income breakdown as stored
  ReturnTotals totals;
  std::vector<ScheduleReport> schedules;
};

// Reads the current return's form rows (CSK_SinkokusyoT) into a report.
ReturnReport CollectReport(bool formB, bool thirdTable);

// The report as JSON:
//   {"form": "A", "declaration_id": N, "taxpayer_number": "...",
//    "rows": [{"row", "label", "amount", "hand", "kubun"}...],
//    "third_table": [{"row", "label", "amount"}...], "breakdown": [...], "totals": {...},
//    "schedules": {"<schedule>": {"<figure>": value, ...}, ...}}
// Texts that hold characters a terminal would act on (controls, bidirectional
// marks) carry them as \u escapes.
std::string ReportJson(const ReturnReport& report);
// The report as a readable table with thousands separators and a mark on
// hand-entered rows, followed by a short summary and the schedules' figures.
// Such characters of its texts are shown as visible escapes ("\x1B", "\u202E").
std::string ReportTable(const ReturnReport& report);

// One line for a return of a batch run, `source` naming its description:
// JSON {"source", "form", "declaration_id", "taxpayer_number", "totals": {...}}
// (the totals as ReportJson writes them), or a readable text line with the
// total income, the tax, the amount to pay and the refund.
std::string SummaryJsonLine(const ReturnReport& report, const std::string& source);
std::string SummaryTextLine(const ReturnReport& report, const std::string& source);

// 1234567 -> "1,234,567"; fractions of a yen keep their decimals.
std::string WithThousands(Currency amount);
// Columns a UTF-8 text takes on a terminal (East Asian wide characters count 2).
std::size_t DisplayWidth(const std::string& text);

}  // namespace rudoru21::cli
