#pragma once
// The one way the engine goes on past an error. Where a member is documented to
// ignore a failing step and carry on (the platform's "On Error Resume Next"),
// the step runs through ResumeNext: the error is swallowed, but never silently:
// it is written to the event log as a debug line naming the member and the
// error number, and counted. A class or member that is not built is logged
// and counted apart from real failures.
#include <exception>
#include <string>
#include <string_view>

#include "core/RuntimeError.h"
#include "core/Types.h"

namespace rudoru21 {

namespace err {
// Raised by a member whose schedule is not built ("Object doesn't support this
// action"). Together with 429 (no such class) and 438 (no such member) it
// marks a step as "not built" rather than failed.
inline constexpr long kNotBuilt = 445;
}  // namespace err

// The number and text of an error as the event log names it.
struct ErrorReport {
  long number = 0;
  std::string text;
};

// Inside a catch block: the in-flight exception as a report (a RuntimeError's
// number; 5 "Invalid procedure call" for any other exception).
ErrorReport CurrentErrorReport();

// 429, 438 and 445.
bool IsNotBuiltError(long number);

// Writes the debug line for an error that `member` swallowed and counts it:
//   "not built: <member> (<number>)"            for a not-built class or member
//   "<member>: error <number> <text>"           for any other error
void RecordSwallowedError(std::string_view member, const ErrorReport& error);

// What the resume-next steps of this process swallowed so far.
struct SwallowedErrorCounts {
  long failures = 0;  // real errors
  long notBuilt = 0;  // classes or members not built
};
SwallowedErrorCounts SwallowedErrors();
// Counts an error without writing a line: for the event log's own steps,
// where a line about the failure would repeat it.
void CountSwallowedError(const ErrorReport& error);
void ResetSwallowedErrors();

// Runs `step`; an exception it raises is recorded for `member` and swallowed.
// True when the step ran to its end.
template <class Step>
bool ResumeNext(std::string_view member, Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    RecordSwallowedError(member, CurrentErrorReport());
    return false;
  }
}

// Runs `body` of a public member that maps every error to its failure result:
// the error is recorded for `member` as ResumeNext does, and `failure` is
// returned in its place.
template <class R, class Body>
R ResultOrFailure(std::string_view member, R failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    RecordSwallowedError(member, CurrentErrorReport());
    return failure;
  }
}

// The report of a member whose schedule is not built: raises RuntimeError 445
// naming the member, so that the caller's resume-next step logs it as not built.
[[noreturn]] void RaiseNotBuilt(std::string_view member);
// The same for a member that returns its failure value instead of raising:
// logs and counts "not built" and returns `failure`.
Long NotBuilt(std::string_view member, Long failure = -1);

}  // namespace rudoru21
