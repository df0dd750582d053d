#include "yeartransition/NextYearRules.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "core/Variant.h"
#include "taxpayers/FormTypeBits.h"

namespace rudoru21::mNextYear {

namespace {

// Rows of the grid.
constexpr int kLossRows = 21;
constexpr int kBlockRows = 7;
constexpr int kNewestBlock = kLossRows - kBlockRows;  // row 14: last year's own losses
enum NewestBlockLine { kBlueLine = 0, kBlueForestLine, kVariableLine, kBusinessCasualtyLine, kForestCasualtyLine,
                       kResidenceLine, kCasualtyLine };

// Form type bits kept into the new year.
constexpr Long kKeptWithLosses = BType::kKeep32 | BType::kBlue | 16;  // 50
constexpr Long kLossReturnOfNewYear = BType::kSonsitu | BType::kFormB;  // 9
constexpr Long kKeptWithoutLosses = kKeptWithLosses | BType::kFormB;    // 51
constexpr Long kTaxpayerBits = BType::kFormB | BType::kBunri | BType::kSonsitu | 16;  // 29

}  // namespace

void MoveGridOneYear(CarriedLossGrid& grid, const LossesOfLastYear& last) {
  for (int r = 0; r < kNewestBlock; ++r) grid[r][kZennen] = grid[r + kBlockRows][kYokunen];
  for (int r = kNewestBlock; r < kLossRows; ++r) grid[r][kZennen] = Currency();
  auto line = [&grid](int l) -> Currency& { return grid[kNewestBlock + l][kZennen]; };
  if (last.blue) {
    if (last.forestFinal <= Currency()) {
      line(kBlueForestLine) = Abs(last.forestFinal);
      if (last.forestFinal >= last.totalFinal) line(kBlueLine) = Abs(last.totalFinal) - Abs(last.forestFinal);
    }
  } else {
    line(kVariableLine) = Abs(last.variable);
    line(kBusinessCasualtyLine) = Abs(last.nonForest);
    line(kForestCasualtyLine) = Abs(last.forest);
  }
  line(kResidenceLine) = Abs(last.residence);
  line(kCasualtyLine) = Abs(last.casualty);
  for (int r = 0; r < kLossRows; ++r) {
    grid[r][kHonnen] = Currency();
    grid[r][kYokunen] = r < kBlockRows ? Currency() : grid[r][kZennen] - grid[r][kHonnen];
  }
  grid[kGridRows - 1][kYokunen] = Currency();
}

Long FormTypeOfNewYear(Long bType, bool lossesCarried) {
  if (lossesCarried && GetTypeOfB_Type(bType, BType::kSonsitu)) return (bType & kKeptWithLosses) | kLossReturnOfNewYear;
  return bType & kKeptWithoutLosses;
}

Long TaxpayerFormType(Long returnFormType) { return returnFormType & kTaxpayerBits; }

WidowStatus WidowStatusOfNewYear(WidowStatus s, Long sex) {
  constexpr Long kSexCodeZero = 0;  // the register's first sex code
  constexpr Long kWidowedWithoutChild = 3;  // KafuUti: widowed, no dependent child
  if (s.fuyoSinzoku == 1) {
    // A parent with a dependent child is a single parent from now on.
    return {0, s.kafuUti, 0, 0, 1};
  }
  if (sex == kSexCodeZero) return {0, s.kafuUti, s.syotokuChild, s.fuyoSinzoku, 0};
  if (s.kafuUti == kWidowedWithoutChild && s.syotokuChild != 1) return {0, s.kafuUti, 0, 0, 0};
  return {1, s.kafuUti, 0, 0, 0};
}

std::optional<Lease> LeaseOfNewYear(const Lease& old, Long reportYear) {
  if (old.end.Year() != reportYear - 1 || old.end.Month() != 12) return std::nullopt;
  const int months = (old.end.Year() - old.start.Year()) * 12 + (old.end.Month() - old.start.Month());
  Lease next;
  next.start = old.end.AddMonths(1);
  next.end = next.start.AddMonths(months);
  return next;
}

std::vector<std::string> CompactedNameGroups(const std::vector<std::string>& names, const std::vector<Long>& gyoNumbers) {
  std::vector<std::string> out(names.size());
  auto blank = [](const std::string& s) {
    for (char c : s) {
      if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
  };
  std::size_t groupStart = 0;
  while (groupStart < names.size()) {
    std::size_t groupEnd = groupStart + 1;
    while (groupEnd < names.size() && gyoNumbers[groupEnd] != 1) ++groupEnd;
    std::size_t next = groupStart;
    bool moved = false;
    for (std::size_t i = groupStart; i < groupEnd; ++i) {
      if (blank(names[i])) continue;
      moved = moved || next != i;
      out[next++] = names[i];
    }
    // A group whose names keep their rows is left exactly as it was.
    if (!moved) std::copy(names.begin() + groupStart, names.begin() + groupEnd, out.begin() + groupStart);
    groupStart = groupEnd;
  }
  return out;
}

}  // namespace rudoru21::mNextYear
