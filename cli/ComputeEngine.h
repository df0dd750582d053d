#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "ComputeInput.h"
#include "ComputeReport.h"

namespace rudoru21::cli {

// The engine could not do its part: start-up, the data file, the taxpayer,
// the return's load or save. `EventLog` names the event log of this run ("" when
// the start-up did not get as far as naming one).
class EngineFailure : public std::runtime_error {
 public:
  EngineFailure(const std::string& what, std::string eventLog)
      : std::runtime_error(what), eventLog_(std::move(eventLog)) {}
  const std::string& EventLog() const { return eventLog_; }

 private:
  std::string eventLog_;
};

// Another user holds the return (its in-use claim is set).
class ReturnInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The description does not fit what the data file holds (an amendment of a
// return that is not stored, or of one with every amendment used): nothing
// is written.
class DescriptionRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `what` to the event log of the run and raises EngineFailure naming
// that log.
[[noreturn]] void Fail(const std::string& what);

// A --root folder without an installation.
class NoInstallation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the engine use an installation: the one `rudoru21 setup` made in
// `root`, or, without a root, the default installation
// <local application data>/rudoru21/default, made on first use. Names its
// registry file to the platform layer (ahead of RUDORU21_REGISTRY) and
// returns that file's path.
// Raises NoInstallation for a root without a registry file, EngineFailure when
// the default installation cannot be made.
std::string UseInstallation(const std::optional<std::string>& root);

// The default installation's folder.
std::string DefaultInstallationRoot();

// Computes the described return the way a front end does: start-up, data
// file, group, taxpayer (found by number, added when new), the return claimed
// and loaded whole, the description's entries written through the schedule
// classes, CalculateAB, the whole return saved and released. Returns the
// return form as the engine left it. Raises ReturnInUse or EngineFailure; the
// return's claim is released on every path that took it.
ReturnReport ComputeReturn(const ComputeDescription& description);

}  // namespace rudoru21::cli
