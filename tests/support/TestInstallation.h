#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/Installer.h"
#include "support/ScopedEnv.h"
#include "support/ServerDatabase.h"

namespace rudoru21::test {

// A fresh installation in a temporary folder, made by the installer itself:
// RUDORU21_REGISTRY points at its registry file, and HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME and XDG_DOCUMENTS_DIR into the folder (so per-user folders
// and copies stay inside it); RUDORU21_TERMINAL_SESSION is unset. Everything
// is removed and the variables restored on destruction.
class TestInstallation {
 public:
  struct Options {
    std::string edition = "Roder";
    std::string layout = "StandAlone";
    int year = 2021;
    // Also installs last year (2020) in the same folder first, so that this
    // year's start-up finds last year's data file.
    bool withPreviousYear = false;
    // The shared data of this year in a new database of the test cluster
    // (dropped with the installation); a shared layout only.
    bool dataOnServer = false;
    // The same for last year's data (withPreviousYear).
    bool previousYearOnServer = false;
  };

  TestInstallation();
  explicit TestInstallation(const Options& options);
  ~TestInstallation();
  TestInstallation(const TestInstallation&) = delete;
  TestInstallation& operator=(const TestInstallation&) = delete;

  // The temporary folder (without a trailing "/").
  const std::string& Root() const { return root_; }
  // The installation of the year asked for, and last year's when made.
  const store::InstallResult& Result() const { return result_; }
  const std::optional<store::InstallResult>& PreviousYear() const { return previous_; }

  const std::string& RegistryFile() const { return result_.registryFile; }
  // The data file, or the URI of the data on the server.
  const std::string& DataFile() const { return result_.dataFile; }
  // The user's home folder inside the installation folder, ending in "/".
  std::string HomeDir() const { return root_ + "/home/"; }

 private:
  std::string root_;
  store::InstallResult result_;
  std::optional<store::InstallResult> previous_;
  std::unique_ptr<ServerDatabase> server_;
  std::unique_ptr<ServerDatabase> previousServer_;
  std::vector<std::unique_ptr<ScopedEnv>> env_;
};

}  // namespace rudoru21::test
