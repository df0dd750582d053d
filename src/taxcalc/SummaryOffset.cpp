// The profit and loss offset of the income summary's form B totals.
#include <array>

#include "income/mSK_SyotokuT.h"
#include "taxcalc/CSonekiTsusanT.h"
#include "taxcalc/IncomeInputs.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "taxcalc/mZeiTusan.h"

namespace rudoru21::mSonekiTsusanT {

using mSK_SyotokuT::RowB;

namespace {

constexpr int kOrdinaryRow = 1;
constexpr std::array<int, 4> kFedRows{1, 4, 8, 9};
constexpr std::array<Long, 4> kGroupKinds{8, 9, 10, 11};

// TusanGo of kinds 8, 9, 10, 11 := Kingaku9 of rows 1, 4, 8, 9.
void TakeTusanGoFromSchedule() {
  for (std::size_t i = 0; i < kFedRows.size(); ++i) RowB(kGroupKinds[i]).TusanGo = Kingaku(kFedRows[i], 9);
}

}  // namespace

void FeedFromIncomeSummary() {
  Kingaku(4, 1) = RowB(9).Sasihiki;
  Kingaku(8, 1) = RowB(10).Sasihiki;
  Kingaku(9, 1) = RowB(11).Sasihiki;
  Kingaku(kOrdinaryRow, 6) = RowB(8).TusanMae;
}

void OffsetIncomeSummary() {
  Currency o = RowB(8).TusanMae;
  Currency t = RowB(9).TusanMae;
  Currency l = RowB(10).TusanMae;
  Currency j = RowB(11).TusanMae;
  OffsetPair(t, j);
  OffsetPair(l, j);
  RowB(9).Tusan1 = t;
  RowB(10).Tusan1 = l;
  RowB(11).Tusan1 = j;

  const bool firstPass = mSK_SyotokuT::Head().Rsv5 == Currency(-1);
  const bool thirdTable = income_inputs::HasThirdTable();
  SavedRows& saved = Saved();
  CSonekiTsusanT schedule;

  if (thirdTable || income_inputs::HasLossSchedule()) {
    saved.summarySaved = CurrentRows();
    if (!firstPass) {
      FeedFromIncomeSummary();
      schedule.Calc();
      if (thirdTable) TakeTusanGoFromSchedule();
      return;
    }
    const Long remembered = schedule.AutoCountTusan();
    schedule.SetAutoCountTusan(0);
    FeedFromIncomeSummary();
    schedule.Calc();
    TakeTusanGoFromSchedule();
    CurrentRows() = saved.summarySaved;
    schedule.SetAutoCountTusan(remembered);
    return;
  }

  if (mSK_SyotokuT::OptionSet(mSK_SyotokuT::kOptAutoCountTusan)) {
    OffsetPair(o, t);
    OffsetPair(o, l);
    OffsetPair(o, j);
    RowB(8).TusanGo = o;
    RowB(9).TusanGo = t;
    RowB(10).TusanGo = l;
    RowB(11).TusanGo = j;
    return;
  }

  // Without the automatic offset the amounts come from the schedule's engine
  // run with the automatic offset. It runs on both passes: the second pass
  // knows the pension income and the second income-adjustment deduction, and
  // its amounts are the ones that reach the return.
  saved.summarySaved = CurrentRows();
  const Long remembered = schedule.AutoCountTusan();
  schedule.SetAutoCountTusan(0);
  FeedFromIncomeSummary();
  schedule.Calc();
  TakeTusanGoFromSchedule();
  schedule.SetAutoCountTusan(remembered);
  if (schedule.AutoCountTusan() == 1) CurrentRows() = saved.summarySaved;
}

}  // namespace rudoru21::mSonekiTsusanT
