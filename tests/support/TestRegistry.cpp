#include "support/TestRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rudoru21::test {

std::string MakeTempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/rudoru21-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

TestRegistry::TestRegistry()
    : folder_(MakeTempFolder()), path_(folder_ + "/registry.reg"), env_("RUDORU21_REGISTRY", path_) {}

TestRegistry::~TestRegistry() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void TestRegistry::WriteFileText(const std::string& content) const {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string TestRegistry::FileText() const { return ReadFileText(path_); }

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace rudoru21::test
