#pragma once
#include <string>

#include "core/RuntimeError.h"

namespace rudoru21::store {

// Error numbers of the data store, numbered as the desktop database engine
// numbered them so that callers and front ends can keep testing them. The
// numbers shared with the rest of the engine live in core/RuntimeError.h.
namespace dberr {
inline constexpr long kUpdateWithoutEdit = 3020;       // Update or CancelUpdate without AddNew or Edit
inline constexpr long kNoCurrentRecord = err::kDbNoCurrentRecord;  // 3021
inline constexpr long kDuplicateKey = 3022;            // duplicate value in a unique index
inline constexpr long kFileNotFound = 3024;            // could not find the file
inline constexpr long kDiskFull = 3026;                // not enough space on disk
inline constexpr long kReadOnly = 3027;                // object is read-only
inline constexpr long kNotValidPassword = err::kDbNotValidPassword;  // 3031
inline constexpr long kNoTransaction = 3034;           // commit or rollback without a transaction
inline constexpr long kDiskError = 3043;               // disk or network error
inline constexpr long kFileInUse = err::kDbFileInUse;  // 3045
inline constexpr long kCannotOpen = err::kDbCannotOpen;  // 3051
inline constexpr long kTooFewParameters = 3061;        // unknown column name in a statement
inline constexpr long kSelectInExecute = 3065;         // a SELECT where an action statement belongs
inline constexpr long kSyntax = err::kDbSyntax;        // 3075
inline constexpr long kInvalidSql = 3129;              // empty or unknown statement
inline constexpr long kTableNotFound = 3078;           // unknown table or query
inline constexpr long kTrailingCharacters = 3142;      // characters after the end of the statement
inline constexpr long kGeneric = err::kDbGeneric;      // 3146
inline constexpr long kFieldNotUpdatable = 3164;
inline constexpr long kRecordDeleted = 3167;
inline constexpr long kDatabaseExists = 3204;
inline constexpr long kLocked = 3218;                  // could not update; currently locked
inline constexpr long kItemNotFound = 3265;            // no field of that name
inline constexpr long kZeroLengthText = 3315;          // zero-length text in a column that refuses it
inline constexpr long kConstraint = 3317;              // a value violates a rule of the table
inline constexpr long kUnrecognisedFormat = err::kDbUnrecognisedFormat;  // 3343
inline constexpr long kObjectInvalid = 3420;           // database or cursor closed
inline constexpr long kConversion = 3421;              // value does not fit the column
}  // namespace dberr

// A RuntimeError with the number and the engine's description for it; `detail`
// fills the description's blank (a file path, a field name) or is appended.
RuntimeError DbError(long number, const std::string& detail = {});

// The engine's description of an error number ("Not a valid password.").
std::string DbErrorDescription(long number, const std::string& detail = {});

}  // namespace rudoru21::store
