#include "losses/mSK_SyuseiSinkokuT.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "losses/mSK_SonsituT.h"
#include "platform/Environment.h"
#include "store/RecordMapping.h"
#include "store/ScheduleRows.h"
#include "store/Transaction.h"
#include "taxcalc/mZei.h"

namespace rudoru21::mSK_SyuseiSinkokuT {
namespace {

namespace AT = layout::AmendedTable;
namespace TT = layout::ThirdTable;
using layout::FormB::kAmountToPay;
using layout::FormB::kDeclaredTax;
using layout::FormB::kRefund;

constexpr const char* kClassName = "CSK_SyuseiSinkokuT";
constexpr std::string_view kSlotTable = "SK_SyuseiSinkokuNoTBL";
constexpr std::string_view kRowTable = "SK_SyuseiSinkokuTBL";
constexpr std::string_view kDetailTable = "SK_SyuseiSinkokuMeisaiTBL";
constexpr Long kFailed = -1;

std::string Member(const char* operation) { return std::string(kClassName) + "." + operation; }

store::ScheduleTable SlotTable() { return {kSlotTable, "SyuseiNo"}; }
store::ScheduleTable RowTable(Long syuseiNo) { return {kRowTable, "GyoNumber", "SyuseiNo", syuseiNo}; }
store::ScheduleTable DetailTable(Long syuseiNo) { return {kDetailTable, "", "SyuseiNo", syuseiNo}; }

using Rows = std::array<mSK_SyuseiSinkokuTBL, kRows>;

Rows ResetRowsFor(Long decID, Long syuseiNo) {
  Rows rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    mSK_SyuseiSinkokuTBL& r = rows[i];
    r.DecID = decID;
    r.SyuseiNo = syuseiNo;
    r.GyoNumber = static_cast<Long>(i + 1);
    r.RecName = std::string(layout::Label(layout::Table::Amended, r.GyoNumber));
    r.Check = std::string(1, '0');  // "0" after a reset
  }
  return rows;
}

DetailLines ResetDetailsFor(Long decID, Long syuseiNo) {
  DetailLines lines{};
  for (Long kind = 1; kind <= kDetailKinds; ++kind) {
    for (Long line = 1; line <= kDetailLines; ++line) {
      mSK_SyuseiSinkokuMeisaiTBL& d = lines[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(line - 1)];
      d.DecID = decID;
      d.SyuseiNo = syuseiNo;
      d.RType = kind;
      d.GyoNumber = line <= kLinesInUse[static_cast<std::size_t>(kind - 1)] ? line : 0;
    }
  }
  return lines;
}

bool SlotUsed(const mSK_SyuseiSinkokuNoTBL& slot) { return !slot.CreateDate.IsZero(); }

// Rows 48, 50 and 51 of an amendment: its declared tax, amount to pay and refund.
struct Figures {
  Currency declaredTax, amountToPay, refund;
};

Figures FiguresOfStoredRows(Long syuseiNo) {
  Figures f;
  store::ForEachStoredRow(*schedule::DataFile(), RowTable(syuseiNo), schedule::CurrentDecID(), [&](store::Recordset& rs) {
    mSK_SyuseiSinkokuTBL row;
    store::ReadRecord(rs, row);
    if (row.GyoNumber == AT::kDeclaredTax) f.declaredTax = row.Kingaku;
    if (row.GyoNumber == AT::kAmountToPay) f.amountToPay = row.Kingaku;
    if (row.GyoNumber == AT::kRefund) f.refund = row.Kingaku;
  });
  return f;
}

void TakeSnapshot(const Figures& f) {
  State& s = Data();
  s.prevDeclaredTax = f.declaredTax;
  s.prevAmountToPay = f.amountToPay;
  s.prevRefund = f.refund;
}

// ---- The copy of the return ----

// Separately taxed income by kind (0 general, 1 to 7 the labelled kinds).
struct SeparateKind {
  Currency income, taxable, tax;
  bool Any() const { return income != 0 || taxable != 0 || tax != 0; }
};
using SeparateKinds = std::array<SeparateKind, AT::kSeparateKindLabels.size() + 1>;

Currency PositivePart(Currency v) { return Max(v, Currency()); }

SeparateKinds SeparateKindsOfThirdTable(const CSK_SinkokusyoT& form) {
  SeparateKinds w{};
  const auto bun = [&](Long line) { return form.SinkokuBun(line); };
  w[1].income = bun(TT::kShortGeneralIncome) + bun(TT::kShortReducedIncome);
  w[2].income = bun(TT::kLongGeneralIncome) + bun(TT::kLongSpecifiedIncome) + bun(TT::kLongLightIncome);
  w[3].income = PositivePart(bun(TT::kUnlistedStockIncome)) + PositivePart(bun(TT::kListedStockIncome));
  w[4].income = bun(TT::kListedDividendIncome);
  w[5].income = bun(TT::kFuturesIncome);
  w[6].income = bun(TT::kForestIncome);
  w[7].income = bun(TT::kRetirementIncome);
  for (std::size_t k = 0; k < w.size(); ++k) {
    w[k].taxable = bun(TT::kComprehensiveTaxable + static_cast<Long>(k));
    w[k].tax = bun(TT::kComprehensiveTax + static_cast<Long>(k));
  }
  return w;
}

SeparateKinds SeparateKindsOfLossSchedule(const CSK_SinkokusyoT& form) {
  namespace IG = mSK_SonsituT::IncomeGrid;
  namespace OG = mSK_SonsituT::OffsetGrid;
  mSK_SonsituT::Grid& income = mSK_SonsituT::Syotoku1();
  mSK_SonsituT::Grid& offset = mSK_SonsituT::Soneki2();
  SeparateKinds w{};
  w[1].income = income.Amount(IG::kShortSeparate, IG::kIncome);
  w[2].income = offset.Amount(OG::kLongTerm, OG::kFinal);
  w[3].income = income.Amount(IG::kUnlistedStocks, IG::kIncome) + income.Amount(IG::kListedStocks, IG::kIncome);
  w[4].income = income.Amount(IG::kListedDividends, IG::kIncome);
  w[5].income = income.Amount(IG::kFutures, IG::kIncome);
  w[6].income = offset.Amount(OG::kForest, OG::kFinal);
  w[7].income = offset.Amount(OG::kRetirement, OG::kFinal);
  w[0].taxable = form.SinkokuB(layout::FormB::kTaxableIncome);
  w[0].tax = form.SinkokuB(layout::FormB::kTaxOnTaxable);
  return w;
}

SeparateKinds SeparateKindsOfReturn(const CSK_SinkokusyoT& form) {
  if (mDeclarationT::IsBunri()) return SeparateKindsOfThirdTable(form);
  if (mDeclarationT::IsSonsitu()) return SeparateKindsOfLossSchedule(form);
  SeparateKinds w{};
  w[0].taxable = form.SinkokuB(layout::FormB::kTaxableIncome);
  w[0].tax = form.SinkokuB(layout::FormB::kTaxOnTaxable);
  return w;
}

std::string_view SeparateKindLabel(std::size_t kind) {
  if (kind < 1 || kind > AT::kSeparateKindLabels.size()) return {};
  return AT::kSeparateKindLabels[kind - 1];
}

// Lines 13/30/33 take the first kind with a figure, lines 14/31/34 the sum of
// the later ones, named after the kind when there is one, else "その他".
void PutSeparateKinds(Rows& rows, const SeparateKinds& w) {
  const auto row = [&](Long line) -> mSK_SyuseiSinkokuTBL& { return rows[static_cast<std::size_t>(line - 1)]; };
  row(AT::kGeneralTaxable).Kingaku = w[0].taxable;
  row(AT::kGeneralTax).Kingaku = w[0].tax;
  std::size_t first = 0;
  SeparateKind others;
  std::vector<std::size_t> added;
  for (std::size_t k = 1; k < w.size(); ++k) {
    if (!w[k].Any()) continue;
    if (first == 0) {
      first = k;
      continue;
    }
    others.income += w[k].income;
    others.taxable += w[k].taxable;
    others.tax += w[k].tax;
    added.push_back(k);
  }
  if (first != 0) {
    row(AT::kFirstSeparateIncome).Text1 = std::string(SeparateKindLabel(first));
    row(AT::kFirstSeparateIncome).Kingaku = w[first].income;
    row(AT::kFirstSeparateTaxable).Kingaku = w[first].taxable;
    row(AT::kFirstSeparateTax).Kingaku = w[first].tax;
  }
  if (!added.empty()) {
    row(AT::kOtherSeparateIncome).Text1 =
        std::string(added.size() == 1 ? SeparateKindLabel(added.front()) : AT::kSeveralSeparateKinds);
    row(AT::kOtherSeparateIncome).Kingaku = others.income;
    row(AT::kOtherSeparateTaxable).Kingaku = others.taxable;
    row(AT::kOtherSeparateTax).Kingaku = others.tax;
  }
}

void CopyFormB(Rows& rows) {
  CSK_SinkokusyoT form;
  const auto row = [&](Long line) -> mSK_SyuseiSinkokuTBL& { return rows[static_cast<std::size_t>(line - 1)]; };
  for (const AT::CopiedLines& c : AT::kCopiedFromFormB) {
    for (Long line = c.first; line <= c.last; ++line) row(line).Kingaku = form.SinkokuB(c.firstFormB + (line - c.first));
  }
  for (const AT::CopiedMark& m : AT::kMarksFromFormB) {
    row(m.line).Text2 = form.SinkokuBKubun(m.formB);
    if (m.withText1) row(m.line).Text1 = form.SinkokuBKubun1(m.formB);
  }
  const std::string unnamedMark = form.SinkokuBKubun(layout::FormB::kUnnamedCredit);
  row(AT::kUnnamedCredit).Text2 = unnamedMark;
  row(AT::kUnnamedCredit).Text1 = unnamedMark == AT::kUnnamedCreditMarkOne ? std::string(AT::kUnnamedCreditName) : "";
  row(AT::kReductionTextLine).Text1 = CDeclarationT().GetMen();
  PutSeparateKinds(rows, SeparateKindsOfReturn(form));
}

// The explanatory lines that are stored: those in use.
// Deletes the detail lines of amendment `syuseiNo` that the schedule maps
// (kinds 1 to kDetailKinds, lines 1 to kDetailLines); other rows stay.
void DeleteDetailLines(store::Database& db, Long decID, Long syuseiNo) {
  db.Execute("DELETE FROM " + std::string(kDetailTable) +
                 " WHERE DecID = ? AND SyuseiNo = ? AND RType BETWEEN 1 AND ? AND GyoNumber BETWEEN 1 AND ?",
             {Variant(decID), Variant(syuseiNo), Variant(static_cast<Long>(kDetailKinds)),
              Variant(static_cast<Long>(kDetailLines))});
}

std::vector<store::BoundRow> BindDetails(DetailLines& lines) {
  std::vector<store::BoundRow> bound;
  Long key = 0;
  for (auto& kind : lines) {
    for (mSK_SyuseiSinkokuMeisaiTBL& line : kind) {
      ++key;
      if (line.GyoNumber != 0) bound.push_back(store::Bind(key, line));
    }
  }
  return bound;
}

}  // namespace

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

mSK_SyuseiSinkokuTBL* Row(Long iNo) {
  if (iNo < 1 || iNo > static_cast<Long>(kRows)) return nullptr;
  return &Data().rows[static_cast<std::size_t>(iNo - 1)];
}

mSK_SyuseiSinkokuMeisaiTBL* Detail(Long rType, Long iNo) {
  if (rType < 1 || rType > kDetailKinds) return nullptr;
  if (iNo < 1 || iNo > kLinesInUse[static_cast<std::size_t>(rType - 1)]) return nullptr;
  return &Data().details[static_cast<std::size_t>(rType - 1)][static_cast<std::size_t>(iNo - 1)];
}

void ResetWorkflow() {
  State& s = Data();
  s.SyuseiCnt = 0;
  s.SyuseiNo = 0;
  s.DoCalledFromB = s.DoRefresh = s.DoClose = false;
  s.slots[0] = {};
  for (Long i = 1; i <= kSyuseiMaxCnt; ++i) s.slots[static_cast<std::size_t>(i)] = {schedule::CurrentDecID(), i, Date()};
}

void ResetRows(Long iSyuseiNo) { Data().rows = ResetRowsFor(schedule::CurrentDecID(), iSyuseiNo); }

void ResetDetails(Long iSyuseiNo) { Data().details = ResetDetailsFor(schedule::CurrentDecID(), iSyuseiNo); }

void SyuseiSort() {
  auto& slots = Data().slots;
  for (std::size_t k = 1; k < slots.size(); ++k) {
    if (!SlotUsed(slots[k])) continue;
    for (std::size_t i = 1; i < k; ++i) {
      if (!SlotUsed(slots[i])) {
        std::swap(slots[i], slots[k]);
        break;
      }
    }
  }
  std::size_t used = 0;
  while (used + 1 < slots.size() && SlotUsed(slots[used + 1])) ++used;
  std::stable_sort(slots.begin() + 1, slots.begin() + 1 + static_cast<std::ptrdiff_t>(used),
                   [](const mSK_SyuseiSinkokuNoTBL& a, const mSK_SyuseiSinkokuNoTBL& b) { return a.CreateDate < b.CreateDate; });
  slots[0] = {};
}

Long LastSyuseiNo() {
  SyuseiSort();
  const State& s = Data();
  if (s.SyuseiCnt < 1 || s.SyuseiCnt > kSyuseiMaxCnt) return 0;
  return s.slots[static_cast<std::size_t>(s.SyuseiCnt)].SyuseiNo;
}

bool IsSyuseiEditable() { return LastSyuseiNo() == Data().SyuseiNo; }

bool CanSyuseiAdd() { return Data().SyuseiCnt < kSyuseiMaxCnt; }

void SyuseiAdd() {
  State& s = Data();
  s.SyuseiNo = 0;
  for (Long i = 1; i <= kSyuseiMaxCnt; ++i) {
    mSK_SyuseiSinkokuNoTBL& slot = s.slots[static_cast<std::size_t>(i)];
    if (SlotUsed(slot)) continue;
    if (slot.DecID == 0) slot.DecID = schedule::CurrentDecID();
    s.SyuseiNo = slot.SyuseiNo;
    slot.CreateDate = platform::Now().DateOnly();
    if (s.SyuseiCnt < kSyuseiMaxCnt) ++s.SyuseiCnt;
    return;
  }
}

Long SyuseiDelete() {
  State& s = Data();
  const Long n = s.SyuseiNo;
  const Long deleted = ResultOrFailure(Member("SyuseiDelete"), kFailed, [&] {
    auto db = schedule::DataFile();
    store::Transaction tx(*db);
    store::DeleteRows(*db, RowTable(n), schedule::CurrentDecID());
    store::DeleteRows(*db, DetailTable(n), schedule::CurrentDecID());
    tx.Commit();
    return Long{0};
  });
  if (deleted != 0) return deleted;
  if (s.rows[0].SyuseiNo == n) ResetRows(0);
  if (s.details[0][0].SyuseiNo == n) ResetDetails(0);
  for (Long i = 1; i <= kSyuseiMaxCnt; ++i) {
    mSK_SyuseiSinkokuNoTBL& slot = s.slots[static_cast<std::size_t>(i)];
    if (slot.SyuseiNo != n) continue;
    s.SyuseiNo = 0;
    slot.CreateDate = Date();
    s.SyuseiCnt = std::max<Long>(s.SyuseiCnt - 1, 0);
    break;
  }
  SyuseiSort();
  return 0;
}

void SyuseiGetCurForB() {
  TakeSnapshot({});
  const Long last = LastSyuseiNo();
  if (last == 0) return;
  ResumeNext(Member("SyuseiGetCurForB"), [&] { TakeSnapshot(FiguresOfStoredRows(last)); });
}

void RefreshSnapshot() {
  if (!IsSyuseiEditable()) {
    SyuseiGetCurForB();
    return;
  }
  const State& s = Data();
  const auto amount = [&](Long line) { return s.rows[static_cast<std::size_t>(line - 1)].Kingaku; };
  TakeSnapshot({amount(AT::kDeclaredTax), amount(AT::kAmountToPay), amount(AT::kRefund)});
}

void CopySinkokuToSyusei() {
  State& s = Data();
  Rows rows = ResetRowsFor(schedule::CurrentDecID(), s.SyuseiNo);
  if (mDeclarationT::IsTypeB()) ResumeNext(Member("CopySinkokuToSyusei"), [&] { CopyFormB(rows); });
  s.rows = rows;
  RefreshSnapshot();
  FollowCurrentReturn();
}

void FollowCurrentReturn() {
  if (!mDeclarationT::IsTypeB()) return;
  CSK_SinkokusyoT form;
  FollowNewFigures(form.SinkokuB(kDeclaredTax), form.SinkokuB(kAmountToPay), form.SinkokuB(kRefund));
}

Long Create() {
  ResetWorkflow();
  ResetRows(0);
  ResetDetails(0);
  State& s = Data();
  const Long found = ResultOrFailure(Member("Create"), kFailed, [&] {
    std::vector<store::BoundRow> bound;
    for (Long i = 1; i <= kSyuseiMaxCnt; ++i) bound.push_back(store::Bind(i, s.slots[static_cast<std::size_t>(i)]));
    return store::LoadRows(*schedule::DataFile(), SlotTable(), schedule::CurrentDecID(), bound);
  });
  if (found < 0) return kFailed;
  s.SyuseiCnt = static_cast<Long>(std::count_if(s.slots.begin() + 1, s.slots.end(), SlotUsed));
  SyuseiSort();
  SyuseiGetCurForB();
  return found;
}

Long Save() {
  State& s = Data();
  const Long decID = s.slots[1].DecID;
  if (decID == 0) return 0;
  return ResultOrFailure(Member("Save"), kFailed, [&] {
    std::vector<store::BoundRow> bound;
    for (Long i = 1; i <= kSyuseiMaxCnt; ++i) {
      mSK_SyuseiSinkokuNoTBL& slot = s.slots[static_cast<std::size_t>(i)];
      slot.DecID = decID;
      bound.push_back(store::Bind(slot.SyuseiNo, slot));
    }
    store::SaveSlots(*schedule::DataFile(), SlotTable(), decID, bound);
    return Long{0};
  });
}

Long ReMove() {
  const Long removed = ResultOrFailure(Member("ReMove"), kFailed, [] {
    auto db = schedule::DataFile();
    const Long decID = schedule::CurrentDecID();
    store::Transaction tx(*db);
    store::DeleteRows(*db, SlotTable(), decID);
    store::DeleteRows(*db, {kRowTable}, decID);
    store::DeleteRows(*db, {kDetailTable}, decID);
    tx.Commit();
    return Long{0};
  });
  if (removed != 0) return removed;
  ResetRows(0);
  ResetDetails(0);
  ResetWorkflow();
  return 0;
}

Long SyuseiRead() {
  State& s = Data();
  const Long n = s.SyuseiNo;
  const Long decID = schedule::CurrentDecID();
  Rows rows = ResetRowsFor(decID, n);
  DetailLines details = ResetDetailsFor(decID, n);
  const Long found = ResultOrFailure(Member("SyuseiRead"), kFailed, [&] {
    auto db = schedule::DataFile();
    const Long count = store::LoadRows(*db, RowTable(n), decID, store::BindByGyoNumber(std::span<mSK_SyuseiSinkokuTBL>(rows)));
    store::ForEachStoredRow(*db, DetailTable(n), decID, [&](store::Recordset& rs) {
      mSK_SyuseiSinkokuMeisaiTBL line;
      store::ReadRecord(rs, line);
      if (line.RType < 1 || line.RType > kDetailKinds || line.GyoNumber < 1 || line.GyoNumber > kDetailLines) return;
      details[static_cast<std::size_t>(line.RType - 1)][static_cast<std::size_t>(line.GyoNumber - 1)] = line;
    });
    return count;
  });
  if (found < 0) return kFailed;
  s.rows = rows;
  s.details = details;
  RefreshSnapshot();
  return found;
}

Long SyuseiWrite() {
  State& s = Data();
  if (s.rows[0].DecID == 0) return 0;
  const Long n = s.SyuseiNo;
  const Long decID = s.rows[0].DecID;
  Rows rows = s.rows;
  DetailLines details = s.details;
  for (auto& r : rows) r.SyuseiNo = n;
  for (auto& kind : details) {
    for (auto& line : kind) line.SyuseiNo = n;
  }
  const Long written = ResultOrFailure(Member("SyuseiWrite"), kFailed, [&] {
    auto db = schedule::DataFile();
    store::Transaction tx(*db);
    const Long existing = store::ForEachStoredRow(*db, RowTable(n), decID, [](store::Recordset&) {});
    store::SaveSlots(*db, RowTable(n), decID, store::BindByGyoNumber(std::span<mSK_SyuseiSinkokuTBL>(rows)));
    DeleteDetailLines(*db, decID, n);
    store::SaveSlots(*db, DetailTable(n), decID, BindDetails(details));
    tx.Commit();
    return std::min(existing, static_cast<Long>(kRows));
  });
  if (written < 0) return kFailed;
  s.rows = rows;
  s.details = details;
  RefreshSnapshot();
  return written;
}

void StoreIncreases(Long iSyuseiNo, Currency iDeclaredTaxIncrease, Currency iThirdPeriodIncrease) {
  if (iSyuseiNo == 0) return;
  ResumeNext(Member("StoreIncreases"), [&] {
    auto db = schedule::DataFile();
    const Long decID = schedule::CurrentDecID();
    store::Transaction tx(*db);
    const std::string update = "UPDATE " + std::string(kRowTable) +
                               " SET Kingaku=? WHERE DecID=? AND SyuseiNo=? AND GyoNumber=?";
    db->Execute(update, {Variant(iDeclaredTaxIncrease), Variant(decID), Variant(iSyuseiNo), Variant(AT::kDeclaredTaxIncrease)});
    db->Execute(update, {Variant(iThirdPeriodIncrease), Variant(decID), Variant(iSyuseiNo), Variant(AT::kThirdPeriodIncrease)});
    tx.Commit();
  });
}

void FollowNewFigures(Currency declaredTax, Currency amountToPay, Currency refund) {
  State& amended = Data();
  const mZei::AmendedRowMap& am = mZei::AmendedRowsMap();
  auto amendedRow = [&](Long row) -> mSK_SyuseiSinkokuTBL& {
    return amended.rows.at(static_cast<std::size_t>(row) - 1);
  };
  ResumeNext(Member("TaxTotal"), [&] {
    Currency total;
    for (Long row = am.firstTax; row <= am.lastTax; ++row) total += amendedRow(row).Kingaku;
    amendedRow(am.taxTotal).Kingaku = total;
  });
  const mZei::AmendedIncreases inc = mZei::AmendedIncreasesFor(
      declaredTax, amountToPay, refund, amended.prevDeclaredTax, amended.prevAmountToPay, amended.prevRefund);
  if (IsSyuseiEditable()) {
    ResumeNext(Member("Increases"), [&] {
      amendedRow(am.declaredTaxIncrease).Kingaku = inc.declaredTax;
      amendedRow(am.thirdPeriodIncrease).Kingaku = inc.thirdPeriod;
    });
  }
  StoreIncreases(LastSyuseiNo(), inc.declaredTax, inc.thirdPeriod);
}

}  // namespace rudoru21::mSK_SyuseiSinkokuT
