#include "platform/Progress.h"

#include <utility>

namespace rudoru21::platform {

namespace {

struct ProgressState {
  ProgressCallback callback;
};

ProgressState& State() {
  static ProgressState state;
  return state;
}

}  // namespace

void SetProgressCallback(ProgressCallback callback) { State().callback = std::move(callback); }

void ReportProgress(long done, long total, const std::string& label) {
  const ProgressCallback callback = State().callback;
  if (callback) callback(done, total, label);
}

}  // namespace rudoru21::platform
