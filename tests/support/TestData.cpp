#include "support/TestData.h"

#include <fstream>
#include <sstream>

namespace rudoru21::test {

std::string TestDataPath(const std::string& name) { return std::string(RUDORU21_TEST_DATA_DIR) + "/" + name; }

std::string CliPath() { return RUDORU21_CLI_PATH; }

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace rudoru21::test
