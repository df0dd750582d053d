#include <cstring>
#include <iostream>
#include <string>

namespace {

const char kUsage[] =
    "usage: rudoru21 <command> [options]\n"
    "\n"
    "RUDORU21, the calculation engine of a 2021 individual income-tax return.\n"
    "\n"
    "commands:\n"
    "  --help       show this text\n"
    "  --version    show the engine's version\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::cout << kUsage;
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "rudoru21 " << RUDORU21_VERSION << " (tax year 2021)\n";
    return 0;
  }
  std::cerr << "rudoru21: unknown command '" << argv[1] << "'\n" << kUsage;
  return 2;
}
