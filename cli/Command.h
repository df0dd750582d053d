#pragma once
#include <string>
#include <vector>

namespace rudoru21::cli {

// A subcommand of the rudoru21 command. Each command lives in its own file
// and registers itself with a file-scope CommandRegistration:
//   const CommandRegistration kSetup{{"setup", "make a working installation", RunSetup}};
struct Command {
  const char* name;
  const char* summary;  // one line for the command list
  // Runs with the arguments after the command name; returns the exit status.
  int (*run)(const std::vector<std::string>& args);
};

// Every registered command, ordered by name.
std::vector<Command> Commands();

class CommandRegistration {
 public:
  explicit CommandRegistration(const Command& command);
};

}  // namespace rudoru21::cli
