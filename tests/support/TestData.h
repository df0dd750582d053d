#pragma once
#include <string>

namespace rudoru21::test {

// Absolute path of a file under tests/data.
std::string TestDataPath(const std::string& name);

// Absolute path of the built rudoru21 command.
std::string CliPath();

// The bytes of a file ("" when it cannot be read).
std::string FileBytes(const std::string& path);

}  // namespace rudoru21::test
