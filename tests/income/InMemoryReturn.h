#pragma once
#include <gtest/gtest.h>

#include "core/ReturnState.h"
#include "core/Types.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/mSYS.h"
#include "income/mSK_SyotokuT.h"
#include "income/mSyotokuUtiwakeT.h"
#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21::test {

// A return of 2021 opened fresh in memory, without a data file: the return
// record with the given DeclarationID on form A, empty form rows, income
// summary, loss-offset schedule, breakdown totals, separately taxed slots and
// dependants, no taxpayer loaded, and the form tables built.
class InMemoryReturnTest : public ::testing::Test {
 protected:
  explicit InMemoryReturnTest(Long decID) : decID_(decID) {}

  void SetUp() override {
    ResetReturnState();
    SysBlock().ReportYear = 2021;
    mDeclarationT::Current().DeclarationID = decID_;
    mKumiaiT::Current() = mKumiaiTBL{};
    mSK_SinkokusyoT::ResetRows(decID_);
    mSK_SyotokuT::ClearRecords(decID_);
    mSonekiTsusanT::ClearRows(decID_);
    mSyotokuUtiwakeT::ResetTotals(decID_);
    CZei().Initial();
  }
  static void UseFormB(Long extraBits = 0) { mDeclarationT::Current().B_Type = BType::kFormB | extraBits; }

 private:
  Long decID_;
};

}  // namespace rudoru21::test
