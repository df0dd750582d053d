#include "support/TestData.h"

namespace rudoru21::test {

std::string TestDataPath(const std::string& name) { return std::string(RUDORU21_TEST_DATA_DIR) + "/" + name; }

std::string CliPath() { return RUDORU21_CLI_PATH; }

}  // namespace rudoru21::test
