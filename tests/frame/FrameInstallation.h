#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "platform/Registry.h"

namespace rudoru21::test {

// A fresh installation in a temporary folder for the start-up tests: install,
// data and documents folders with stand-in data files, a registry file
// written through platform::Registry, and HOME / XDG_* / RUDORU21_REGISTRY
// pointed into the folder. Values are set before Initial with Set*; the
// defaults give a stand-alone personal-edition installation.
class FrameInstallation {
 public:
  static constexpr const char* kThisKey = "Software\\Quorvane\\QVR2022\\Registration";
  static constexpr const char* kPrevKey = "Software\\Quorvane\\QVR2021\\Registration";
  static constexpr const char* kThisUnyoKey = "Software\\Quorvane\\QVR2022\\UnyoRegistration";
  static constexpr const char* kPrevUnyoKey = "Software\\Quorvane\\QVR2021\\UnyoRegistration";

  FrameInstallation() {
    std::string suffix;
    for (auto b : platform::RandomBytes(6)) suffix += "0123456789abcdef"[b & 15];
    root_ = (std::filesystem::temp_directory_path() / ("rudoru21-frame-" + suffix)).string() + "/";
    for (const char* folder : {"install/", "data/", "prev/", "home/", "config/", "appdata/", "documents/"}) {
      std::filesystem::create_directories(root_ + folder);
    }
    setenv("HOME", (root_ + "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ + "appdata").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (root_ + "documents").c_str(), 1);
    setenv("RUDORU21_REGISTRY", RegistryFile().c_str(), 1);
    unsetenv("RUDORU21_TERMINAL_SESSION");

    WriteFile(Install() + "VIVEraz2021Sub.mdb", "sub database");
    WriteFile(Install() + "adrdata.mdb", "address database");
    WriteFile(Install() + "rudoru21", "program");
    std::filesystem::permissions(Install() + "rudoru21", std::filesystem::perms::owner_all);
    WriteFile(Data() + "viveraz2021.mdb", "data file");
    WriteFile(Install() + "VIVEraz2021wk.mdb", "shared work file");

    SetThis("InstallFolder", Install());
    SetThis("DataPath", Data());
    SetThis("PackageStyle", "StandAlone");
    SetThis("SubSystem", "Roder");
    SetThisDword("ReportYear", 2021);
    SetThis("Version", "1.0.3");
    SetThis("SchemaVersion", "2021.1");
  }
  ~FrameInstallation() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  FrameInstallation(const FrameInstallation&) = delete;
  FrameInstallation& operator=(const FrameInstallation&) = delete;

  std::string Root() const { return root_; }
  std::string Install() const { return root_ + "install/"; }
  std::string Data() const { return root_ + "data/"; }
  std::string Prev() const { return root_ + "prev/"; }
  std::string AppData() const { return root_ + "appdata/"; }
  std::string Documents() const { return root_ + "documents/"; }
  std::string RegistryFile() const { return root_ + "config/registry.reg"; }

  static void SetThis(const std::string& name, const std::string& value) { Set(kThisKey, name, value); }
  static void SetThisDword(const std::string& name, std::uint32_t value) {
    ASSERT_TRUE(platform::Registry::WriteDword(kThisKey, name, value));
  }
  static void Set(const std::string& key, const std::string& name, const std::string& value) {
    ASSERT_TRUE(platform::Registry::WriteText(key, name, value));
  }
  // Copies every this-year value into the administration tool's key.
  static void MirrorToUnyoKeys() {
    for (const char* name : {"InstallFolder", "DataPath", "PackageStyle", "SubSystem", "Version", "SchemaVersion"}) {
      Set(kThisUnyoKey, name, platform::Registry::ReadText(kThisKey, name).value_or(""));
    }
    ASSERT_TRUE(platform::Registry::WriteDword(kThisUnyoKey, "ReportYear", 2021));
  }

  static void WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

 private:
  std::string root_;
};

}  // namespace rudoru21::test
