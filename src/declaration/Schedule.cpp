#include "declaration/Schedule.h"

#include "declaration/DeclarationDb.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "store/CDB.h"

namespace rudoru21::schedule {

Long CurrentDecID() { return mDeclarationT::DeclarationID(); }

std::shared_ptr<store::Database> DataFile() { return ProcessDataBase(); }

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

std::shared_ptr<store::Database> WorkFile() {
  if (!mDeclarationT::HasSeparateWorkFile()) return ProcessDataBase();
  const std::shared_ptr<store::Database>& held = Held().db;
  return held && held->IsOpen() ? held : mDeclarationT::OpenWorkDb();
}

WorkFileSession::WorkFileSession() {
  if (Held().sessions++ > 0 || !mDeclarationT::HasSeparateWorkFile()) return;
  ResumeNext("schedule::WorkFileSession", [] { Held().db = mDeclarationT::OpenWorkDb(); });
}

WorkFileSession::~WorkFileSession() {
  if (--Held().sessions > 0 || !Held().db) return;
  ResumeNext("schedule::WorkFileSession", [] { Held().db->Close(); });
  Held().db.reset();
}

}  // namespace rudoru21::schedule
