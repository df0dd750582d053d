#include "ComputeReport.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"

namespace rudoru21::cli {

namespace {

using ordered_json = nlohmann::ordered_json;

std::vector<FormLine> FirstTableLines(bool formB) {
  CSK_SinkokusyoT form;
  const auto table = formB ? layout::Table::B : layout::Table::A;
  const Long rows = formB ? layout::FormB::kRows : layout::FormA::kRows;
  std::vector<FormLine> lines;
  for (Long n = 1; n <= rows; ++n) {
    FormLine line;
    line.row = n;
    line.label = std::string(layout::Label(table, n));
    line.amount = formB ? form.SinkokuB(n) : form.SinkokuA(n);
    line.hand = (formB ? form.SinkokuBAutoCount(n) : form.SinkokuAAutoCount(n)) != 0;
    line.kubun = formB ? form.SinkokuBKubun(n) : form.SinkokuAKubun(n);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<FormLine> ThirdTableLines() {
  CSK_SinkokusyoT form;
  std::vector<FormLine> lines;
  for (Long n = 1; n <= layout::ThirdTable::kRows; ++n) {
    FormLine line;
    line.row = n;
    line.label = std::string(layout::Label(layout::Table::Third, n));
    // SinkokuBun reaches the lines up to its last; the one after it only by row ID.
    line.amount = n <= layout::ThirdTable::kLastBySinkokuBun ? form.SinkokuBun(n)
                                                              : form.Sinkoku(layout::RowId::kSeparateBeforeOffset);
    lines.push_back(std::move(line));
  }
  return lines;
}

Currency LineAmount(const std::vector<FormLine>& lines, Long row) {
  return row >= 1 && row <= static_cast<Long>(lines.size()) ? lines[row - 1].amount : Currency(0);
}

ReturnTotals TotalsOf(const ReturnReport& r) {
  const layout::FormRowMap& map = layout::FirstTableMap(r.formB);
  const auto at = [&](Long row) { return LineAmount(r.rows, row); };
  ReturnTotals t;
  t.totalIncome = at(map.totalIncome);
  t.deductions = at(map.totalDeductions);
  t.taxableIncome = at(map.taxableIncome);
  const bool taxableByHand = map.taxableIncome >= 1 && map.taxableIncome <= static_cast<Long>(r.rows.size()) &&
                             r.rows[map.taxableIncome - 1].hand;
  if (!r.thirdTable.empty() && !taxableByHand) {
    // With the third table the taxable incomes are its rows, one per kind of
    // income, and the first table's taxable income stays 0.
    const layout::ThirdTableRowMap& third = layout::kThirdTableMap;
    Currency sum;
    for (Long row = third.firstTaxable; row <= third.lastTaxable; ++row) sum += LineAmount(r.thirdTable, row);
    t.taxableIncome = sum;
  }
  t.tax = at(map.taxOnTaxable);
  t.reconstructionTax = at(map.reconstructionTax());
  t.taxAndReconstruction = at(map.incomeAndReconstructionTax());
  t.withholding = at(map.withholding());
  t.toPay = at(map.amountToPay());
  t.refund = at(map.refund);
  return t;
}

// Whole yen as a JSON integer; an amount with a fraction of a yen as a number.
ordered_json AmountJson(Currency c) {
  if (c.IsWhole()) return ordered_json(c.WholeYen());
  return ordered_json(c.ToDouble());
}

ordered_json TotalsJson(const ReturnTotals& t) {
  ordered_json totals;
  totals["total_income"] = AmountJson(t.totalIncome);
  totals["deductions"] = AmountJson(t.deductions);
  totals["taxable_income"] = AmountJson(t.taxableIncome);
  totals["tax"] = AmountJson(t.tax);
  totals["reconstruction_tax"] = AmountJson(t.reconstructionTax);
  totals["tax_and_reconstruction"] = AmountJson(t.taxAndReconstruction);
  totals["withholding"] = AmountJson(t.withholding);
  totals["to_pay"] = AmountJson(t.toPay);
  totals["refund"] = AmountJson(t.refund);
  return totals;
}

ordered_json FigureJson(const ScheduleFigure& f) {
  if (const auto* amount = std::get_if<Currency>(&f.value)) return AmountJson(*amount);
  if (const auto* number = std::get_if<std::int64_t>(&f.value)) return ordered_json(*number);
  if (const auto* entries = std::get_if<ScheduleEntries>(&f.value)) {
    ordered_json list = ordered_json::array();
    for (const auto& entry : *entries) {
      ordered_json figures = ordered_json::object();
      for (const ScheduleFigure& g : entry) figures[g.name] = FigureJson(g);
      list.push_back(figures);
    }
    return list;
  }
  return ordered_json(std::get<std::string>(f.value));
}

std::string FigureText(const ScheduleFigure& f) {
  if (const auto* amount = std::get_if<Currency>(&f.value)) return WithThousands(*amount);
  if (const auto* number = std::get_if<std::int64_t>(&f.value)) return std::to_string(*number);
  if (const auto* entries = std::get_if<ScheduleEntries>(&f.value)) return std::to_string(entries->size());
  return std::get<std::string>(f.value);
}

std::string PadRight(const std::string& text, std::size_t width) {
  const std::size_t w = DisplayWidth(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t w = DisplayWidth(text);
  return w >= width ? text : std::string(width - w, ' ') + text;
}

void AppendLines(std::ostringstream& out, const std::vector<FormLine>& lines, bool withMarks) {
  std::size_t labelWidth = 0;
  for (const FormLine& l : lines) labelWidth = std::max(labelWidth, DisplayWidth(l.label));
  for (const FormLine& l : lines) {
    out << PadLeft(std::to_string(l.row), 4) << "  " << PadRight(l.label, labelWidth) << "  "
        << PadLeft(WithThousands(l.amount), 15);
    if (withMarks) {
      if (l.hand) out << " *";
      if (!l.kubun.empty()) out << (l.hand ? " " : "   ") << "[" << l.kubun << "]";
    }
    out << "\n";
  }
}

}  // namespace

namespace {

// Each line of `text` with what would act on the terminal escaped; the line
// breaks between them kept.
std::string EscapeEachLine(const std::string& text, text::EscapeStyle style) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    out += text::EscapeControls(std::string_view(text).substr(start, end - start), style);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace

ReturnReport CollectReport(bool formB, bool thirdTable) {
  ReturnReport r;
  r.formB = formB;
  r.rows = FirstTableLines(formB);
  if (thirdTable) r.thirdTable = ThirdTableLines();
  r.totals = TotalsOf(r);
  return r;
}

std::string ReportJson(const ReturnReport& r) {
  // Pretty at the top, one line per form line, so that the output reads well
  // and still parses as one JSON document.
  const auto lineList = [](const std::vector<FormLine>& lines, bool withMarks) {
    if (lines.empty()) return std::string("[]");
    std::string out = "[\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const FormLine& l = lines[i];
      ordered_json row;
      row["row"] = l.row;
      row["label"] = l.label;
      row["amount"] = AmountJson(l.amount);
      if (withMarks) {
        row["hand"] = l.hand;
        row["kubun"] = l.kubun;
      }
      out += "    " + row.dump() + (i + 1 < lines.size() ? ",\n" : "\n");
    }
    return out + "  ]";
  };
  const ordered_json totals = TotalsJson(r.totals);

  std::string out = "{\n";
  out += "  \"form\": " + ordered_json(r.formB ? "B" : "A").dump() + ",\n";
  out += "  \"declaration_id\": " + std::to_string(r.declarationId) + ",\n";
  out += "  \"taxpayer_number\": " + ordered_json(r.taxpayerNumber).dump() + ",\n";
  out += "  \"rows\": " + lineList(r.rows, true) + ",\n";
  out += "  \"third_table\": " + lineList(r.thirdTable, false) + ",\n";
  out += "  \"breakdown\": " + BreakdownJson(r.breakdown) + ",\n";
  out += "  \"totals\": " + totals.dump() + ",\n";
  ordered_json schedules = ordered_json::object();
  for (const ScheduleReport& schedule : r.schedules) {
    ordered_json figures = ordered_json::object();
    for (const ScheduleFigure& f : schedule.figures) figures[f.name] = FigureJson(f);
    schedules[schedule.name] = figures;
  }
  out += "  \"schedules\": " + schedules.dump() + "\n";
  // Names are stored as given; the characters the JSON text leaves as they
  // are but a terminal would act on (C1 controls, bidirectional marks) are
  // written as \u escapes, which read back as the same text.
  return EscapeEachLine(out + "}\n", text::EscapeStyle::Json);
}

std::string SummaryJsonLine(const ReturnReport& r, const std::string& source) {
  ordered_json line;
  line["source"] = source;
  line["form"] = r.formB ? "B" : "A";
  line["declaration_id"] = r.declarationId;
  line["taxpayer_number"] = r.taxpayerNumber;
  line["totals"] = TotalsJson(r.totals);
  return EscapeEachLine(line.dump() + "\n", text::EscapeStyle::Json);
}

std::string SummaryTextLine(const ReturnReport& r, const std::string& source) {
  const ReturnTotals& t = r.totals;
  const std::string line = source + ": taxpayer " + r.taxpayerNumber + ", return " + std::to_string(r.declarationId) +
                           ", form " + (r.formB ? "B" : "A") + ": total income " + WithThousands(t.totalIncome) +
                           ", tax " + WithThousands(t.taxAndReconstruction) + ", to pay " + WithThousands(t.toPay) +
                           ", refund " + WithThousands(t.refund) + "\n";
  return EscapeEachLine(line, text::EscapeStyle::Visible);
}

std::string ReportTable(const ReturnReport& r) {
  std::ostringstream out;
  out << "Return " << r.declarationId << " of taxpayer " << r.taxpayerNumber;
  if (!r.taxpayerName.empty()) out << " (" << r.taxpayerName << ")";
  out << ", form " << (r.formB ? "B" : "A") << ", tax year 2021\n\n";
  AppendLines(out, r.rows, true);
  out << "  (* entered by hand; [..] category mark)\n";
  if (!r.thirdTable.empty()) {
    out << "\nThird table (separately taxed income)\n\n";
    AppendLines(out, r.thirdTable, false);
  }
  const ReturnTotals& t = r.totals;
  const std::pair<const char*, Currency> summary[] = {
      {"Total income", t.totalIncome},
      {"Total deductions", t.deductions},
      {"Taxable income", t.taxableIncome},
      {"Tax", t.tax},
      {"Reconstruction special income tax", t.reconstructionTax},
      {"Income tax and reconstruction tax", t.taxAndReconstruction},
      {"Withholding", t.withholding},
      {"Amount to pay", t.toPay},
      {"Refund", t.refund},
  };
  out << "\n";
  for (const auto& [label, amount] : summary) out << PadRight(label, 36) << PadLeft(WithThousands(amount), 15) << "\n";
  for (const ScheduleReport& schedule : r.schedules) {
    out << "\nSchedule " << schedule.name << "\n";
    for (const ScheduleFigure& f : schedule.figures) {
      out << "  " << PadRight(f.name, 34) << PadLeft(FigureText(f), 15) << "\n";
      const auto* entries = std::get_if<ScheduleEntries>(&f.value);
      for (std::size_t i = 0; entries != nullptr && i < entries->size(); ++i) {
        for (const ScheduleFigure& g : (*entries)[i]) {
          const std::string number = &g == &(*entries)[i].front() ? std::to_string(i + 1) : "";
          out << "    " << PadRight(number, 3) << PadRight(g.name, 29) << PadLeft(FigureText(g), 15) << "\n";
        }
      }
    }
  }
  return EscapeEachLine(out.str(), text::EscapeStyle::Visible);
}

std::string WithThousands(Currency amount) {
  const std::string text = amount.ToString();
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t begin = negative ? 1 : 0;
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string digits = text.substr(begin, point - begin);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return (negative ? "-" : "") + grouped + text.substr(point);
}

std::size_t DisplayWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp = c;
    std::size_t len = 1;
    if (c >= 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      len = 2;
      cp = c & 0x1F;
    }
    for (std::size_t k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                      (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
    width += wide ? 2 : 1;
  }
  return width;
}

}  // namespace rudoru21::cli
