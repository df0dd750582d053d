#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Command.h"
#include "ComputeEngine.h"
#include "core/Text.h"
#include "store/PrintLists.h"

namespace rudoru21::cli {

namespace {

const char kPrintUsage[] =
    "usage: rudoru21 print LIST --taxpayer NUMBER [--root DIR] [--json|--csv]\n"
    "       rudoru21 print --list\n"
    "\n"
    "Prints the rows that the front end's print list LIST takes from the saved\n"
    "2021 return of taxpayer NUMBER, in the order it prints them, as a table\n"
    "with the column names as headings (--json: an object with the columns and\n"
    "the rows; --csv: a heading line and one line per row). --list names the\n"
    "lists. The return is only read. The installation is chosen as for compute\n"
    "(--root, else RUDORU21_REGISTRY, else the default installation). Texts\n"
    "are shown with control characters and bidirectional marks escaped.\n"
    "\n"
    "Exit status: 0 printed; 1 the engine failed; 2 bad arguments, an unknown\n"
    "list, or no such taxpayer or return.\n";

enum class Format { Table, Json, Csv };

struct PrintArgs {
  std::string list;
  std::string taxpayer;
  std::optional<std::string> root;
  Format format = Format::Table;
  bool names = false;
  bool help = false;
};

// The arguments, or the message of a usage error.
std::optional<std::string> Parse(const std::vector<std::string>& args, PrintArgs& parsed) {
  bool formatGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      parsed.help = true;
      return std::nullopt;
    }
    if (a == "--list") {
      parsed.names = true;
    } else if (a == "--json" || a == "--csv") {
      if (formatGiven) return "give at most one of --json and --csv";
      formatGiven = true;
      parsed.format = a == "--json" ? Format::Json : Format::Csv;
    } else if (a == "--taxpayer" || a == "--root") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return "missing value after " + a;
      (a == "--taxpayer" ? parsed.taxpayer : parsed.root.emplace()) = args[++i];
    } else if (a.starts_with("-")) {
      return "unknown argument " + text::EscapeControls(a);
    } else if (parsed.list.empty()) {
      parsed.list = a;
    } else {
      return "more than one list given";
    }
  }
  if (parsed.names) return parsed.list.empty() ? std::nullopt : std::optional<std::string>("--list takes no LIST");
  if (parsed.list.empty()) return "LIST is required (rudoru21 print --list names them)";
  if (store::FindPrintList(parsed.list) == nullptr) {
    return "unknown list " + text::EscapeControls(parsed.list) + " (rudoru21 print --list names them)";
  }
  if (parsed.taxpayer.empty()) return "--taxpayer NUMBER is required";
  return std::nullopt;
}

// A cell as shown: empty for Null, texts with controls escaped.
std::string CellText(const Variant& v) { return v.IsNull() ? std::string() : text::EscapeControls(v.ToString()); }

std::string PadRight(const std::string& s, std::size_t width) {
  const std::size_t shown = DisplayWidth(s);
  return shown >= width ? s : s + std::string(width - shown, ' ');
}

std::string Table(const PrintedList& p) {
  std::vector<std::vector<std::string>> lines = {{}};
  for (const std::string& c : p.columns) lines[0].push_back(text::EscapeControls(c));
  for (const auto& row : p.rows) {
    std::vector<std::string>& line = lines.emplace_back();
    for (const Variant& v : row) line.push_back(CellText(v));
  }
  std::vector<std::size_t> widths(p.columns.size(), 0);
  for (const auto& line : lines) {
    for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line[c]));
  }
  std::ostringstream out;
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (c > 0) text += "  ";
      text += PadRight(line[c], widths[c]);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << "\n";
  }
  if (p.rows.empty()) out << "(no rows)\n";
  return out.str();
}

nlohmann::ordered_json CellJson(const Variant& v) {
  switch (v.Type()) {
    case VarType::Null:
    case VarType::Empty:
      return nullptr;
    case VarType::Integer:
    case VarType::Long:
      return v.ToLong();
    case VarType::Boolean:
      return v.ToBool();
    case VarType::Double:
      return v.ToDouble();
    case VarType::Currency:  // exact decimal text, as a JSON number
      return nlohmann::ordered_json::parse(v.ToString());
    default:
      return text::EscapeControls(v.ToString());
  }
}

std::string Json(const std::string& list, const PrintedList& p) {
  nlohmann::ordered_json doc;
  doc["list"] = list;
  doc["declaration_id"] = p.declarationID;
  doc["columns"] = nlohmann::ordered_json::array();
  for (const std::string& c : p.columns) doc["columns"].push_back(text::EscapeControls(c));
  doc["rows"] = nlohmann::ordered_json::array();
  for (const auto& row : p.rows) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const Variant& v : row) cells.push_back(CellJson(v));
    doc["rows"].push_back(cells);
  }
  return doc.dump(2) + "\n";
}

// A field quoted when it holds a separator or a quote (line breaks are
// escaped already).
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string quoted = "\"";
  quoted += text::Replace(s, "\"", "\"\"");
  quoted += '"';
  return quoted;
}

std::string Csv(const PrintedList& p) {
  std::ostringstream out;
  const auto line = [&](const auto& cells, auto shown) {
    for (std::size_t c = 0; c < cells.size(); ++c) out << (c == 0 ? "" : ",") << CsvField(shown(cells[c]));
    out << "\n";
  };
  line(p.columns, [](const std::string& c) { return text::EscapeControls(c); });
  for (const auto& row : p.rows) line(row, CellText);
  return out.str();
}

int RunPrint(const std::vector<std::string>& args) {
  PrintArgs parsed;
  if (const std::optional<std::string> error = Parse(args, parsed)) {
    std::cerr << "rudoru21 print: " << *error << "\n" << kPrintUsage;
    return 2;
  }
  if (parsed.help) {
    std::cout << kPrintUsage;
    return 0;
  }
  if (parsed.names) {
    for (const store::PrintList& list : store::PrintLists()) std::cout << list.name << "\n";
    return 0;
  }
  try {
    UseInstallation(parsed.root);
    const PrintedList printed = ReadPrintList(parsed.taxpayer, parsed.list);
    switch (parsed.format) {
      case Format::Table:
        std::cout << Table(printed);
        break;
      case Format::Json:
        std::cout << Json(parsed.list, printed);
        break;
      case Format::Csv:
        std::cout << Csv(printed);
        break;
    }
    return 0;
  } catch (const NoInstallation& e) {
    std::cerr << "rudoru21 print: " << e.what() << "\n";
    return 2;
  } catch (const NoStoredReturn& e) {
    std::cerr << "rudoru21 print: " << text::EscapeControls(e.what()) << "\n";
    return 2;
  } catch (const EngineFailure& e) {
    PrintEngineFailure(e, "print");
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "rudoru21 print: unexpected failure: " << e.what() << "\n";
    return 1;
  }
}

const CommandRegistration kPrint{{"print", "show the rows a print list takes from a saved return", RunPrint}};

}  // namespace

}  // namespace rudoru21::cli
