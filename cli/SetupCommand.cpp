#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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
    "                      [--pass-phrase-fd N] [--data-password-fd N]\n"
    "                      [--previous-data DIR] [--postal-data DIR] [--server URI]\n"
    "\n"
    "Makes a working installation in DIR: the registry file DIR/registry.reg with\n"
    "the year's settings, the install, data and work folders, and the data, work,\n"
    "sub and address databases. --year 2020 makes last year's installation (for\n"
    "the carry-over); installing 2020 and 2021 into one DIR links them.\n"
    "--previous-data names last year's data folder of another installation.\n"
    "--server URI (LAN and ALL layouts) keeps the shared data in the PostgreSQL\n"
    "database the connection URI names (postgresql://HOST/DATABASE?...), which\n"
    "must exist, in place of the data file; the work, sub and address databases\n"
    "stay local. The server's password comes from the password file (~/.pgpass\n"
    "or $PGPASSFILE) or $PGPASSWORD, never from the URI. A database that holds\n"
    "the data already (set up from another machine) is kept, with the same data\n"
    "file password.\n"
    "The address database is filled from the postal data that\n"
    "scripts/install-deps.sh fetched (--postal-data DIR, else $RUDORU21_POSTAL_DATA,\n"
    "else /usr/local/share/rudoru21/postal); without them it stays empty.\n"
    "Running it again on a complete installation changes nothing but filling an\n"
    "address database that is still empty.\n"
    "Prints the RUDORU21_REGISTRY=... line to use.\n"
    "\n"
    "Secrets never go on the command line, where every user of the machine can\n"
    "read them. The 9-character personal-number pass phrase is read from\n"
    "$RUDORU21_PASS_PHRASE or, with --pass-phrase-fd N, from the first line of\n"
    "file descriptor N (0: standard input; a prompt without echo on a terminal);\n"
    "random when not given. The data file password likewise from\n"
    "$RUDORU21_DATA_PASSWORD or --data-password-fd N; when not given, the other\n"
    "year's password in the same registry file, else a random one.\n"
    "\n"
    "Exit status: 0 done; 2 bad arguments; 1 the installation failed.\n";

constexpr const char* kPassPhraseVariable = "RUDORU21_PASS_PHRASE";
constexpr const char* kDataPasswordVariable = "RUDORU21_DATA_PASSWORD";

// Raised for bad arguments.
struct UsageError {
  std::string message;
};

struct ParsedArgs {
  store::InstallOptions options;
  std::string postalData = PostalDataDir();
  bool help = false;
  std::optional<int> passPhraseFd;
  std::optional<int> dataPasswordFd;
};

int DescriptorNumber(const std::string& option, const std::string& value) {
  if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError{option + " takes a file descriptor number (got '" + value + "')"};
  }
  return std::stoi(value);
}

ParsedArgs Parse(const std::vector<std::string>& args) {
  ParsedArgs p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      p.help = true;
      return p;
    }
    if (a == "--pass-phrase" || a == "--data-password") {
      throw UsageError{a + " is not taken on the command line, where every user of the machine can read it; give it "
                       "through $" + (a == "--pass-phrase" ? kPassPhraseVariable : kDataPasswordVariable) + " or " +
                       a + "-fd N"};
    }
    if (i + 1 >= args.size()) throw UsageError{"missing value after " + a};
    const std::string& value = args[++i];
    if (a == "--root") {
      p.options.root = value;
    } else if (a == "--edition") {
      p.options.edition = value;
    } else if (a == "--layout") {
      p.options.layout = value;
    } else if (a == "--year") {
      if (value != "2021" && value != "2020") throw UsageError{"--year must be 2021 or 2020"};
      p.options.year = std::stoi(value);
    } else if (a == "--pass-phrase-fd") {
      p.passPhraseFd = DescriptorNumber(a, value);
    } else if (a == "--data-password-fd") {
      p.dataPasswordFd = DescriptorNumber(a, value);
    } else if (a == "--previous-data") {
      p.options.previousDataDir = value;
    } else if (a == "--postal-data") {
      p.postalData = value;
    } else if (a == "--server") {
      p.options.dataServer = value;
    } else {
      throw UsageError{"unknown option " + a};
    }
  }
  if (p.options.root.empty()) throw UsageError{"--root DIR is required"};
  return p;
}

// Turns the terminal's echo off for as long as the object lives.
class NoEcho {
 public:
  explicit NoEcho(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
  }
  ~NoEcho() {
    if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
  }
  NoEcho(const NoEcho&) = delete;
  NoEcho& operator=(const NoEcho&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

// The first line of descriptor `fd` (without its line end); a terminal is
// asked with `prompt`, its echo off.
std::string ReadSecretLine(int fd, const std::string& what) {
  const bool terminal = isatty(fd) == 1;
  std::optional<NoEcho> quiet;
  if (terminal) {
    std::cerr << what << ": " << std::flush;
    quiet.emplace(fd);
  }
  std::string line;
  char c = 0;
  for (;;) {
    const ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw UsageError{"cannot read the " + what + " from file descriptor " + std::to_string(fd)};
    if (n == 0 || c == '\n') break;
    if (line.size() >= 256) throw UsageError{"the " + what + " read from file descriptor " + std::to_string(fd) +
                                             " is too long"};
    line += c;
  }
  if (terminal) std::cerr << "\n";
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) throw UsageError{"no " + what + " on file descriptor " + std::to_string(fd)};
  return line;
}

// A secret from its descriptor, else from its variable; none when neither is given.
std::optional<std::string> Secret(const std::optional<int>& fd, const char* variable, const std::string& what) {
  if (fd) return ReadSecretLine(*fd, what);
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] != '\0') return std::string(value);
  return std::nullopt;
}

int RunSetup(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  try {
    parsed = Parse(args);
    if (parsed.help) {
      std::cout << kSetupUsage;
      return 0;
    }
    parsed.options.passPhrase = Secret(parsed.passPhraseFd, kPassPhraseVariable, "pass phrase");
    parsed.options.dataPassword = Secret(parsed.dataPasswordFd, kDataPasswordVariable, "data file password");
    store::CheckInstallOptions(parsed.options);
  } catch (const UsageError& e) {
    std::cerr << "rudoru21 setup: " << e.message << "\n" << kSetupUsage;
    return 2;
  } catch (const RuntimeError& e) {
    std::cerr << "rudoru21 " << e.what() << "\n";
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
                << (o.dataServer ? "  data on server: " : "  data file:      ") << r.dataFile
                << (r.dataKept ? " (kept: it held the data already)" : "") << "\n";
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
