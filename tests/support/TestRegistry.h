#pragma once
#include <string>

#include "support/ScopedEnv.h"

namespace rudoru21::test {

// A registry file of its own for a test: a fresh temporary folder, with
// RUDORU21_REGISTRY pointing at "<folder>/registry.reg" (not created yet).
// The folder is removed and the variable restored on destruction.
class TestRegistry {
 public:
  TestRegistry();
  ~TestRegistry();
  TestRegistry(const TestRegistry&) = delete;
  TestRegistry& operator=(const TestRegistry&) = delete;

  const std::string& Folder() const { return folder_; }
  const std::string& Path() const { return path_; }
  // Replaces the file with the given bytes, bypassing the registry layer.
  void WriteFileText(const std::string& content) const;
  // The file's bytes ("" when it does not exist).
  std::string FileText() const;

 private:
  std::string folder_;
  std::string path_;
  ScopedEnv env_;
};

// A fresh temporary folder (ending without "/"); throws when none can be made.
std::string MakeTempFolder();

// The whole content of the file at `path`; "" when it cannot be read.
std::string ReadFileText(const std::string& path);

}  // namespace rudoru21::test
