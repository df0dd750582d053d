// The income breakdown's entries in SyotokuUtiwakeTBL: one row per entry,
// keyed by DecID and the entry number GyoNumber.
#include <memory>
#include <string>
#include <vector>

#include "income/mSyotokuUtiwakeT.h"
#include "store/RecordMapping.h"
#include "store/Recordset.h"
#include "store/Transaction.h"

namespace rudoru21::mSyotokuUtiwakeT {
namespace {

constexpr const char* kSelectEntries = "SELECT * FROM SyotokuUtiwakeTBL WHERE DecID=?";
constexpr const char* kEntryOrder = " ORDER BY GyoNumber, rowid";
// New entries are numbered in steps of 100, so that the front end can slot
// entries in between.
constexpr Long kNumberStep = 100;

// The form A filter as bound parameters.
std::string FormAKindFilter(std::vector<Variant>& params) {
  std::string marks;
  for (Long kind : kFormAKinds) {
    marks += marks.empty() ? "?" : ",?";
    params.emplace_back(kind);
  }
  return " AND Syurui IN (" + marks + ")";
}

std::vector<mSyotokuUtiwakeTBL> ReadAll(store::Database& db, const std::string& sql, const std::vector<Variant>& params) {
  std::vector<mSyotokuUtiwakeTBL> entries;
  auto rs = db.OpenRecordset(sql, params, store::LockMode::ReadOnly);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    mSyotokuUtiwakeTBL entry;
    store::ReadRecord(*rs, entry);
    entries.push_back(std::move(entry));
  }
  rs->Close();
  return entries;
}

Long NextNumber(store::Database& db, Long decID) {
  const Variant highest = db.Lookup("SELECT MAX(GyoNumber) FROM SyotokuUtiwakeTBL WHERE DecID=?", {Variant(decID)});
  return (highest.IsNull() ? 0 : highest.ToLong()) + kNumberStep;
}

// The pieces of the front end's query texts.
constexpr const char* kSourceSelect = "SELECT * FROM SyotokuUtiwakeTBL ";
constexpr const char* kSourceWhere = " WHERE DecID = ";
constexpr const char* kSourceFormA =
    " AND ( Syurui = 5 OR Syurui = 6 OR Syurui = 7 OR Syurui = 8 OR Syurui = 11 OR Syurui = 22 ) ";
constexpr const char* kSourceByNumber = " ORDER BY GyoNumber ; ";
constexpr const char* kSourceByKind = " ORDER BY Syurui,Syubetu ; ";

}  // namespace

std::vector<mSyotokuUtiwakeTBL> LoadEntries(store::Database& db, Long decID, bool formAOnly) {
  std::vector<Variant> params{Variant(decID)};
  std::string sql = kSelectEntries;
  if (formAOnly) sql += FormAKindFilter(params);
  return ReadAll(db, sql + kEntryOrder, params);
}

void WriteCurrent(store::Database& db) {
  mSyotokuUtiwakeTBL& entry = Current();
  if (entry.DecID == 0) return;
  store::Transaction tx(db);
  if (entry.GyoNumber == 0) entry.GyoNumber = NextNumber(db, entry.DecID);
  auto rs = db.OpenRecordset("SELECT * FROM SyotokuUtiwakeTBL WHERE DecID=? AND GyoNumber=?",
                             {Variant(entry.DecID), Variant(entry.GyoNumber)}, store::LockMode::Optimistic);
  if (rs->IsEOF()) {
    rs->AddNew();
  } else {
    rs->Edit();
  }
  store::WriteRecord(*rs, entry);
  rs->Update();
  rs->Close();
  tx.Commit();
}

void DeleteEntries(store::Database& db, Long decID, std::optional<Long> kind) {
  if (kind) {
    db.Execute("DELETE FROM SyotokuUtiwakeTBL WHERE DecID=? AND Syurui=?", {Variant(decID), Variant(*kind)});
  } else {
    db.Execute("DELETE FROM SyotokuUtiwakeTBL WHERE DecID=?", {Variant(decID)});
  }
}

Long ReadFirstOfKind(store::Database& db, Long decID, Long kind) {
  ClearCurrent(decID);
  Current().Syurui = kind;
  const std::vector<mSyotokuUtiwakeTBL> entries =
      ReadAll(db, std::string(kSelectEntries) + " AND Syurui=?" + kEntryOrder, {Variant(decID), Variant(kind)});
  if (!entries.empty()) Current() = entries.front();
  return static_cast<Long>(entries.size());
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
