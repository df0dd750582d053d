#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Command.h"
#include "core/Version.h"

namespace rudoru21::cli {

namespace {

std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

void PrintUsage(std::ostream& out) {
  out << "usage: rudoru21 <command> [options]\n"
         "\n"
         "RUDORU21, the calculation engine of a 2021 individual income-tax return.\n"
         "\n"
         "commands:\n";
  for (const Command& c : Commands()) {
    std::string name = c.name;
    name.resize(std::max<std::size_t>(name.size(), 12), ' ');
    out << "  " << name << " " << c.summary << "\n";
  }
  out << "  --help       show this text (rudoru21 <command> --help for a command)\n"
         "  --version    show the engine's version\n";
}

}  // namespace

std::vector<Command> Commands() {
  std::vector<Command> sorted = Registry();
  std::sort(sorted.begin(), sorted.end(), [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
  return sorted;
}

CommandRegistration::CommandRegistration(const Command& command) { Registry().push_back(command); }

}  // namespace rudoru21::cli

int main(int argc, char** argv) {
  using rudoru21::cli::Commands;
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    rudoru21::cli::PrintUsage(std::cout);
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "rudoru21 " << RUDORU21_VERSION << " (tax year 2021)\n";
    return 0;
  }
  for (const auto& command : Commands()) {
    if (std::strcmp(argv[1], command.name) == 0) return command.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::cerr << "rudoru21: unknown command '" << argv[1] << "'\n";
  rudoru21::cli::PrintUsage(std::cerr);
  return 2;
}
