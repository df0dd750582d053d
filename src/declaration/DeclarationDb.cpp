#include "declaration/DeclarationDb.h"

#include "core/RuntimeError.h"
#include "frame/mSYS.h"
#include "platform/Registry.h"
#include "store/DbError.h"

namespace rudoru21::mDeclarationT {
namespace {

std::shared_ptr<store::Database>& Slot() {
  static std::shared_ptr<store::Database> db;
  return db;
}

std::string DataPassword() {
  return platform::Registry::ReadText(SysBlock().ThisRegKey, "DataPassword").value_or("");
}

}  // namespace

void UseDataDb(std::shared_ptr<store::Database> db) { Slot() = std::move(db); }

std::shared_ptr<store::Database> DataDb() {
  if (!Slot() || !Slot()->IsOpen()) throw RuntimeError(store::dberr::kObjectInvalid, "no data file is open");
  return Slot();
}

bool HasSeparateWorkFile() {
  const SysSettings& s = SysBlock();
  return !s.WorkdataFile.empty() && s.WorkdataFile != s.DataFile;
}

std::shared_ptr<store::Database> OpenWorkDb() {
  store::Database::OpenOptions options;
  options.password = DataPassword();
  return store::Database::Open(SysBlock().WorkdataFile, options);
}

}  // namespace rudoru21::mDeclarationT
