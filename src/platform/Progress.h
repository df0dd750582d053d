#pragma once
#include <functional>
#include <string>

namespace rudoru21::platform {

// Called during long runs in place of the platform's pending-event yield:
// `done` of `total` steps finished, `label` names the current step.
using ProgressCallback = std::function<void(long done, long total, const std::string& label)>;

// Installs the front end's callback; an empty one disables progress reports.
void SetProgressCallback(ProgressCallback callback);
void ReportProgress(long done, long total, const std::string& label);

}  // namespace rudoru21::platform
