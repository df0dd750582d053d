#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/TestData.h"  // FileBytes

namespace rudoru21::test {

// What a run of the rudoru21 command gave.
struct CliResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the built rudoru21 command with `args`, feeding `input` to its
// standard input, in the current environment.
CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "");
// The same with standard input read from the file `in` (/dev/zero, say).
CliResult RunCliReading(const std::vector<std::string>& args, const std::string& in);

// Path of a file of the repository's examples folder.
std::string ExamplePath(const std::string& name);
// The description files of the examples folder, in name order.
std::vector<std::string> ExampleNames();
// The example that must be computed before `name` in the same installation
// (the return an amendment amends), "" for none.
std::string ExampleRunBefore(const std::string& name);

// The first column of the first row a query on a data file gives, as a whole
// number (-1 when the query fails or gives no row).
std::int64_t QueryNumber(const std::string& file, const std::string& sql);
// The same as text ("" when the query fails, gives no row or Null).
std::string QueryText(const std::string& file, const std::string& sql);

// Every table of a data file by name, with its rows in stored order, one line
// per row (empty when the file cannot be opened).
std::map<std::string, std::string> TableContents(const std::string& file);

}  // namespace rudoru21::test
