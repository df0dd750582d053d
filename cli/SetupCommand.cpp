#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "PostalData.h"
#include "core/RuntimeError.h"
#include "store/Installer.h"

namespace rudoru21::cli {

namespace {

const char kSetupUsage[] =
    "usage: rudoru21 setup --root DIR [--edition Roder|Noren|Umiko|Pitavo|Lindar]\n"
    "                      [--layout StandAlone|LAN|ALL] [--year 2021|2020]\n"
    "                      [--pass-phrase TEXT] [--previous-data DIR]\n"
    "                      [--postal-data DIR]\n"
    "\n"
    "Makes a working installation in DIR: the registry file DIR/registry.reg with\n"
    "the year's settings, the install, data and work folders, and the data, work,\n"
    "sub and address databases. --year 2020 makes last year's installation (for\n"
    "the carry-over); installing 2020 and 2021 into one DIR links them.\n"
    "--pass-phrase sets the 9-character personal-number pass phrase (random when\n"
    "left out); --previous-data names last year's data folder of another\n"
    "installation. The address database is filled from the postal data that\n"
    "scripts/install-deps.sh fetched (--postal-data DIR, else $RUDORU21_POSTAL_DATA,\n"
    "else /usr/local/share/rudoru21/postal); without them it stays empty.\n"
    "Running it again on a complete installation changes nothing but filling an\n"
    "address database that is still empty.\n"
    "Prints the RUDORU21_REGISTRY=... line to use.\n";

struct ParsedArgs {
  store::InstallOptions options;
  std::string postalData = PostalDataDir();
  bool help = false;
  std::string error;
};

ParsedArgs Parse(const std::vector<std::string>& args) {
  ParsedArgs p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      p.help = true;
      return p;
    }
    if (i + 1 >= args.size()) {
      p.error = "missing value after " + a;
      return p;
    }
    const std::string& value = args[++i];
    if (a == "--root") {
      p.options.root = value;
    } else if (a == "--edition") {
      p.options.edition = value;
    } else if (a == "--layout") {
      p.options.layout = value;
    } else if (a == "--year") {
      if (value != "2021" && value != "2020") {
        p.error = "--year must be 2021 or 2020";
        return p;
      }
      p.options.year = std::stoi(value);
    } else if (a == "--pass-phrase") {
      p.options.passPhrase = value;
    } else if (a == "--previous-data") {
      p.options.previousDataDir = value;
    } else if (a == "--postal-data") {
      p.postalData = value;
    } else {
      p.error = "unknown option " + a;
      return p;
    }
  }
  if (p.options.root.empty()) p.error = "--root DIR is required";
  return p;
}

int RunSetup(const std::vector<std::string>& args) {
  const ParsedArgs parsed = Parse(args);
  if (parsed.help) {
    std::cout << kSetupUsage;
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "rudoru21 setup: " << parsed.error << "\n" << kSetupUsage;
    return 2;
  }
  const store::InstallOptions& o = parsed.options;
  try {
    const store::InstallResult r = store::Install(o);
    const AddressFill fill = FillInstallationAddresses(r.installDir, r.workDir, parsed.postalData);
    if (r.alreadyInstalled) {
      std::cout << "The " << o.year << " installation in " << o.root << " is complete already"
                << (fill.outcome == AddressFill::Outcome::Filled ? "." : "; nothing was changed.") << "\n";
    } else {
      std::cout << "Installed RUDORU21 for " << o.year << " (edition " << o.edition << ", layout " << o.layout
                << ") in " << o.root << "\n"
                << "  install folder: " << r.installDir << "\n"
                << "  data file:      " << r.dataFile << "\n";
      if (!r.workDataFile.empty()) std::cout << "  work data file: " << r.workDataFile << "\n";
    }
    const std::string report = AddressFillReport(fill, parsed.postalData);
    if (!report.empty()) std::cout << report << "\n";
    std::cout << "RUDORU21_REGISTRY=" << r.registryFile << "\n";
    return 0;
  } catch (const RuntimeError& e) {
    std::cerr << "rudoru21 " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "rudoru21 setup: " << e.what() << "\n";
    return 1;
  }
}

const CommandRegistration kSetup{{"setup", "make a working installation (registry file, folders, data files)", RunSetup}};

}  // namespace

}  // namespace rudoru21::cli
