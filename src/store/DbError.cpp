#include "store/DbError.h"

namespace rudoru21::store {

std::string DbErrorDescription(long number, const std::string& detail) {
  switch (number) {
    case dberr::kUpdateWithoutEdit: return "Update or CancelUpdate without AddNew or Edit.";
    case dberr::kNoCurrentRecord: return "No current record.";
    case dberr::kDuplicateKey:
      return "The changes you requested to the table were not successful because they would create duplicate values "
             "in the index, primary key, or relationship.";
    case dberr::kFileNotFound: return "Could not find file '" + detail + "'.";
    case dberr::kDiskFull: return "Not enough space on disk." + (detail.empty() ? "" : " (" + detail + ")");
    case dberr::kReadOnly: return "Cannot update. Database or object is read-only.";
    case dberr::kNotValidPassword: return "Not a valid password.";
    case dberr::kNoTransaction: return "You tried to commit or rollback a transaction without first beginning a transaction.";
    case dberr::kFileInUse: return "Could not use '" + detail + "'; file already in use.";
    case dberr::kCannotOpen:
      return "The database engine cannot open the file '" + detail +
             "'. It is already opened exclusively by another user, or you need permission to view its data.";
    case dberr::kFieldNotUpdatable: return "Field '" + detail + "' can't be updated.";
    case dberr::kRecordDeleted: return "Record is deleted.";
    case dberr::kDatabaseExists: return "Database '" + detail + "' already exists.";
    case dberr::kLocked: return "Could not update; currently locked.";
    case dberr::kItemNotFound: return "Item not found in this collection." + (detail.empty() ? "" : " (" + detail + ")");
    case dberr::kZeroLengthText: return "Field '" + detail + "' cannot be a zero-length string.";
    case dberr::kUnrecognisedFormat: return "Unrecognized database format '" + detail + "'.";
    case dberr::kObjectInvalid: return "Object invalid or no longer set.";
    case dberr::kConversion: return "Data type conversion error." + (detail.empty() ? "" : " (" + detail + ")");
    case dberr::kSelectInExecute: return "Cannot execute a select query.";
    case dberr::kInvalidSql: return "Invalid SQL statement.";
    case dberr::kTrailingCharacters: return "Characters found after end of SQL statement.";
    default: break;
  }
  return detail.empty() ? "Database error " + std::to_string(number) + "." : detail;
}

RuntimeError DbError(long number, const std::string& detail) {
  return RuntimeError(number, DbErrorDescription(number, detail));
}

}  // namespace rudoru21::store
