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
// The income summary rows of the offset groups: ordinary income, short-term
// and long-term capital gains, temporary income.
constexpr Long kOrdinary = mSK_SyotokuT::kOrdinaryGroupRow;
constexpr Long kShortTerm = IncomeKind::kShortTermCapitalGains;
constexpr Long kLongTerm = IncomeKind::kLongTermCapitalGains;
constexpr Long kTemporary = IncomeKind::kTemporary;
constexpr std::array<Long, 4> kGroupKinds{kOrdinary, kShortTerm, kLongTerm, kTemporary};

// TusanGo of the four groups := Kingaku9 of schedule rows 1, 4, 8, 9.
void TakeTusanGoFromSchedule() {
  for (std::size_t i = 0; i < kFedRows.size(); ++i) RowB(kGroupKinds[i]).TusanGo = Kingaku(kFedRows[i], 9);
}

}  // namespace

void FeedFromIncomeSummary() {
  Kingaku(4, 1) = RowB(kShortTerm).Sasihiki;
  Kingaku(8, 1) = RowB(kLongTerm).Sasihiki;
  Kingaku(9, 1) = RowB(kTemporary).Sasihiki;
  Kingaku(kOrdinaryRow, 6) = RowB(kOrdinary).TusanMae;
}

void OffsetIncomeSummary() {
  Currency o = RowB(kOrdinary).TusanMae;
  Currency t = RowB(kShortTerm).TusanMae;
  Currency l = RowB(kLongTerm).TusanMae;
  Currency j = RowB(kTemporary).TusanMae;
  OffsetPair(t, j);
  OffsetPair(l, j);
  RowB(kShortTerm).Tusan1 = t;
  RowB(kLongTerm).Tusan1 = l;
  RowB(kTemporary).Tusan1 = j;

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
    RowB(kOrdinary).TusanGo = o;
    RowB(kShortTerm).TusanGo = t;
    RowB(kLongTerm).TusanGo = l;
    RowB(kTemporary).TusanGo = j;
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
