#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"
#include "core/VariantArray.h"
#include "store/Database.h"
#include "store/QueryDef.h"
#include "store/Recordset.h"
#include "store/ScheduleClassTable.h"

namespace rudoru21 {

class CSYS;

// An open data file as the interface hands it around (empty: none).
using DatabaseHandle = std::shared_ptr<store::Database>;
// The query and cursor pair of DBQDOpen; the caller releases them with DBQDClose.
using QueryHandle = std::unique_ptr<store::QueryDef>;
using RecordsetHandle = std::unique_ptr<store::Recordset>;

// The engine's gateway to its data files. It keeps the data store settings
// and one process-wide open database that every class uses; all CDB objects
// share them. A front end calls Initial, then DBOpen() once.
//
// SQL text handed over without parameters (DBExecute, DBGetData, DBSetData,
// DBQDOpen) is the front end's and is rewritten from the desktop database's
// dialect first (store/SqlDialect.h). The overloads that take a parameter
// vector are for the engine's own SQL: SQLite's dialect, one "?" per value,
// never a value spliced into the text.
//
// Results: 0 or a count on success, -1 on failure, kInUse (-2147483648) for a
// file another user holds exclusively. No member lets an error out.
//
// The desktop database's read-cache refresh has no counterpart here: every
// read sees the rows other processes have committed. Where a read, a test and
// a write must not interleave with another process (claiming a return, adding
// a group), open the cursor with store::LockMode::Pessimistic; several saves
// that belong together run inside one store::Transaction on MyDataBase().
class CDB {
 public:
  // Fills the data store settings from `iSYS` (or from a new CSYS after its
  // Initial; -1 when that start-up fails), forgets the process-wide database
  // and builds the schedule class table. 0, or -1 after any error.
  Variant Initial(const CSYS* iSYS = nullptr);

  // Opens iPath (empty or missing: the data file) shared with the data file
  // password. With oMyDB the handle goes there, else it becomes the
  // process-wide database. 0; kInUse when another user holds the file
  // exclusively; -1 for a file that is not ours (3343) and, after a message
  // box "Execute Error ...", for any other failure (wrong password included).
  Long DBOpen(const std::optional<std::string>& iPath = std::nullopt, DatabaseHandle* oMyDB = nullptr);
  // The same, opened exclusively; on failure oErrCode receives the engine's
  // error number (3045 in use, 3343 not ours, 3031 wrong password, ...), no
  // message is shown and the result is -1.
  Long DBOpenExclusive(Long& oErrCode, const std::optional<std::string>& iPath = std::nullopt,
                       DatabaseHandle* oMyDB = nullptr);
  // The second open routine, for the sub and address databases: shared, with
  // the given password or none. Results and messages as DBOpen.
  Long DBOpenAux(const std::string& iPath, DatabaseHandle& oMyDB,
                 const std::optional<std::string>& iPassword = std::nullopt);
  // Closes the given handle (or the process-wide database) and empties it. 0 or -1.
  Long DBClose(DatabaseHandle* iMyDB = nullptr);

  // Opens front-end SQL as an updatable cursor on iMyDB (or the process-wide
  // database); returns the row count, 0 for none, -1 on failure, empty SQL or
  // no database. The pair belongs to the caller (DBQDClose).
  Long DBQDOpen(QueryHandle& oMyQD, RecordsetHandle& oMySET, const std::string& iSQL,
                const DatabaseHandle& iMyDB = nullptr);
  // The engine's variant: SQLite SQL with bound parameters and a lock mode
  // (Pessimistic holds the file's write lock until the cursor is closed).
  Long DBQDOpen(QueryHandle& oMyQD, RecordsetHandle& oMySET, const std::string& iSQL,
                const std::vector<Variant>& iParams, store::LockMode iLockMode = store::LockMode::Optimistic,
                const DatabaseHandle& iMyDB = nullptr);
  // Closes the cursor (committing its writes), then the query; empties both. 0 or -1.
  Long DBQDClose(QueryHandle& oMyQD, RecordsetHandle& oMySET);

  // Runs one front-end action statement on the process-wide database. 0, or
  // -1 for empty SQL, no open database or an engine error.
  Long DBExecute(const std::string& iSQL);
  // The engine's variant with bound parameters, on iMyDB or the process-wide database.
  Long DBExecute(const std::string& iSQL, const std::vector<Variant>& iParams, const DatabaseHandle& iMyDB = nullptr);

  // Copies the rows of iSQL into oArray (rows x columns, both upper bounds at
  // least 1, else -1 without running the query); cells beyond the result keep
  // their content. Returns the number of rows copied, or -1.
  Long DBGetData(const std::string& iSQL, VariantArray& oArray);
  // Writes iArray into the rows of iSQL in cursor order (never more rows than
  // the query returns), or appends every array row when it returns none. All
  // or nothing: a failure undoes the rows written. Rows processed, or -1.
  Long DBSetData(const std::string& iSQL, const VariantArray& iArray);

  // Print extraction, one at a time for the process. A call with a list name
  // (store/PrintLists.h) runs that list's statement for the current return and
  // delivers its first row; each call with an empty name delivers the next.
  // A row goes to row 0 of iArray, column c to iArray(0, c) for the columns
  // up to iArray's second upper bound. Without iMyDB the extraction reads the
  // work data file, opened for it and closed when it ends; with iMyDB it reads
  // that handle, which stays the caller's (pass the same one on every call).
  // 1: a row delivered; 0: no (more) rows, the extraction closed; -1: iArray
  // with an upper bound below 1, a name that is no list, a file or query that
  // fails (the extraction closed, nothing shown).
  Long DBGetDataForPrt(const std::string& iTBL, VariantArray& iArray, const DatabaseHandle& iMyDB = nullptr);
  // The column names of the last extraction started (kept after it ends;
  // empty after a failed start).
  std::vector<std::string> PrtColumnNames() const;

  // The data file's summary properties "Title" and "Subject" of the
  // process-wide database, an open handle or a file path (opened for the
  // call). Both outputs are emptied first. 0, or the engine's error number.
  Variant GetProperties(std::string& oTitle, std::string& oSubgect);
  Variant GetProperties(std::string& oTitle, std::string& oSubgect, const DatabaseHandle& iMyDB);
  Variant GetProperties(std::string& oTitle, std::string& oSubgect, const std::string& iMyDB);

  // True when the title contains "redaduderov" and the subject is ReportYear
  // (this year's file) or ReportYear - 1 (last year's). When either text is
  // missing both are read from the database (process-wide, handle or path).
  Boolean IsThisYearDB(const std::optional<std::string>& iTitle = std::nullopt,
                       const std::optional<std::string>& iSubgect = std::nullopt);
  Boolean IsThisYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                       const DatabaseHandle& iMyDB);
  Boolean IsThisYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                       const std::string& iMyDB);
  Boolean IsPrevYearDB(const std::optional<std::string>& iTitle = std::nullopt,
                       const std::optional<std::string>& iSubgect = std::nullopt);
  Boolean IsPrevYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                       const DatabaseHandle& iMyDB);
  Boolean IsPrevYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                       const std::string& iMyDB);

  // Compacts iPath (empty or missing: the data file) through the temporary
  // file "UCompact.MDB" in its folder. The file must not be open anywhere
  // (close the process-wide database first). 0, or -1 leaving the file as it was.
  Long DBCompact(const std::optional<std::string>& iPath = std::nullopt);

  // The process-wide database handle (empty until DBOpen or SetMyDataBase).
  DatabaseHandle MyDataBase() const;
  void SetMyDataBase(const DatabaseHandle& value);
  // The data file path, the work data file path, and the connection text
  // "Provider=...;User ID=Admin;Data Source=<data file>" (no password in it).
  std::string DBFILENAME() const;
  std::string LOCALDBFILENAME() const;
  std::string DataCnct() const;

  // The schedule class table Initial built (empty before Initial).
  const std::vector<store::ScheduleClassEntry>& ScheduleClassList() const;
};

// The process-wide database of CDB, for the engine's own classes. Raises
// RuntimeError 3420 when none is open (the public member that called it maps
// that to its failure result).
DatabaseHandle ProcessDataBase();

}  // namespace rudoru21
