#include "declaration/Schedule.h"

#include "declaration/mDeclarationT.h"
#include "store/CDB.h"

namespace rudoru21::schedule {

Long CurrentDecID() { return mDeclarationT::DeclarationID(); }

std::shared_ptr<store::Database> DataFile() { return ProcessDataBase(); }

}  // namespace rudoru21::schedule
