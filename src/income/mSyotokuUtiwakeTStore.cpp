// The income breakdown's entries in SyotokuUtiwakeTBL: one row per entry,
// keyed by DecID and the entry number GyoNumber.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "income/mSyotokuUtiwakeT.h"
#include "store/ScheduleRows.h"
#include "store/Transaction.h"

namespace rudoru21::mSyotokuUtiwakeT {
namespace {

constexpr store::ScheduleTable kEntries{"SyotokuUtiwakeTBL", "GyoNumber"};
// New entries are numbered in steps of 100, so that the front end can slot
// entries in between.
constexpr Long kNumberStep = 100;

// The pieces of the front end's query texts.
constexpr const char* kSourceSelect = "SELECT * FROM SyotokuUtiwakeTBL ";
constexpr const char* kSourceWhere = " WHERE DecID = ";
constexpr const char* kSourceFormA =
    " AND ( Syurui = 5 OR Syurui = 6 OR Syurui = 7 OR Syurui = 8 OR Syurui = 11 OR Syurui = 22 ) ";
constexpr const char* kSourceByNumber = " ORDER BY GyoNumber ; ";
constexpr const char* kSourceByKind = " ORDER BY Syurui,Syubetu ; ";

}  // namespace

std::vector<mSyotokuUtiwakeTBL> LoadEntries(store::Database& db, Long decID, bool formAOnly) {
  std::vector<mSyotokuUtiwakeTBL> entries;
  store::LoadList(db, kEntries, decID, entries);
  if (formAOnly) std::erase_if(entries, [](const mSyotokuUtiwakeTBL& e) { return !IsFormAKind(e.Syurui); });
  return entries;
}

void WriteCurrent(store::Database& db) {
  mSyotokuUtiwakeTBL& entry = Current();
  if (entry.DecID == 0) return;
  store::Transaction tx(db);
  if (entry.GyoNumber == 0) {
    const Long highest = store::HighestKey(db, kEntries, entry.DecID);
    if (highest > std::numeric_limits<Long>::max() - kNumberStep) throw RuntimeError(err::kOverflow, "Overflow");
    entry.GyoNumber = highest + kNumberStep;
  }
  store::WriteRow(db, kEntries, entry.DecID, store::Bind(entry.GyoNumber, entry));
  tx.Commit();
}

void DeleteEntries(store::Database& db, Long decID, std::optional<Long> kind) {
  store::ScheduleTable table = kEntries;
  if (kind) table = {kEntries.table, kEntries.keyColumn, "Syurui", *kind};
  store::DeleteRows(db, table, decID);
}

Long ReadFirstOfKind(store::Database& db, Long decID, Long kind) {
  ClearCurrent(decID);
  Current().Syurui = kind;
  std::vector<mSyotokuUtiwakeTBL> entries;
  const Long found = store::LoadList(db, {kEntries.table, kEntries.keyColumn, "Syurui", kind}, decID, entries);
  if (!entries.empty()) Current() = entries.front();
  return found;
}

std::string SourceQuery(Long decID, bool formA) {
  return std::string(kSourceSelect) + kSourceWhere + std::to_string(decID) + (formA ? kSourceFormA : "") +
         kSourceByNumber;
}

std::string SourceQueryByKind(Long decID, bool formA) {
  return std::string(kSourceSelect) + kSourceWhere + std::to_string(decID) + (formA ? kSourceFormA : "") +
         kSourceByKind;
}

std::string SourceQueryOfKind(Long decID, Long kind) {
  std::string sql = std::string(kSourceSelect) + kSourceWhere + std::to_string(decID);
  if (kind != 0) sql += " AND ( Syurui = " + std::to_string(kind) + " ) ";
  return sql + kSourceByNumber;
}

}  // namespace rudoru21::mSyotokuUtiwakeT
