#include "taxcalc/mZeiTusan.h"

#include <array>
#include <vector>

#include "taxcalc/mSonekiTsusanT.h"
#include "frame/ResumeNext.h"
#include "taxcalc/mZeiSyotoku.h"

namespace rudoru21 {

void OffsetPair(Currency& x, Currency& y) {
  const Currency zero;
  if ((x >= zero && y >= zero) || (x <= zero && y <= zero)) return;
  const Currency sum = x + y;
  Currency& positive = x > zero ? x : y;
  Currency& negative = x > zero ? y : x;
  if (sum >= zero) {
    positive = sum;
    negative = zero;
  } else {
    negative = sum;
    positive = zero;
  }
}

namespace mZeiTusan {
namespace {

constexpr int kIncomeRows = 11;
constexpr int kStages = 11;  // s0..s10; s4 is not stored

// Row numbers of the schedule as the offsets use them.
constexpr int kOrdinary = 1;
constexpr int kShort = 4;
constexpr int kCapitalOther = 5;
constexpr int kLong = 8;
constexpr int kTemporary = 9;
constexpr int kThird = 10;
constexpr int kLast = 11;

// Which stored column (1..10) holds each stage; 0 for the unstored s4.
constexpr std::array<int, kStages> kColumnOfStage = {1, 2, 3, 4, 0, 6, 5, 7, 8, 9, 10};

struct Engine {
  Long options = 0;
  // table[row][stage], rows 1..11 (index 0 unused).
  std::array<std::array<Currency, kStages>, kIncomeRows + 1> table{};
  Currency grandTotal;
  // Offset order lists, fixed by Initial.
  std::vector<int> capitalGroup;
  std::vector<std::array<int, 2>> capitalPairs;
  std::vector<int> temporaryList;
  std::vector<int> ordinaryList;
  std::vector<int> thirdList;
  std::vector<int> lastList;
};

Engine& E() {
  static Engine engine;
  return engine;
}

Currency& S(int row, int stage) {
  return E().table[static_cast<std::size_t>(row)][static_cast<std::size_t>(stage)];
}

bool Auto() { return (E().options & kOptNoAutoTusan) == 0; }

void CopyStage(int from, int to) {
  for (int r = 1; r <= kIncomeRows; ++r) S(r, to) = S(r, from);
}

void OffsetAgainst(int row, int stage, const std::vector<int>& others) {
  for (int other : others) OffsetPair(S(row, stage), S(other, stage));
}

void ClearTable() {
  for (auto& row : E().table) row.fill(Currency());
  E().grandTotal = Currency();
}

void LoadFromSchedule() {
  for (int r = 1; r <= kIncomeRows; ++r) {
    for (int s = 0; s < kStages; ++s) {
      const int column = kColumnOfStage[static_cast<std::size_t>(s)];
      if (column != 0) S(r, s) = mSonekiTsusanT::Kingaku(r, column);
    }
  }
  E().grandTotal = mSonekiTsusanT::Kingaku(mSonekiTsusanT::kOptionRow, 10);
}

void StoreToSchedule() {
  for (int r = 1; r <= kIncomeRows; ++r) {
    for (int s = 0; s < kStages; ++s) {
      const int column = kColumnOfStage[static_cast<std::size_t>(s)];
      if (column != 0) mSonekiTsusanT::Kingaku(r, column) = S(r, s);
    }
  }
  mSonekiTsusanT::Kingaku(mSonekiTsusanT::kOptionRow, 10) = E().grandTotal;
}

// Stage 1: offset inside the capital-gains group (s1, s2).
void OffsetCapitalGroup() {
  if (Auto()) {
    CopyStage(0, 1);
    for (const auto& pair : E().capitalPairs) OffsetPair(S(pair[0], 1), S(pair[1], 1));
    CopyStage(1, 2);
  } else {
    S(kTemporary, 1) = S(kTemporary, 0);
    S(kTemporary, 2) = S(kTemporary, 0);
  }
}

// Stage 2: special deductions (s3). The 500,000 of capital gains is shared,
// short-term first.
void SpecialDeductions() {
  for (int r : {2, 3, 5, 6, 7}) S(r, 3) = Currency();
  const Currency zero;
  if ((E().options & kOptNoAutoJyotoKojyo) == 0) {
    const mZeiSyotoku::CapitalGainsDeductions d = mZeiSyotoku::CapitalGainsSpecialDeductions(S(kShort, 2), S(kLong, 2));
    S(kShort, 3) = d.shortTerm;
    S(kLong, 3) = d.longTerm;
  } else {
    for (int r : {kShort, kLong}) {
      const Currency base = S(r, 2);
      S(r, 3) = base < zero ? zero : Min(S(r, 3), base);
    }
  }
  S(kTemporary, 3) = mZeiSyotoku::TemporarySpecialDeduction(S(kTemporary, 0));
}

void AfterDeductions() {
  for (int r = 1; r <= kIncomeRows; ++r) S(r, 4) = S(r, 2) - S(r, 3);
}

// Stage 4: temporary income against the capital-gains group (s6).
void OffsetTemporary() {
  if (!Auto()) return;
  CopyStage(4, 6);
  OffsetAgainst(kTemporary, 6, E().temporaryList);
}

// Stage 5: s5 from s6, except the rows whose s5 is their own input.
void AfterFirstOffsets() {
  for (int r = 1; r <= kIncomeRows; ++r) {
    if (r == kOrdinary || r == kThird || r == kLast) continue;
    S(r, 5) = S(r, 6);
  }
}

// Stage 6: ordinary income against the others (s7).
void OffsetOrdinary() {
  if (Auto()) {
    CopyStage(5, 7);
    OffsetAgainst(kOrdinary, 7, E().ordinaryList);
  } else {
    S(kThird, 7) = S(kThird, 5);
    S(kLast, 7) = S(kLast, 5);
  }
}

// Stage 7: row 10 against the others (s8).
void OffsetThird() {
  if (Auto()) {
    CopyStage(7, 8);
    OffsetAgainst(kThird, 8, E().thirdList);
  } else {
    S(kLast, 8) = S(kLast, 7);
  }
}

// Stage 8: row 11 against the others (s9).
void OffsetLast() {
  if (!Auto()) return;
  CopyStage(8, 9);
  OffsetAgainst(kLast, 9, E().lastList);
}

// Stage 9: final amounts; long-term gains and temporary income are halved
// together into row 9.
void FinalAmounts() {
  for (int r = 1; r <= kIncomeRows; ++r) {
    if (r == kLong || r == kTemporary) continue;
    S(r, 10) = S(r, 9);
  }
  S(kLong, 10) = Currency();
  S(kTemporary, 10) = mZeiSyotoku::HalveIfPositive(S(kLong, 9) + S(kTemporary, 9));
}

// Stage 10: the grand total.
void GrandTotal() {
  Currency total;
  for (int r : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}) total += S(r, 10);
  E().grandTotal = total;
}

}  // namespace

static void BuildOrderLists() {
  Engine& e = E();
  e.capitalGroup = {kShort, kLong, kCapitalOther};
  e.capitalPairs = {{kShort, kLong}, {kShort, kCapitalOther}, {kLong, kCapitalOther}};
  e.temporaryList = e.capitalGroup;
  e.ordinaryList = e.capitalGroup;
  e.ordinaryList.push_back(kTemporary);
  e.thirdList = {kOrdinary};
  e.thirdList.insert(e.thirdList.end(), e.capitalGroup.begin(), e.capitalGroup.end());
  e.thirdList.push_back(kTemporary);
  e.lastList = e.thirdList;
  e.lastList.push_back(kThird);
}

void Initial() {
  E().options = 0;
  ClearTable();
  BuildOrderLists();
}

void SetOption(Long bit, bool on) {
  E().options = on ? (E().options | bit) : (E().options & ~bit);
}

Long Options() { return E().options; }

void CalcTusan() {
  if (E().capitalPairs.empty()) BuildOrderLists();
  ClearTable();
  LoadFromSchedule();
  ResumeNext("mZeiTusan.OffsetCapitalGroup", OffsetCapitalGroup);
  ResumeNext("mZeiTusan.SpecialDeductions", SpecialDeductions);
  ResumeNext("mZeiTusan.AfterDeductions", AfterDeductions);
  ResumeNext("mZeiTusan.OffsetTemporary", OffsetTemporary);
  ResumeNext("mZeiTusan.AfterFirstOffsets", AfterFirstOffsets);
  ResumeNext("mZeiTusan.OffsetOrdinary", OffsetOrdinary);
  ResumeNext("mZeiTusan.OffsetThird", OffsetThird);
  ResumeNext("mZeiTusan.OffsetLast", OffsetLast);
  ResumeNext("mZeiTusan.FinalAmounts", FinalAmounts);
  ResumeNext("mZeiTusan.GrandTotal", GrandTotal);
  StoreToSchedule();
}

}  // namespace mZeiTusan
}  // namespace rudoru21
