#pragma once
// How the declaration reaches the data files. Internal to the declaration.
#include <memory>

#include "store/Database.h"

namespace rudoru21::mDeclarationT {

// True when the work data file is a file of its own (the LAN layouts).
bool HasSeparateWorkFile();
// Opens the work data file shared, with the data file password. Raises the
// engine's error when it cannot.
std::shared_ptr<store::Database> OpenWorkDb();

}  // namespace rudoru21::mDeclarationT
