#pragma once
#include <string>

namespace rudoru21::test {

// Absolute path of a file under tests/data.
std::string TestDataPath(const std::string& name);

// Absolute path of the built rudoru21 command.
std::string CliPath();

}  // namespace rudoru21::test
