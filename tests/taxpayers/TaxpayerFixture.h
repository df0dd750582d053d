#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/Variant.h"
#include "frame/CSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "support/TestInstallation.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21::test {

// A fresh installation, started up, with its data file open as the
// process-wide database and the default group current.
class TaxpayerFixture : public ::testing::Test {
 protected:
  explicit TaxpayerFixture(TestInstallation::Options options = {}) : install_(options) {}

  void SetUp() override {
    ASSERT_EQ(CSYS().Initial(), 0);
    store::Database::OpenOptions open;
    open.password = "629";
    CDB::Shared() = store::Database::Open(CSYS().DataFile(), open);
    mGroupT::Current() = mGroupTBL{mGroupT::kDefaultGroupID, 0, 0, mGroupT::kDefaultGroupName};
  }
  void TearDown() override {
    if (CDB::Shared()) CDB::Shared()->Close();
    CDB::Shared().reset();
  }

  store::Database& Db() { return *CDB::Shared(); }
  Long Count(const std::string& sql, const std::vector<Variant>& params = {}) {
    return Db().Lookup(sql, params).ToLong();
  }

  TestInstallation install_;
};

}  // namespace rudoru21::test
