#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Command.h"
#include "ComputeBatch.h"
#include "core/Text.h"
#include "ComputeEngine.h"
#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "DescriptionSources.h"

namespace rudoru21::cli {

namespace {

const char kComputeUsage[] =
    "usage: rudoru21 compute FILE.json|- [--root DIR] [--json]\n"
    "       rudoru21 compute FILE.json|FOLDER... [--root DIR] [--json]\n"
    "       rudoru21 compute --batch [--root DIR] [--json] < DESCRIPTIONS.jsonl\n"
    "\n"
    "Computes the 2021 return a JSON description gives (FILE, or standard input\n"
    "for -) with the engine, the way a front end does, stores it in the data\n"
    "file and prints the return form and a summary.\n"
    "\n"
    "  --root DIR  use the installation `rudoru21 setup --root DIR` made; the\n"
    "              return stays in its data file, and a later run with the same\n"
    "              taxpayer number updates it. Without --root the command uses\n"
    "              the installation whose registry file RUDORU21_REGISTRY names,\n"
    "              or else makes (or reuses) one in $XDG_DATA_HOME/rudoru21/default.\n"
    "  --json      print the return as JSON instead of a table.\n"
    "  --batch     read one description per line of standard input (JSON lines).\n"
    "\n"
    "Several files, a folder (its *.json files in name order) or --batch compute\n"
    "every return in one run: one summary line per return (a JSON line with\n"
    "--json), a progress bar on a terminal, and a final count. A description\n"
    "that cannot be read or computed is reported with its file name or line\n"
    "number and the run goes on; the exit status is then 2.\n"
    "\n"
    "The description (amounts in whole yen; only \"form\" is required):\n"
    "  {\"taxpayer\": {\"number\": \"1001\", \"name\": \"...\", \"birthday\": \"1950-04-01\", \"sex\": \"M\",\n"
    "                \"disability\": 0},\n"
    "   \"form\": \"A\" | \"B\", \"blue\": false, \"third_table\": false, \"loss_return\": false,\n"
    "   \"income\": [{\"kind\": 6, \"receipts\": 5500000, \"expenses\": 0, \"income\": 0, \"description\": \"...\"}],\n"
    "   \"rows\": [{\"id\": 401, \"amount\": 180300, \"hand\": true}, {\"row\": 54, \"amount\": 100000}],\n"
    "   \"options\": {\"auto_offset\": true, \"dividend_credit_auto\": true, \"specific_expenditure\": false},\n"
    "   \"status\": {\"working_student\": false, \"widow\": false, \"single_parent\": false},\n"
    "   \"medical\": {\"regime\": 1, \"paid\": 320000, \"reimbursed\": 50000}\n"
    "     or {\"regime\": 1, \"items\": [{\"patient\": \"...\", \"payee\": \"...\", \"paid\": 120000, \"reimbursed\": 0}]},\n"
    "   \"casualty\": {\"loss\": 1200000, \"reimbursed\": 200000, \"disaster_expenses\": 150000},\n"
    "   \"insurance\": {\"social\": [812000], \"small_business\": [240000],\n"
    "                 \"life\": {\"general_new\": 80000, \"general_old\": 0, \"pension_new\": 0, \"pension_old\": 60000, \"care\": 30000},\n"
    "                 \"earthquake\": {\"earthquake\": 30000, \"long_term_old\": 12000},\n"
    "                 \"policies\": [{\"kind\": \"life\", \"company\": \"...\", \"premium\": 80000, \"outside_year_end\": 0}]},\n"
    "   \"donations\": {\"deduction\": 50000, \"political\": 20000, \"npo\": 0, \"public_interest\": 10000,\n"
    "                 \"items\": [{\"type\": 2, \"payee\": \"...\", \"address\": \"...\", \"amount\": 20000, \"date\": \"2021-06-01\"}]},\n"
    "   \"losses\": [{\"year\": 2020, \"kind\": \"blue\", \"amount\": 1000000}],   (loss return only)\n"
    "   \"amend\": true,   (an amended return of the stored return, form B)\n"
    "   \"rename\": true,  (the taxpayer stored under the number takes taxpayer.name)\n"
    "   \"breakdown\": [{\"kind\": 6, \"payer\": \"...\", \"receipts\": 5500000, \"withheld\": 180300}],\n"
    "   \"withholding_slips\": [...], \"pensions\": [...], \"beef_cattle\": {...},   (see the README)\n"
    "   \"housing\": {...}}  (the housing loan credit: dwelling, loans, joint debt, certificates; see the README)\n"
    "\n"
    "A description is at most 1 MiB of UTF-8 JSON without NUL bytes, each member given once.\n"
    "\n"
    "Exit status: 0 done; 2 bad arguments or description (nothing is written);\n"
    "1 the engine failed (the message names the event log).\n";

struct ComputeArgs {
  std::vector<std::string> files;
  std::optional<std::string> root;
  bool json = false;
  bool batch = false;
  bool help = false;
};

// Raised for bad command-line arguments.
struct UsageError {
  std::string message;
};

ComputeArgs ParseArgs(const std::vector<std::string>& args) {
  ComputeArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      parsed.help = true;
      return parsed;
    }
    if (a == "--json") {
      parsed.json = true;
    } else if (a == "--batch") {
      parsed.batch = true;
    } else if (a == "--root") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError{"missing folder after --root"};
      parsed.root = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      throw UsageError{"unknown option " + a};
    } else {
      parsed.files.push_back(a);
    }
  }
  if (parsed.batch) {
    if (!parsed.files.empty()) throw UsageError{"--batch reads standard input; give files without it"};
  } else if (parsed.files.empty()) {
    throw UsageError{"no description given (a JSON file, or - for standard input)"};
  } else if (parsed.files.size() > 1 &&
             std::find(parsed.files.begin(), parsed.files.end(), "-") != parsed.files.end()) {
    throw UsageError{"- (standard input) cannot be given beside files; use --batch for JSON lines"};
  }
  return parsed;
}

// Several descriptions, a folder or JSON lines: computed in one run.
bool IsBatch(const ComputeArgs& args) {
  if (args.batch || args.files.size() > 1) return true;
  std::error_code ec;
  return std::filesystem::is_directory(args.files.front(), ec);
}

// A message for the terminal: what it quotes of a description or a stored
// name may hold characters the terminal would act on.
std::string Shown(const std::string& message) { return text::EscapeControls(message); }

int RunCompute(const std::vector<std::string>& args) {
  ComputeArgs parsed;
  ComputeDescription description;
  try {
    parsed = ParseArgs(args);
    if (parsed.help) {
      std::cout << kComputeUsage;
      return 0;
    }
    if (IsBatch(parsed)) return RunBatch({parsed.batch ? std::vector<std::string>{} : parsed.files, parsed.root, parsed.json});
    const std::string text = ReadDescriptionText(parsed.files.front());
    description = ParseDescription(text);
  } catch (const UsageError& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.message) << "\n" << kComputeUsage;
    return 2;
  } catch (const UnreadableDescription& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.what()) << "\n";
    return 2;
  } catch (const InputError& e) {
    const std::string source = parsed.files.front() == "-" ? "standard input" : parsed.files.front();
    std::cerr << "rudoru21 compute: " << Shown(source) << ": " << Shown(e.what()) << "\n";
    return 2;
  } catch (const std::exception& e) {
    // A fault of the reader itself: still a description that is not taken.
    const std::string source = parsed.files.front() == "-" ? "standard input" : parsed.files.front();
    std::cerr << "rudoru21 compute: " << source << ": the description cannot be read: " << Shown(e.what()) << "\n";
    return 2;
  }

  try {
    UseInstallation(parsed.root, false);
    const ReturnReport report = ComputeReturn(description);
    std::cout << (parsed.json ? ReportJson(report) : ReportTable(report));
    return 0;
  } catch (const NoInstallation& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.what()) << "\n";
    return 2;
  } catch (const DescriptionRefused& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.what()) << "\n";
    return 2;
  } catch (const ReturnInUse& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.what()) << "\n";
    return 1;
  } catch (const EngineFailure& e) {
    PrintEngineFailure(e);
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "rudoru21 compute: unexpected failure: " << Shown(e.what()) << "\n";
    return 1;
  }
}

const CommandRegistration kCompute{{"compute", "compute a return from a JSON description and print it", RunCompute}};

}  // namespace

}  // namespace rudoru21::cli
