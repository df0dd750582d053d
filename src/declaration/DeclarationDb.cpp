#include "declaration/DeclarationDb.h"

#include "core/RuntimeError.h"
#include "frame/ResumeNext.h"
#include "frame/mSYS.h"
#include "platform/Registry.h"
#include "store/CDB.h"
#include "store/DbError.h"

namespace rudoru21::mDeclarationT {

bool HasSeparateWorkFile() {
  const CDB cdb;
  const std::string work = cdb.LOCALDBFILENAME();
  return !work.empty() && work != cdb.DBFILENAME();
}

std::shared_ptr<store::Database> OpenWithDataPassword(const std::string& path) {
  // The password is the installation's, in this year's "Registration" key
  // also in administration-tool mode (whose own key holds no password).
  store::Database::OpenOptions options;
  options.password = platform::Registry::ReadText(SysSettingsKey(kTaxYear, false), "DataPassword").value_or("");
  options.writerTurnMs = store::kEngineWriterTurnMs;
  return store::Database::Open(path, options);
}

std::shared_ptr<store::Database> OpenWorkDb() {
  // Opened here rather than through CDB::DBOpen so that a failure reaches the
  // user once, in the work-file message, with the engine's error number.
  return OpenWithDataPassword(CDB().LOCALDBFILENAME());
}

namespace {

struct HeldWorkFile {
  int sessions = 0;
  std::shared_ptr<store::Database> db;
};
HeldWorkFile& Held() {
  static HeldWorkFile held;
  return held;
}

}  // namespace

std::shared_ptr<store::Database> WorkDataFile() {
  if (!HasSeparateWorkFile()) return ProcessDataBase();
  const std::shared_ptr<store::Database>& held = Held().db;
  return held && held->IsOpen() ? held : OpenWorkDb();
}

WorkFileSession::WorkFileSession() {
  if (Held().sessions++ > 0 || !HasSeparateWorkFile()) return;
  ResumeNext("mDeclarationT::WorkFileSession", [] { Held().db = OpenWorkDb(); });
}

WorkFileSession::~WorkFileSession() {
  if (--Held().sessions > 0 || !Held().db) return;
  ResumeNext("mDeclarationT::WorkFileSession", [] { Held().db->Close(); });
  Held().db.reset();
}

}  // namespace rudoru21::mDeclarationT
