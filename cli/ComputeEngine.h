#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "core/Variant.h"
#include "declaration/ReturnClaims.h"
#include "yeartransition/mNextYear.h"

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

// Prints the failure on standard error, with the event log it names.
void PrintEngineFailure(const EngineFailure& failure);

// Writes `what` to the event log of the run and raises EngineFailure naming
// that log.
[[noreturn]] void Fail(const std::string& what);

// A --root folder without an installation.
class NoInstallation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the engine use an installation: the one `rudoru21 setup` made in
// `root`; without a root, the one whose registry file RUDORU21_REGISTRY
// names; without either, the default installation
// <local application data>/rudoru21/default, made on first use. Names its
// registry file to the platform layer and returns that file's path.
// Raises NoInstallation for a root without a registry file or a
// RUDORU21_REGISTRY naming no file, EngineFailure when the default
// installation cannot be made. The files of an installation made by an
// earlier version get the tables they lack, unless `bringUpToDate` is false
// (a ComputeSession does it on the files it opens).
std::string UseInstallation(const std::optional<std::string>& root, bool bringUpToDate = true);

// The default installation's folder.
std::string DefaultInstallationRoot();

// Computes the described return the way a front end does: start-up, data
// file, group, taxpayer (found by number, added when new), the return claimed
// and loaded whole, the description's entries written through the schedule
// classes, CalculateAB, the whole return saved and released. Returns the
// return form as the engine left it. Raises ReturnInUse or EngineFailure; the
// return's claim is released on every path that took it.
ReturnReport ComputeReturn(const ComputeDescription& description);

// A run of the engine over any number of returns, one after another: the
// start-up, the data file and the work data file are opened once, when the
// session begins, and the personal-number store once, for the first return
// that has a personal number; all close when it ends. Three commits per
// return: the claim with the taxpayer's row, the whole return, the release.
class ComputeSession {
 public:
  // Raises EngineFailure when the start-up or the data file fails.
  ComputeSession();
  ~ComputeSession();
  ComputeSession(const ComputeSession&) = delete;
  ComputeSession& operator=(const ComputeSession&) = delete;

  // As ComputeReturn. A return that raises leaves the session usable for the next.
  ReturnReport Compute(const ComputeDescription& description);

 private:
  struct Open;
  std::unique_ptr<Open> open_;
};

// There is no such taxpayer, or no return of the year.
class NoStoredReturn : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What `rudoru21 release` did to the return of a taxpayer.
struct ReleaseResult {
  Long declarationID = 0;
  claims::ReleaseOutcome outcome = claims::ReleaseOutcome::NotClaimed;
  std::optional<claims::Holder> holder;  // the recorded holder, when any
};

// Frees the claim of the taxpayer's return of the year unless its holder
// lives (start-up and the data file as for ComputeReturn). Raises
// NoStoredReturn or EngineFailure.
ReleaseResult ReleaseReturn(const std::string& taxpayerNumber);

// One print list of a stored return as CDB::DBGetDataForPrt delivers it.
struct PrintedList {
  Long declarationID = 0;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
};

// Reads print list `list` (a name of store::PrintLists()) of the taxpayer's
// saved return of the year from the data file (start-up and the data file as
// for ComputeReturn; the return is neither claimed nor changed). Raises
// NoStoredReturn or EngineFailure.
PrintedList ReadPrintList(const std::string& taxpayerNumber, const std::string& list);

// Carries last year's data file into the installation's data file, as the
// carry-over command does. Raises EngineFailure when the engine cannot start
// or last year's file cannot be carried at all.
mNextYear::Summary CarryOverInto(const mNextYear::Options& options, const mNextYear::Progress& progress);

}  // namespace rudoru21::cli
