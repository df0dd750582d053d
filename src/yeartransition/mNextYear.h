#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "store/Database.h"

namespace rudoru21::mNextYear {

// A carry-over of last year's data file into this year's (the process-wide
// data file). Last year's file is opened read-only and never changed.
struct Options {
  std::string prevDataFile;
  std::optional<std::string> password;  // last year's file password; nullopt: this year's DataPassword
  bool withUsers = true;                // also replace this year's users with last year's
  // Carry only this taxpayer's returns (KumiaiNo) onto the same taxpayer of
  // this year's file, leaving the rest of this year's file as it is.
  std::optional<std::string> taxpayerNo;
  // Returns committed together. Each return is still whole or absent (a
  // savepoint of its own); a commit, which waits for the disk, comes once per
  // batch, and a stopped run loses at most the batch it was in.
  Long returnsPerCommit = 64;
};

enum class Outcome { Carried, Skipped, Failed };

struct ReturnResult {
  Long decID = 0;          // the return's number in last year's file
  std::string taxpayerNo;  // its taxpayer's KumiaiNo
  Outcome outcome = Outcome::Carried;
  std::string reason;      // why it was skipped or failed
};

struct Summary {
  Long total = 0;  // returns of last year's file taken into account
  Long carried = 0;
  Long skipped = 0;
  Long failed = 0;
  Long numbersCopied = 0;  // personal-number entries written into this year's store
  std::vector<ReturnResult> notCarried;  // the skipped and failed returns, in order
};

// Called after each return: done of total.
using Progress = std::function<void(Long done, Long total)>;

// The whole-file run: the taxpayers, groups and users of this year's file
// are replaced with last year's in one transaction (once: a run stopped
// later resumes after it), then every return is carried in a transaction of
// its own: its rows and every schedule rolled forward, or nothing. A return
// already in this year's file is skipped ("already carried"), so running
// again finishes an interrupted run without duplicating a return. With
// options.taxpayerNo only that taxpayer and its returns are replaced.
// The personal-number entries the carried rows refer to are copied from last
// year's store into this year's first (see CarriedNumbers.h).
// Raises RuntimeError when last year's file cannot be opened or is not a data
// file of last year, when a carried row holds a personal-number key and last
// year's store cannot be opened, or when the whole-file step fails (nothing
// changed then).
Summary CarryOver(const Options& options, const Progress& progress = {});

// Carries return fromDecID of taxpayer fromKumiaiID of last year's file onto
// the existing taxpayer toKumiaiID and return toDecID of this year's file
// (their numbers kept, their rows replaced, the personal-number key of the
// taxpayer cleared), in one transaction, after the personal-number entries of
// its family rows are copied (overwriting this year's entries of the same
// keys). Raises when either file lacks them, or when last year's store is
// needed and cannot be opened.
void ImportReturn(const Options& options, Long toKumiaiID, Long toDecID, Long fromKumiaiID, Long fromDecID);

// Opens an earlier year's data file read-only (password: this year's
// DataPassword when none is given). Raises when it cannot be opened.
std::shared_ptr<store::Database> OpenEarlierFile(const std::string& path,
                                                 const std::optional<std::string>& password = std::nullopt);

// True when this year's file holds a carry-over of `prevDataFile` whose
// whole-file step is done (a rerun resumes with the returns).
bool CarryOverStarted(store::Database& target, const std::string& prevDataFile);

// What rolling a return forward runs on this year's file, worked out once per
// run from the tables and columns the file has.
struct RollPlan {
  Long reportYear = 0;
  std::vector<std::string> resetStatements;  // bound: ?1 DecID, ?2 and ?3 the year's first and last day
  std::vector<std::string> rollOnlyDeletes;  // bound: DecID
  bool leases = false;                       // the lease periods have their columns
};
RollPlan PlanRollForward(store::Database& target);

// The roll-forward of one return already copied into this year's file: the
// per-return steps, the reset statements and the carried schedules. Raises
// when a step that must not fail does; the caller's transaction undoes it.
void RollReturnForward(store::Database& target, Long decID, const RollPlan& plan);

// The municipality code of a taxpayer in the new year (renamed or merged
// municipalities mapped, the rest kept; 0 when the taxpayer files no
// e-return). `zipLookup` gives the code of a postal code (0 when unknown).
Long NewMunicipalityCode(Long adrCode, Long eTaxCheck, const std::string& zipCode,
                         const std::function<Long(const std::string&)>& zipLookup);

}  // namespace rudoru21::mNextYear
