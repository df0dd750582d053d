#pragma once
// How the declaration reaches the data files. Internal to the declaration.
#include <memory>

#include "store/Database.h"

namespace rudoru21::mDeclarationT {

// The process-wide database every class uses. Raises RuntimeError when none
// is open.
std::shared_ptr<store::Database> DataDb();
// Makes db the database DataDb gives.
void UseDataDb(std::shared_ptr<store::Database> db);
// True in the layouts whose work data file is a file of its own (LAN).
bool HasSeparateWorkFile();
// Opens the work data file shared, with the data file password.
std::shared_ptr<store::Database> OpenWorkDb();

}  // namespace rudoru21::mDeclarationT
