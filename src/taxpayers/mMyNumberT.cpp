#include "taxpayers/mMyNumberT.h"

#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"

namespace rudoru21::mMyNumberT {
namespace {

struct State {
  mMyNumberTBL current;
  DatabaseHandle sub;
  int users = 0;  // CMyNumberT objects alive
};

State& Module() {
  static State state;
  return state;
}

bool IsOpen(const DatabaseHandle& db) { return db && db->IsOpen(); }

}  // namespace

mMyNumberTBL& Current() { return Module().current; }

const DatabaseHandle& SubDatabase() { return Module().sub; }

bool AcquireSubDatabase() {
  State& s = Module();
  ++s.users;
  if (IsOpen(s.sub)) return true;
  s.sub.reset();
  // Before start-up there is no personal-number folder; never open a file of
  // that name in whatever the current folder is.
  const std::string folder = CSYS().MyNumDir();
  if (folder.empty()) return false;
  const std::string passPhrase = MyNumPassPhrase();
  const std::optional<std::string> password = passPhrase.empty() ? std::nullopt : std::optional(passPhrase);
  DatabaseHandle db;
  if (CDB().DBOpenAux(folder + kSubDataFileName, db, password) != 0) return false;
  s.sub = std::move(db);
  return true;
}

void ReleaseSubDatabase() {
  State& s = Module();
  if (s.users > 0) --s.users;
  if (s.users == 0 && s.sub) CDB().DBClose(&s.sub);
}

}  // namespace rudoru21::mMyNumberT
