#pragma once
#include <string_view>

#include "store/CDB.h"

namespace rudoru21 {

// One process-wide handle on the address database (WorkDir + "adrdata.mdb"),
// opened read-only: the lookups never change the file. Each lookup class
// keeps its own. Every living object of the class counts as one user; the
// handle opens with the first and closes with the last, so that a lookup
// through one object still finds the file after another object has ended.
class AddressDatabase {
 public:
  // Opens the file for one more user when it is not open. A file that is
  // missing or cannot be opened leaves the handle empty; the error is logged
  // for `member`, and no message is shown.
  void Acquire(std::string_view member);
  // Leaves the file; the last user closes it.
  void Release();
  // The open file, or nullptr.
  store::Database* Open() const;

 private:
  DatabaseHandle db_;
  int users_ = 0;
};

}  // namespace rudoru21
