#pragma once
// How the declaration, and the schedules whose rows live in the work data
// file, reach the data files.
#include <memory>
#include <string>

#include "store/Database.h"

namespace rudoru21::mDeclarationT {

// True when the work data file is a file of its own (the LAN layouts).
bool HasSeparateWorkFile();
// Opens the work data file shared, with the data file password. Raises the
// engine's error when it cannot.
std::shared_ptr<store::Database> OpenWorkDb();
// Opens the data file at `path` shared, with the data file password. Raises
// the engine's error when it cannot.
std::shared_ptr<store::Database> OpenWithDataPassword(const std::string& path);
// The file the return's work-file detail rows are edited in: the work data
// file in the LAN layouts, else the process-wide data file (which is then the
// same file). Raises when it cannot be opened.
std::shared_ptr<store::Database> WorkDataFile();

// While one lives, WorkDataFile() hands out one connection to the work data
// file instead of opening the file for every operation: for a caller that runs
// many operations in a row (entering a whole description). Sessions nest; the
// file is closed when the outermost ends. A file that cannot be opened is left
// to the operations, which report it.
class WorkFileSession {
 public:
  WorkFileSession();
  ~WorkFileSession();
  WorkFileSession(const WorkFileSession&) = delete;
  WorkFileSession& operator=(const WorkFileSession&) = delete;
};

}  // namespace rudoru21::mDeclarationT
