#include "support/TestInstallation.h"

#include <filesystem>

#include "support/TestRegistry.h"

namespace rudoru21::test {

TestInstallation::TestInstallation() : TestInstallation(Options{}) {}

TestInstallation::TestInstallation(const Options& options) : root_(MakeTempFolder()) {
  const std::string home = root_ + "/home";
  std::filesystem::create_directories(home + "/Documents");
  std::filesystem::create_directories(home + "/.local/share");
  std::filesystem::create_directories(home + "/.config");
  auto set = [this](const char* name, std::optional<std::string> value) {
    env_.push_back(std::make_unique<ScopedEnv>(name, std::move(value)));
  };
  set("RUDORU21_REGISTRY", root_ + "/registry.reg");
  set("HOME", home);
  set("XDG_CONFIG_HOME", home + "/.config");
  set("XDG_DATA_HOME", home + "/.local/share");
  set("XDG_DOCUMENTS_DIR", home + "/Documents");
  set("RUDORU21_TERMINAL_SESSION", std::nullopt);

  store::InstallOptions install;
  install.root = root_;
  install.edition = options.edition;
  install.layout = options.layout;
  install.dataPassword = "629";  // the tests open the data files with it
  if (options.withPreviousYear && options.year == 2021) {
    install.year = 2020;
    if (options.previousYearOnServer) {
      previousServer_ = std::make_unique<ServerDatabase>();
      install.dataServer = previousServer_->Uri();
    }
    previous_ = store::Install(install);
    install.dataServer.reset();
  }
  install.year = options.year;
  if (options.dataOnServer) {
    server_ = std::make_unique<ServerDatabase>();
    install.dataServer = server_->Uri();
  }
  result_ = store::Install(install);
}

TestInstallation::~TestInstallation() {
  env_.clear();
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

}  // namespace rudoru21::test
