#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "ComputeEngine.h"

namespace rudoru21::cli {

namespace {

const char kReleaseUsage[] =
    "usage: rudoru21 release --taxpayer NUMBER [--root DIR]\n"
    "\n"
    "Frees the claim on the 2021 return of taxpayer NUMBER that a process left\n"
    "behind (killed, or crashed) so that it can be opened again. The claim is\n"
    "kept, and the command fails, while the process that holds it still runs,\n"
    "on this machine or on another one sharing the data folder. The\n"
    "installation is chosen as for compute (--root, else RUDORU21_REGISTRY,\n"
    "else the default installation).\n"
    "\n"
    "Exit status: 0 released, or not claimed; 1 the holder still runs, or the\n"
    "engine failed; 2 bad arguments, or no such taxpayer or return.\n";

struct ReleaseArgs {
  std::string taxpayer;
  std::optional<std::string> root;
  bool help = false;
};

// The arguments, or the message of a usage error.
std::optional<std::string> Parse(const std::vector<std::string>& args, ReleaseArgs& parsed) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      parsed.help = true;
      return std::nullopt;
    }
    if (a != "--taxpayer" && a != "--root") return "unknown argument " + a;
    if (i + 1 >= args.size() || args[i + 1].empty()) return "missing value after " + a;
    (a == "--taxpayer" ? parsed.taxpayer : parsed.root.emplace()) = args[++i];
  }
  if (parsed.taxpayer.empty()) return "--taxpayer NUMBER is required";
  return std::nullopt;
}

int RunRelease(const std::vector<std::string>& args) {
  ReleaseArgs parsed;
  if (const std::optional<std::string> error = Parse(args, parsed)) {
    std::cerr << "rudoru21 release: " << *error << "\n" << kReleaseUsage;
    return 2;
  }
  if (parsed.help) {
    std::cout << kReleaseUsage;
    return 0;
  }
  try {
    UseInstallation(parsed.root);
    const ReleaseResult r = ReleaseReturn(parsed.taxpayer);
    const std::string which = "the return of taxpayer " + parsed.taxpayer;
    switch (r.outcome) {
      case claims::ReleaseOutcome::NotClaimed:
        std::cout << which << " is not claimed; nothing to release\n";
        return 0;
      case claims::ReleaseOutcome::Released:
        std::cout << "released " << which
                  << (r.holder ? " (its holder, " + claims::Describe(*r.holder) + ", is gone)" : " (no holder was recorded)")
                  << "\n";
        return 0;
      case claims::ReleaseOutcome::HolderAlive:
        std::cerr << "rudoru21 release: " << which << " is held by " << claims::Describe(*r.holder)
                  << ", which still runs; it was not released\n";
        return 1;
    }
    return 1;
  } catch (const NoInstallation& e) {
    std::cerr << "rudoru21 release: " << e.what() << "\n";
    return 2;
  } catch (const NoStoredReturn& e) {
    std::cerr << "rudoru21 release: " << e.what() << "\n";
    return 2;
  } catch (const EngineFailure& e) {
    PrintEngineFailure(e, "release");
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "rudoru21 release: unexpected failure: " << e.what() << "\n";
    return 1;
  }
}

const CommandRegistration kRelease{{"release", "free the claim a killed process left on a return", RunRelease}};

}  // namespace

}  // namespace rudoru21::cli
