/*
 * Implements the `address` command. Parse turns the arguments into one of three lookups and
 * catches errors before anything starts. RunAddress then calls StartOn, which chooses the
 * installation, starts the engine and fills an empty address database. After that it prints either
 * one postal code's address or a tab-separated list on standard output. Argument errors give exit
 * status 2. Every failure after parsing, including exceptions from the start-up, gives 1. The
 * kAddress object at the end registers RunAddress under the name "address".
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "ComputeEngine.h"
#include "PostalData.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "taxpayers/CAddressT.h"
#include "taxpayers/CMunicipalT.h"

namespace rudoru21::cli {

namespace {

// Printed to standard output for --help, and to standard error after a parse error, before exit
// status 2.
const char kAddressUsage[] =
    "usage: rudoru21 address POSTCODE [--root DIR]\n"
    "       rudoru21 address --prefectures [--root DIR]\n"
    "       rudoru21 address --municipalities KENCODE [--root DIR]\n"
    "\n"
    "Looks a postal code up in the address database of the installation: the\n"
    "prefecture, municipality and town, and the prefecture, municipality and tax\n"
    "office codes. POSTCODE is seven digits, with or without the hyphen\n"
    "(100-0001 or 1000001); where several towns share a code, the first the\n"
    "postal list gives is shown. --prefectures lists the prefectures (code,\n"
    "name); --municipalities lists the municipalities of prefecture KENCODE\n"
    "(code, name, reading, index letter), ordered by code.\n"
    "\n"
    "  --root DIR  use the installation `rudoru21 setup --root DIR` made; without\n"
    "              it the default installation in $XDG_DATA_HOME/rudoru21/default.\n"
    "An address database that is still empty is filled from the postal data\n"
    "first (see `rudoru21 setup`).\n"
    "\n"
    "Exit status: 0 found; 1 the code is not in the address database (the codes\n"
    "then read 00 and 00000), the list is empty, or the engine failed;\n"
    "2 bad arguments.\n";

enum class Lookup { PostalCode, Prefectures, Municipalities };

// Filled by Parse: a non-empty `error` means the arguments were rejected, and `help` stops the
// command before anything else is read.
struct AddressArgs {
  Lookup lookup = Lookup::PostalCode;
  std::string value;  // the postal code or KENCODE
  std::optional<std::string> root;
  bool help = false;
  std::string error;
};

// Arguments are read left to right and the first problem ends the scan, so "a b --help" reports
// "unexpected argument b" rather than printing help. A repeated --root keeps its last value.
AddressArgs Parse(const std::vector<std::string>& args) {
  AddressArgs p;
  bool haveValue = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      p.help = true;
      return p;
    }
    if (a == "--prefectures") {
      p.lookup = Lookup::Prefectures;
      // --prefectures takes no value but counts as the one value, so a postal code after it is
      // rejected as an unexpected argument.
      haveValue = true;
    } else if (a == "--root" || a == "--municipalities") {
      if (i + 1 >= args.size()) {
        p.error = "missing value after " + a;
        return p;
      }
      if (a == "--root") {
        p.root = args[++i];
      } else {
        p.lookup = Lookup::Municipalities;
        p.value = args[++i];
        haveValue = true;
      }
    } else if (a.starts_with("--") || haveValue) {
      p.error = a.starts_with("--") ? "unknown option " + a : "unexpected argument " + a;
      return p;
    } else {
      p.value = a;
      haveValue = true;
    }
  }
  if (!haveValue) p.error = "a postal code, --prefectures or --municipalities KENCODE is required";
  return p;
}

// The code as the address database stores it: "NNN-NNNN" loses its hyphen;
// any other text is looked up as given (and is found only if stored so).
std::string StoredPostalCode(const std::string& code) {
  // Only an eight-character text with a hyphen at index 3 is rewritten: "100-0001" becomes
  // "1000001"; "1000001" and "1000-001" pass unchanged.
  if (code.size() == 8 && code[3] == '-') return code.substr(0, 3) + code.substr(4);
  return code;
}

// "1000001" as "100-0001"; other texts as they are.
std::string HyphenatedPostalCode(const std::string& code) {
  // Any seven-character text is split three plus four, digits or not; an eight-character stored
  // code would be shown as it is.
  return code.size() == 7 ? code.substr(0, 3) + "-" + code.substr(3) : code;
}

// Starts the engine on the installation and fills its address database when
// it is still empty.
void StartOn(const std::optional<std::string>& root) {
  // The installation must be chosen before CSYS::Initial runs, because the start-up reads the
  // installation's folders.
  UseInstallation(root);
  CSYS sys;
  if (sys.Initial() != 0) throw EngineFailure("the start-up failed: " + StartUpFailureReason(), "");
  const std::string dataDir = PostalDataDir();
  // This runs on every call; an empty report means there is nothing to say, and a non-empty one
  // goes to standard error without stopping the lookup.
  const AddressFill fill = FillInstallationAddresses(sys.InstallDir(), sys.WorkDir(), dataDir);
  const std::string report = AddressFillReport(fill, dataDir);
  if (!report.empty()) std::cerr << "rudoru21: " << report << "\n";
}

int PrintAddress(const std::string& code) {
  CAddressT address;
  const std::string stored = StoredPostalCode(code);
  // A non-zero result means the database could not be read at all. A code that is simply absent is
  // told apart below by an empty PostNo.
  if (address.ReadAddrInfo(stored) != 0) {
    std::cerr << "rudoru21 address: the address database cannot be read\n";
    return 1;
  }
  const bool found = !address.PostNo().empty();
  // When nothing was found, the line shows the code as looked up, and the other lines show
  // whatever the address object holds.
  std::cout << "postal code:        " << HyphenatedPostalCode(found ? address.PostNo() : stored) << "\n"
            << "address:            " << address.KenName() << " " << address.CityName() << " " << address.TownName()
            << "\n"
            << "prefecture code:    " << address.KenCode() << "\n"
            << "municipality code:  " << address.LocPubEntCode() << "\n"
            << "tax office code:    " << address.TaxOfficeCode() << "\n";
  if (!found) std::cerr << "rudoru21 address: no address for postal code " << code << "\n";
  return found ? 0 : 1;
}

int PrintPrefectures() {
  CMunicipalT municipal;
  if (municipal.ReadKenList() != 0) return 1;
  for (Long i = 0; i < municipal.KenCount(); ++i) {
    std::cout << municipal.KenCode(0, i) << "\t" << municipal.KenName(0, i) << "\n";
  }
  if (municipal.KenCount() == 0) std::cerr << "rudoru21 address: the address database lists no prefecture\n";
  // An empty list is treated as a failure, with status 1 and a message on standard error, as the
  // usage text promises.
  return municipal.KenCount() > 0 ? 0 : 1;
}

int PrintMunicipalities(const std::string& kenCode) {
  CMunicipalT municipal;
  if (municipal.ReadCityList(kenCode) != 0) return 1;
  for (Long i = 0; i < municipal.CityCount(); ++i) {
    std::cout << municipal.LocPubEntCode(1, i) << "\t" << municipal.CityName(1, i) << "\t"
              << municipal.CityKana(1, i) << "\t" << municipal.CityIndex(1, i) << "\n";
  }
  if (municipal.CityCount() == 0) std::cerr << "rudoru21 address: no municipality for prefecture code " << kenCode << "\n";
  return municipal.CityCount() > 0 ? 0 : 1;
}

int RunAddress(const std::vector<std::string>& args) {
  const AddressArgs parsed = Parse(args);
  if (parsed.help) {
    std::cout << kAddressUsage;
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "rudoru21 address: " << parsed.error << "\n" << kAddressUsage;
    return 2;
  }
  try {
    StartOn(parsed.root);
    // The two list lookups return from the switch, and a postal-code lookup falls out of it to
    // PrintAddress.
    switch (parsed.lookup) {
      case Lookup::Prefectures: return PrintPrefectures();
      case Lookup::Municipalities: return PrintMunicipalities(parsed.value);
      case Lookup::PostalCode: break;
    }
    return PrintAddress(parsed.value);
  } catch (const std::exception& e) {
    std::cerr << "rudoru21 address: " << e.what() << "\n";
    return 1;
  }
}

// Registers the command under the name "address", with the one-line summary and RunAddress as its
// handler.
const CommandRegistration kAddress{
    {"address", "look up a postal code, or list the prefectures or municipalities", RunAddress}};

}  // namespace

}  // namespace rudoru21::cli
