#include "declaration/Schedule.h"

#include "declaration/DeclarationDb.h"
#include "declaration/mDeclarationT.h"
#include "store/CDB.h"

namespace rudoru21::schedule {

Long CurrentDecID() { return mDeclarationT::DeclarationID(); }

std::shared_ptr<store::Database> DataFile() { return ProcessDataBase(); }

std::shared_ptr<store::Database> WorkFile() {
  return mDeclarationT::HasSeparateWorkFile() ? mDeclarationT::OpenWorkDb() : ProcessDataBase();
}

}  // namespace rudoru21::schedule
