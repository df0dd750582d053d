#include "taxpayers/AddressDatabase.h"

#include <string>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "frame/ResumeNext.h"
#include "frame/mSYS.h"
#include "store/Database.h"

namespace rudoru21 {

void AddressDatabase::Acquire(std::string_view member) {
  ++users_;
  if (Open() != nullptr) return;
  db_.reset();
  ResumeNext(member, [this] {
    // Before start-up there is no work folder; never open a file of that name
    // in whatever the current folder is.
    const std::string folder = CSYS().WorkDir();
    if (folder.empty()) throw RuntimeError(err::kDbCannotOpen, "The work folder is not set: start-up has not run.");
    store::Database::OpenOptions options;
    options.readOnly = true;
    db_ = store::Database::Open(folder + kAddressFileName, options);
  });
}

void AddressDatabase::Release() {
  if (users_ > 0) --users_;
  if (users_ == 0 && db_) {
    ResumeNext("AddressDatabase.Close", [this] { db_->Close(); });
    db_.reset();
  }
}

store::Database* AddressDatabase::Open() const { return db_ && db_->IsOpen() ? db_.get() : nullptr; }

}  // namespace rudoru21
