#include "frame/ResumeNext.h"

#include "frame/mSYS.h"

namespace rudoru21 {
namespace {

SwallowedErrorCounts& Counts() {
  static SwallowedErrorCounts counts;
  return counts;
}

}  // namespace

ErrorReport CurrentErrorReport() {
  try {
    throw;
  } catch (const RuntimeError& e) {
    return {e.Number(), e.what()};
  } catch (const std::exception& e) {
    return {err::kInvalidProcedureCall, e.what()};
  } catch (...) {
    return {err::kInvalidProcedureCall, "unknown error"};
  }
}

bool IsNotBuiltError(long number) {
  return number == err::kCannotCreateObject || number == err::kNoSuchMember || number == err::kNotBuilt;
}

void RecordSwallowedError(std::string_view member, const ErrorReport& error) {
  CountSwallowedError(error);
  const std::string line =
      IsNotBuiltError(error.number)
          ? "not built: " + std::string(member) + " (" + std::to_string(error.number) + ")"
          : std::string(member) + ": error " + std::to_string(error.number) + " " + error.text;
  // The event log reports its own failure by its result; a debug line that
  // cannot be written is not worth a second report.
  (void)SysEvLogWrite(EvLogKind::kDebug, line);
}

SwallowedErrorCounts SwallowedErrors() { return Counts(); }

void CountSwallowedError(const ErrorReport& error) {
  if (IsNotBuiltError(error.number)) {
    ++Counts().notBuilt;
  } else {
    ++Counts().failures;
  }
}

void ResetSwallowedErrors() { Counts() = {}; }

void RaiseNotBuilt(std::string_view member) {
  throw RuntimeError(err::kNotBuilt, std::string(member) + " is not built");
}

Long NotBuilt(std::string_view member, Long failure) {
  RecordSwallowedError(member, {err::kNotBuilt, "not built"});
  return failure;
}

}  // namespace rudoru21
