/*
 * Test support for the store. It provides a People table with rows written in the desktop dialect
 * for SQL translation tests. It also provides ScratchDatabase, which builds a passworded data file
 * with the Sample and Other tables in a fresh temporary folder and deletes the folder when
 * destroyed. Open hands out new connections to that file with a chosen lock, password and wait.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "store/Database.h"
#include "core/RuntimeError.h"
#include "support/ErrorNumber.h"
#include "support/TestRegistry.h"

namespace rudoru21::store::test {

// The table People of the tests of front ends' SQL, and its rows as a front
// end writes them, in the desktop database's dialect.
inline constexpr const char* kPeopleTable =
    "CREATE TABLE People (ID LONG, Name TEXT, Code TEXT, Amount CURRENCY, Born DATETIME, Flag BOOLEAN, Note TEXT);";
// The rows mix double and single quotes, # date literals with the year first and last, True, False
// and Null, and text holding wildcard characters.
inline constexpr const char* kPeopleRows[] = {
    "INSERT INTO People VALUES (1, \"山田太郎\", 'A1', 1234.5, #1980/03/15#, True, Null)",
    "INSERT INTO People VALUES (2, '山田花子', 'b2', 0.1235, #1992/12/31 23:59:59#, False, '100%')",
    "INSERT INTO People VALUES (3, '田中一郎', 'C3', 2000, Null, True, 'a_b')",
    "INSERT INTO People VALUES (4, 'Smith', 'D#', -50, #2021/02/28#, False, 'x*y')",
    "INSERT INTO People VALUES (5, 'smithers', '9z', Null, #3/1/2021#, Null, '  pad  ')",
};

// A temporary folder with one data file holding the table Sample, which has a
// column of every declared type.
class ScratchDatabase {
 public:
  // Sample has a column for each declared type the tests convert. Other has no key, for cursors
  // that only add rows.
  static constexpr const char* kSampleTable =
      "CREATE TABLE Sample ("
      "  ID INTEGER PRIMARY KEY AUTOINCREMENT,"
      "  Name TEXT,"
      "  Code NZTEXT,"
      "  Amount CURRENCY,"
      "  Day DATETIME,"
      "  Flag BOOLEAN,"
      "  Count LONG,"
      "  Small INTEGER,"
      "  Ratio DOUBLE"
      ");"
      "CREATE TABLE Other (SampleID LONG, Label TEXT);";

  // The creating connection is closed before the constructor returns, so every Open makes a
  // connection of its own.
  explicit ScratchDatabase(std::optional<std::string> password = "629")
      : folder_(rudoru21::test::MakeTempFolder()), path_(folder_ + "/scratch.mdb") {
    FileProperties props{"redaduderov scratch", "2021", password, "1"};
    auto db = Database::Create(path_, props);
    db->ExecuteScript(kSampleTable);
    db->Close();
  }
  ~ScratchDatabase() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ec);
  }
  // A copy would delete the same folder a second time.
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& Folder() const { return folder_; }
  const std::string& Path() const { return path_; }

  std::shared_ptr<Database> Open(bool exclusive = false, std::optional<std::string> password = "629",
                                 int busyTimeoutMs = 5000) const {
    Database::OpenOptions o;
    o.exclusive = exclusive;
    o.password = std::move(password);
    o.busyTimeoutMs = busyTimeoutMs;
    return Database::Open(path_, o);
  }

 private:
  std::string folder_;
  std::string path_;
};

using rudoru21::test::ErrorNumberOf;

}  // namespace rudoru21::store::test
