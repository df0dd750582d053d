#pragma once
#include <string>

#include "core/ReturnState.h"
#include "core/Types.h"
#include "declaration/mDeclarationT.h"
#include "support/DataFileTest.h"

namespace rudoru21::test {

// A data file open with return `decID` current, for the housing schedules'
// save and reload.
class HousingDataFile : public DataFileTest {
 protected:
  explicit HousingDataFile(Long decID) : decID_(decID) {}
  void SetUp() override {
    DataFileTest::SetUp();
    mDeclarationT::Current().DeclarationID = decID_;
  }
  // Forgets the return's state and makes the return current again.
  void Forget() {
    ResetReturnState();
    mDeclarationT::Current().DeclarationID = decID_;
  }
  // The return's rows in `table`.
  Long Rows(const char* table) {
    return Count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE DecID=?", {Variant(decID_)});
  }

 private:
  Long decID_;
};

}  // namespace rudoru21::test
