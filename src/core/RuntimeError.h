#pragma once
#include <stdexcept>
#include <string>

namespace rudoru21 {

// A run-time error of the engine, carrying the platform's error number.
// Thrown inside the engine and caught at every public member, which maps it to
// the member's documented result value.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(long number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  long Number() const { return number_; }
  std::string Description() const { return what(); }

 private:
  long number_;
};

// Error numbers of the platform that the engine raises or maps.
namespace err {
inline constexpr long kOverflow = 6;
inline constexpr long kOutOfMemory = 7;
inline constexpr long kSubscriptOutOfRange = 9;
inline constexpr long kDivisionByZero = 11;
inline constexpr long kTypeMismatch = 13;
inline constexpr long kInvalidProcedureCall = 5;
inline constexpr long kFileNotFound = 53;
inline constexpr long kInvalidUseOfNull = 94;
inline constexpr long kPermissionDenied = 70;
inline constexpr long kPathNotFound = 76;
inline constexpr long kObjectRequired = 424;
inline constexpr long kCannotCreateObject = 429;
// "Object doesn't support this property or method".
inline constexpr long kNoSuchMember = 438;
// Data store errors, numbered as the desktop database numbered them.
inline constexpr long kDbNotValidPassword = 3031;
inline constexpr long kDbFileInUse = 3045;
inline constexpr long kDbCannotOpen = 3051;
inline constexpr long kDbUnrecognisedFormat = 3343;
inline constexpr long kDbNoCurrentRecord = 3021;
inline constexpr long kDbSyntax = 3075;
inline constexpr long kDbGeneric = 3146;
}  // namespace err

}  // namespace rudoru21
