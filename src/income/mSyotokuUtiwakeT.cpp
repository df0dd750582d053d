#include "income/mSyotokuUtiwakeT.h"

#include <algorithm>
#include <initializer_list>

#include "core/ReturnState.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/mDeclarationT.h"
#include "income/CSK_BunriHaitouT.h"

namespace rudoru21::mSyotokuUtiwakeT {
namespace {

namespace K = IncomeKind;

struct TotalKey {
  Long kind;
  Long subKind;
};
// Public pensions are totalled for sub-kind 1 only; dividends have a second
// total for sub-kind 1, the separately taxed dividends.
constexpr std::array<TotalKey, kTotals> kTotalKeys{{{K::kBusiness, 0},
                                                    {K::kAgriculture, 0},
                                                    {K::kRealEstate, 0},
                                                    {K::kInterest, 0},
                                                    {K::kDividends, 0},
                                                    {K::kSalary, 0},
                                                    {K::kPublicPensions, 1},
                                                    {K::kOtherMiscellaneous, 0},
                                                    {K::kShortTermCapitalGains, 0},
                                                    {K::kLongTermCapitalGains, 0},
                                                    {K::kTemporary, 0},
                                                    {K::kRetirement, 0},
                                                    {K::kDividends, 1},
                                                    {K::kListedShareTransfer, 0},
                                                    {K::kBusinessMiscellaneous, 0}}};

bool IsOneOf(Long kind, std::initializer_list<Long> kinds) {
  for (Long k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

State MakeState(Long decId) {
  State state;
  for (std::size_t i = 0; i < kTotalKeys.size(); ++i) {
    mSyotokuUtiwakeTBL& total = state.totals[i];
    total.DecID = decId;
    total.Syurui = kTotalKeys[i].kind;
    total.Syubetu = kTotalKeys[i].subKind;
  }
  return state;
}

mSyotokuUtiwakeTBL* TotalFor(Long kind, Long subKind) {
  for (mSyotokuUtiwakeTBL& total : Data().totals) {
    if (total.Syurui == kind && total.Syubetu == subKind) return &total;
  }
  return nullptr;
}

// Adds one entry to its total and to the withholding totals; an entry of a
// kind and sub-kind without a total counts nowhere.
void AddToTotals(const mSyotokuUtiwakeTBL& entry) {
  mSyotokuUtiwakeTBL* total = TotalFor(entry.Syurui, entry.Syubetu);
  if (total == nullptr) return;
  total->Syunyu += entry.Syunyu;
  total->Keihi += entry.Keihi;
  total->Sasihiki += entry.Sasihiki;
  total->Tax += entry.Tax;
  total->TaxUti += entry.TaxUti;

  mSyotokuUtiwakeGensenTBL& g = Data().gensen;
  const Long kind = entry.Syurui;
  g.AllB += entry.Tax;
  g.MinoB += entry.TaxUti;
  if (IsOneOf(kind, {K::kPublicPensions, K::kOtherMiscellaneous, K::kTemporary, K::kListedShareTransfer,
                     K::kRetirement, K::kBusinessMiscellaneous})) {
    g.ItijiB += entry.Tax;
  }
  if (IsFormAKind(kind)) {
    g.AllA += entry.Tax;
    g.MinoA += entry.TaxUti;
  }
  if (IsOneOf(kind, {K::kPublicPensions, K::kOtherMiscellaneous, K::kTemporary, K::kBusinessMiscellaneous})) {
    g.ItijiA += entry.Tax;
  }
}

// The texts of the first entry of each total's kind and sub-kind, for the
// totals with positive receipts.
void DescribeTotals(const std::vector<mSyotokuUtiwakeTBL>& entries) {
  for (mSyotokuUtiwakeTBL& total : Data().totals) {
    if (!(total.Syunyu > Currency())) continue;
    for (const mSyotokuUtiwakeTBL& entry : entries) {
      if (entry.Syurui != total.Syurui || entry.Syubetu != total.Syubetu) continue;
      total.Syumoku = entry.Syumoku;
      total.Jyusyo1 = entry.Jyusyo1;
      total.Jyusyo2 = entry.Jyusyo2;
      break;
    }
  }
}

// The second table has room for four entries: with more, only those with
// receipts (and the listed share transfers) are counted, and none is listed
// unless four or fewer remain.
void BuildReport(const std::vector<mSyotokuUtiwakeTBL>& entries) {
  State& s = Data();
  std::vector<const mSyotokuUtiwakeTBL*> listed;
  for (const mSyotokuUtiwakeTBL& entry : entries) listed.push_back(&entry);
  if (listed.size() > kReportRows) {
    std::erase_if(listed, [](const mSyotokuUtiwakeTBL* e) {
      return e->Syunyu == Currency() && e->Syurui != K::kListedShareTransfer;
    });
  }
  s.reportCount = static_cast<Long>(listed.size());
  if (listed.size() > kReportRows) return;
  for (std::size_t i = 0; i < listed.size(); ++i) s.report[i] = *listed[i];
}

// Receipts and expenses of the capital-gains and temporary entries by row
// (short-term, long-term, temporary); the rows carry no kind and no texts.
void BuildJyotoReport(const std::vector<mSyotokuUtiwakeTBL>& entries) {
  State& s = Data();
  for (const mSyotokuUtiwakeTBL& entry : entries) {
    int row = -1;
    if (entry.Syurui == K::kShortTermCapitalGains) row = 0;
    if (entry.Syurui == K::kLongTermCapitalGains) row = 1;
    if (entry.Syurui == K::kTemporary) row = 2;
    if (row < 0) continue;
    ++s.jyotoReportCount;
    s.jyotoReport[static_cast<std::size_t>(row)].Syunyu += entry.Syunyu;
    s.jyotoReport[static_cast<std::size_t>(row)].Keihi += entry.Keihi;
  }
}

Long CountTotals(bool (*counted)(const mSyotokuUtiwakeTBL&)) {
  Long n = 0;
  for (const mSyotokuUtiwakeTBL& total : Data().totals) {
    if (counted(total)) ++n;
  }
  return n;
}

bool HasReceipts(const mSyotokuUtiwakeTBL& total) { return total.Syunyu != Currency(); }

// The largest and smallest amount a withholding row takes.
const Currency kRowMax(99'999'999'999);
const Currency kRowMin(-9'999'999'999);

// Writes one withholding row unless it is entered by hand; an amount out of
// the row's range is written as 0 and counted.
void WriteWithholdingRow(CSK_SinkokusyoT& form, Long rowID, Currency amount, Long& outOfRange) {
  if (form.SinkokuAuto(rowID) != 0) return;
  if (amount > kRowMax || amount < kRowMin) {
    amount = Currency();
    outOfRange = 1;
  }
  form.SetSinkoku(rowID, amount);
}

}  // namespace

State& Data() {
  static ReturnStateOf<State> state(MakeState(0));
  return *state;
}

mSyotokuUtiwakeTBL& Current() {
  static ReturnStateOf<mSyotokuUtiwakeTBL> current;
  return *current;
}

void ClearCurrent(Long decID) {
  mSyotokuUtiwakeTBL cleared;
  cleared.DecID = decID;
  Current() = cleared;
}

void ResetTotals(Long decId) { Data() = MakeState(decId); }

const mSyotokuUtiwakeTBL* FirstTotalOfKind(Long kind) {
  for (const mSyotokuUtiwakeTBL& total : Data().totals) {
    if (total.Syurui == kind) return &total;
  }
  return nullptr;
}

const mSyotokuUtiwakeTBL* Total(Long position) {
  if (position < 1 || position > kTotals) return nullptr;
  return &Data().totals[static_cast<std::size_t>(position - 1)];
}

bool IsFormAKind(Long kind) { return std::find(kFormAKinds.begin(), kFormAKinds.end(), kind) != kFormAKinds.end(); }

void Summarise(const std::vector<mSyotokuUtiwakeTBL>& entries, bool withDescriptions) {
  for (const mSyotokuUtiwakeTBL& entry : entries) AddToTotals(entry);
  BuildReport(entries);
  BuildJyotoReport(entries);
  if (withDescriptions) DescribeTotals(entries);
}

Long IncomeCount() {
  if (mDeclarationT::IsTypeB()) {
    return CountTotals([](const mSyotokuUtiwakeTBL& t) { return HasReceipts(t) && t.Syurui != K::kRetirement; });
  }
  return CountTotals([](const mSyotokuUtiwakeTBL& t) { return HasReceipts(t) && IsFormAKind(t.Syurui); });
}

Long IncomeCount2() {
  if (mDeclarationT::IsTypeB()) {
    return CountTotals([](const mSyotokuUtiwakeTBL& t) {
      return HasReceipts(t) && IsOneOf(t.Syurui, {K::kDividends, K::kOtherMiscellaneous, K::kTemporary,
                                                  K::kBusinessMiscellaneous, K::kShortTermCapitalGains,
                                                  K::kLongTermCapitalGains, K::kListedShareTransfer});
    });
  }
  return CountTotals([](const mSyotokuUtiwakeTBL& t) {
    return HasReceipts(t) &&
           IsOneOf(t.Syurui, {K::kDividends, K::kOtherMiscellaneous, K::kTemporary, K::kBusinessMiscellaneous});
  });
}

Long WithholdingIncomeCount() {
  return CountTotals([](const mSyotokuUtiwakeTBL& t) {
    if (t.Syurui == K::kListedShareTransfer) return t.Tax != Currency();
    return HasReceipts(t) && IsOneOf(t.Syurui, {K::kBusiness, K::kInterest, K::kDividends, K::kSalary,
                                                K::kPublicPensions, K::kOtherMiscellaneous, K::kTemporary,
                                                K::kRetirement, K::kBusinessMiscellaneous});
  });
}

Long WriteWithholdingRows() {
  const mSyotokuUtiwakeGensenTBL& g = Data().gensen;
  CSK_SinkokusyoT form;
  Long outOfRange = 0;
  if (mDeclarationT::IsTypeB()) {
    Currency all = g.AllB;
    if (mDeclarationT::IsBunri()) all += CSK_BunriHaitouT().GensenTotal(1);
    WriteWithholdingRow(form, layout::RowId::kWithholding, all, outOfRange);
    WriteWithholdingRow(form, layout::RowId::kMiscTemporaryWithholding, g.ItijiB, outOfRange);
    WriteWithholdingRow(form, layout::RowId::kUnpaidWithholding, g.MinoB, outOfRange);
  } else {
    WriteWithholdingRow(form, layout::RowId::kWithholding, g.AllA, outOfRange);
    WriteWithholdingRow(form, layout::RowId::kMiscTemporaryWithholding, g.ItijiA, outOfRange);
    WriteWithholdingRow(form, layout::RowId::kUnpaidWithholding, g.MinoA, outOfRange);
  }
  return outOfRange;
}

}  // namespace rudoru21::mSyotokuUtiwakeT
