#pragma once
// `rudoru21 compute` over many returns in one process.
#include <optional>
#include <string>
#include <vector>

namespace rudoru21::cli {

// What a batch run computes: the description files of `paths` (a folder
// stands for its .json files), or, when `paths` is empty, JSON lines on
// standard input (one description per line).
struct BatchRequest {
  std::vector<std::string> paths;
  std::optional<std::string> root;
  bool json = false;
};

// Computes every description in one engine session, printing one summary
// line per return (JSON lines with `json`) and a final count; a description
// that cannot be read or computed is reported with its file name or line
// number and the run goes on. Returns the exit status: 0 when every return
// was computed, 2 when any failed (or nothing could be read), 1 when the
// engine could not start.
int RunBatch(const BatchRequest& request);

}  // namespace rudoru21::cli
