#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Variant.h"
#include "frame/CSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {

// A fresh installation, started up (CSYS.Initial, CDB.Initial), with its data
// file open as the process-wide database, as a front end has it before it
// selects a group and a taxpayer. TearDown closes the database.
class DataFileTest : public ::testing::Test {
 protected:
  explicit DataFileTest(TestInstallation::Options options = {}) : install_(options) {}

  void SetUp() override {
    CSYS sys;
    ASSERT_EQ(sys.Initial(), 0);
    ASSERT_EQ(CDB().Initial(&sys).ToLong(), 0);
    ASSERT_EQ(CDB().DBOpen(), 0);
  }
  void TearDown() override { CDB().DBClose(); }

  // The process-wide database, for setting up and checking rows directly.
  store::Database& Db() { return *CDB().MyDataBase(); }
  // The first column of the first row as a Long (a COUNT(*), a single value).
  Long Count(const std::string& sql, const std::vector<Variant>& params = {}) {
    return Db().Lookup(sql, params).ToLong();
  }

  TestInstallation install_;
};

}  // namespace rudoru21::test
