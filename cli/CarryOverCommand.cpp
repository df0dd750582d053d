/*
 * Implements the `carry-over` command, which moves the 2020 data file's contents into the
 * installation's 2021 data. Parse checks the arguments, and LastYearsDataFile finds the source
 * file or server before any installation is chosen. RunCarryOver then selects the installation and
 * reads last year's data password from the registry. It calls CarryOverInto with a ProgressDisplay
 * that reports on standard error, and finally prints the summary on standard output. The exit
 * status is 2 for bad arguments, a missing source or no installation, and 1 for failed returns or
 * engine errors.
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "ComputeEngine.h"
#include "platform/Registry.h"
#include "store/Installer.h"
#include "yeartransition/mNextYear.h"

namespace rudoru21::cli {

namespace {

// The single year used in three places: for the source file's name, for the registry key its
// password is read from, and for the installation folder layout searched by LastYearsDataFile.
constexpr int kLastYear = 2020;

const char kCarryOverUsage[] =
    "usage: rudoru21 carry-over --from DIR [--root DIR] [--taxpayer NUMBER]\n"
    "\n"
    "Carries last year's (2020) data file into this year's data file: the\n"
    "users, groups, taxpayers and every return with its schedules, rolled\n"
    "forward into 2021. DIR is last year's data folder (holding\n"
    "viveraz2020.mdb), a 2020 installation made by setup, or the file itself;\n"
    "or a connection URI (postgresql://...) of last year's data on a server.\n"
    "it is opened read-only and never changed, as is last year's personal-number\n"
    "store, whose entries the carried rows refer to are copied into this year's.\n"
    "Each return is carried whole or not at all: a run that was stopped is\n"
    "finished by running it again, and\n"
    "returns carried already are skipped. With --taxpayer only taxpayer NUMBER\n"
    "and that taxpayer's returns replace their counterparts of this year's file.\n"
    "The installation is chosen as for compute (--root, else RUDORU21_REGISTRY,\n"
    "else the default installation).\n"
    "\n"
    "Exit status: 0 every return carried or skipped; 1 a return failed, the\n"
    "engine failed, or a carried row refers to last year's personal-number store\n"
    "and it cannot be opened (nothing changed then); 2 bad arguments, or no data\n"
    "file of last year in DIR.\n";

struct CarryOverArgs {
  std::string from;
  std::optional<std::string> root;
  std::optional<std::string> taxpayer;
  bool help = false;
};

// Returns the error text, or nullopt on success or on help. Every option needs a non-empty value,
// so "--from ''" is rejected, and a repeated option keeps its last value. Because --help returns
// at once, "--help" alone succeeds without --from.
std::optional<std::string> Parse(const std::vector<std::string>& args, CarryOverArgs& parsed) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      parsed.help = true;
      return std::nullopt;
    }
    if (a != "--from" && a != "--root" && a != "--taxpayer") return "unknown argument " + a;
    if (i + 1 >= args.size() || args[i + 1].empty()) return "missing value after " + a;
    const std::string& value = args[++i];
    if (a == "--from") {
      parsed.from = value;
    } else if (a == "--root") {
      parsed.root = value;
    } else {
      parsed.taxpayer = value;
    }
  }
  if (parsed.from.empty()) return "--from DIR is required";
  return std::nullopt;
}

// Last year's data file in DIR: the file itself, a data folder or an
// installation; or the data on a server that DIR names.
std::optional<std::string> LastYearsDataFile(const std::string& dir) {
  namespace fs = std::filesystem;
  // A server location is passed on unchanged; whether it can be reached is found out only when the
  // carry-over opens it.
  if (store::IsServerLocation(dir)) return dir;
  const std::string name = store::DataFileName(kLastYear);
  std::error_code ec;
  // The candidates are tried in order, and the first regular file wins. For an installation root
  // R, the third candidate is R/2020/data/ followed by the data file name.
  for (const fs::path& candidate :
       {fs::path(dir), fs::path(dir) / name, fs::path(dir) / std::to_string(kLastYear) / "data" / name}) {
    // The error_code overloads turn file-system errors into "not a file" instead of exceptions.
    // The path is made absolute so that it does not depend on the working directory.
    if (fs::is_regular_file(candidate, ec)) return fs::absolute(candidate, ec).lexically_normal().string();
  }
  return std::nullopt;
}

// The time is rounded to the nearest second. For example, 3725.6 s becomes 3726 and prints as
// "1:02:06". Hours are not capped at 24.
std::string Clock(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

// The progress of the run on standard error: a bar redrawn in place on a
// terminal, else a plain line per hundredth of the returns.
class ProgressDisplay {
 public:
  ProgressDisplay() : terminal_(isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {}

  // The remaining-time estimate assumes the average rate so far holds. For example, 40 of 200
  // returns in 20 s gives 2.0/s and 80 s left. Before any time has passed, both the rate and the
  // estimate show 0.
  void operator()(Long done, Long total) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = elapsed > 0 ? done / elapsed : 0;
    const double left = rate > 0 ? (total - done) / rate : 0;
    char figures[96];
    std::snprintf(figures, sizeof figures, "%ld/%ld returns  %.1f/s  %s left", static_cast<long>(done),
                  static_cast<long>(total), rate, Clock(left).c_str());
    if (terminal_) {
      constexpr int kWidth = 30;
      // The bar is truncated toward fewer marks: 50 of 200 gives 7.5, which becomes 7 of 30. With
      // a total of 0 the bar is drawn full.
      const int filled = total > 0 ? static_cast<int>(static_cast<double>(done) * kWidth / total) : kWidth;
      std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << figures
                << (done == total ? "\n" : "") << std::flush;
      return;
    }
    // For 250 returns the step is 2, so every second count is printed; under 100 returns every
    // call prints. The last count is always printed.
    const Long step = total >= 100 ? total / 100 : 1;
    if (done == total || done % step == 0) std::cerr << "carry-over: " << figures << "\n" << std::flush;
  }

 private:
  bool terminal_;
  std::chrono::steady_clock::time_point start_;
};

// Skipped and failed returns are both taken from notCarried and listed by outcome, each under its
// own count.
void PrintSummary(const mNextYear::Summary& s) {
  std::cout << "returns carried: " << s.carried << "\n"
            << "returns skipped: " << s.skipped << "\n";
  for (const auto& r : s.notCarried) {
    if (r.outcome == mNextYear::Outcome::Skipped) {
      std::cout << "  return " << r.decID << " (taxpayer " << r.taxpayerNo << "): " << r.reason << "\n";
    }
  }
  std::cout << "returns failed:  " << s.failed << "\n";
  for (const auto& r : s.notCarried) {
    if (r.outcome == mNextYear::Outcome::Failed) {
      std::cout << "  return " << r.decID << " (taxpayer " << r.taxpayerNo << "): " << r.reason << "\n";
    }
  }
  std::cout << "personal numbers carried: " << s.numbersCopied << "\n";
}

int RunCarryOver(const std::vector<std::string>& args) {
  CarryOverArgs parsed;
  // Argument errors are checked before help, but Parse never sets both.
  if (const std::optional<std::string> error = Parse(args, parsed)) {
    std::cerr << "rudoru21 carry-over: " << *error << "\n" << kCarryOverUsage;
    return 2;
  }
  if (parsed.help) {
    std::cout << kCarryOverUsage;
    return 0;
  }
  // The source is located before any installation or engine is touched, so a wrong DIR fails
  // quickly with status 2.
  const std::optional<std::string> source = LastYearsDataFile(parsed.from);
  if (!source) {
    std::cerr << "rudoru21 carry-over: " << parsed.from << " holds no data file of " << kLastYear << " ("
              << store::DataFileName(kLastYear) << ")\n";
    return 2;
  }
  try {
    UseInstallation(parsed.root);
    mNextYear::Options options;
    options.prevDataFile = *source;
    options.taxpayerNo = parsed.taxpayer;
    // Last year's password where the installation keeps last year's key too.
    options.password = platform::Registry::ReadText(store::SettingsKey(kLastYear), "DataPassword");
    ProgressDisplay progress;
    const mNextYear::Summary summary = CarryOverInto(options, progress);
    PrintSummary(summary);
    // Only failed returns make the status 1; skipped returns count as success.
    return summary.failed == 0 ? 0 : 1;
  } catch (const NoInstallation& e) {
    std::cerr << "rudoru21 carry-over: " << e.what() << "\n";
    return 2;
  } catch (const EngineFailure& e) {
    PrintEngineFailure(e, "carry-over");
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "rudoru21 carry-over: " << e.what() << "\n";
    return 1;
  }
}

// Registers the command under the name "carry-over", with its summary and RunCarryOver as its
// handler.
const CommandRegistration kCarryOver{{"carry-over", "carry last year's data file into this year's", RunCarryOver}};

}  // namespace

}  // namespace rudoru21::cli
