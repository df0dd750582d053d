#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "ComputeEngine.h"
#include "ServeSession.h"

namespace rudoru21::cli {

namespace {

const char kServeUsage[] =
    "usage: rudoru21 serve [--root DIR]\n"
    "\n"
    "Serves the engine's classes over JSON-RPC 2.0 on standard input and output:\n"
    "one request per line, one response line each, in order. A front end in any\n"
    "language creates objects by their registered names (create), reads and\n"
    "writes their properties (get, set), calls their methods (call) and releases\n"
    "them (release); README.md describes the protocol. Requests are at most\n"
    "1 MiB. The session ends at the end of the input.\n"
    "\n"
    "  --root DIR  use the installation `rudoru21 setup --root DIR` made;\n"
    "              without it, the default installation (as for compute)\n";

struct ServeArgs {
  std::optional<std::string> root;
  bool help = false;
};

std::optional<ServeArgs> ParseServeArgs(const std::vector<std::string>& args, std::string& error) {
  ServeArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      parsed.help = true;
    } else if (args[i] == "--root" && i + 1 < args.size() && !args[i + 1].empty()) {
      parsed.root = args[++i];
    } else if (args[i] == "--root") {
      error = "missing folder after --root";
      return std::nullopt;
    } else {
      error = "unknown argument '" + args[i] + "'";
      return std::nullopt;
    }
  }
  return parsed;
}

// Reads one line of at most kServeRequestCap bytes. Returns false at the end
// of the input; `tooLarge` is set (and the line dropped) for a longer line.
bool ReadRequestLine(std::string& line, bool& tooLarge) {
  line.clear();
  tooLarge = false;
  std::streambuf* in = std::cin.rdbuf();
  bool any = false;
  for (int c = in->sbumpc(); c != std::char_traits<char>::eof(); c = in->sbumpc()) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kServeRequestCap) {
      line.push_back(static_cast<char>(c));
    } else if (c != '\r') {
      tooLarge = true;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

int RunServe(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<ServeArgs> parsed = ParseServeArgs(args, error);
  if (!parsed) {
    std::cerr << "rudoru21 serve: " << error << "\n" << kServeUsage;
    return 2;
  }
  if (parsed->help) {
    std::cout << kServeUsage;
    return 0;
  }
  try {
    UseInstallation(parsed->root);
  } catch (const NoInstallation& e) {
    std::cerr << "rudoru21 serve: " << e.what() << "\n";
    return 2;
  } catch (const EngineFailure& e) {
    std::cerr << "rudoru21 serve: " << e.what() << "\n";
    return 1;
  }

  ServeSession session;
  std::string line;
  bool tooLarge = false;
  while (ReadRequestLine(line, tooLarge)) {
    std::optional<std::string> response;
    if (tooLarge) {
      response = ServeSession::TooLarge();
    } else if (line.find_first_not_of(" \t") == std::string::npos) {
      continue;
    } else {
      response = session.Answer(line);
    }
    if (response) std::cout << *response << '\n' << std::flush;
  }
  return 0;
}

const CommandRegistration kServe{{"serve", "serve the engine's classes over JSON-RPC on standard input and output",
                                  RunServe}};

}  // namespace

}  // namespace rudoru21::cli
