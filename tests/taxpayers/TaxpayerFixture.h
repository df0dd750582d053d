#pragma once
#include "support/DataFileTest.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21::test {

// An installed, opened data file with the default group as the current group.
class TaxpayerFixture : public DataFileTest {
 protected:
  explicit TaxpayerFixture(TestInstallation::Options options = {}) : DataFileTest(options) {}

  void SetUp() override {
    DataFileTest::SetUp();
    mGroupT::Current() = mGroupTBL{mGroupT::kDefaultGroupID, 0, 0, mGroupT::kDefaultGroupName};
  }
};

}  // namespace rudoru21::test
