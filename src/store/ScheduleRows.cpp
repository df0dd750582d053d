#include "store/ScheduleRows.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "store/Transaction.h"

namespace rudoru21::store {
namespace {

std::string WhereClause(const ScheduleTable& t) {
  std::string where = " WHERE DecID=?";
  if (t.selectColumn.empty()) return where;
  where += " AND " + std::string(t.selectColumn);
  if (t.selectValues.empty()) return where + "=?";
  std::string marks;
  for (std::size_t i = 0; i < t.selectValues.size(); ++i) marks += i == 0 ? "?" : ",?";
  return where + " IN (" + marks + ")";
}

std::vector<Variant> Parameters(const ScheduleTable& t, Long decID) {
  std::vector<Variant> params{Variant(decID)};
  if (t.selectColumn.empty()) return params;
  if (t.selectValues.empty()) {
    params.emplace_back(t.selectValue);
  } else {
    for (Long v : t.selectValues) params.emplace_back(v);
  }
  return params;
}

std::string SelectRows(const ScheduleTable& t) {
  const std::string order = t.keyColumn.empty() ? std::string("rowid") : std::string(t.keyColumn) + ",rowid";
  return "SELECT * FROM " + std::string(t.table) + WhereClause(t) + " ORDER BY " + order;
}

std::unique_ptr<Recordset> OpenRows(Database& db, const ScheduleTable& t, Long decID, LockMode mode) {
  return db.OpenRecordset(SelectRows(t), Parameters(t, decID), mode);
}

// The bound rows by key, in their order within a key, each taken at most
// once.
class RowsByKey {
 public:
  explicit RowsByKey(std::span<const BoundRow> rows) {
    byKey_.reserve(rows.size());
    for (const BoundRow& row : rows) byKey_.push_back({row.key, &row, false});
    std::stable_sort(byKey_.begin(), byKey_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  }
  // The first row of `key` not yet taken, or nullptr; it counts as taken after.
  const BoundRow* Take(Long key) {
    for (auto e = First(key); e != byKey_.end() && e->key == key; ++e) {
      if (!std::exchange(e->taken, true)) return e->row;
    }
    return nullptr;
  }
  // Takes `row` itself; false when it was taken already.
  bool TakeRow(const BoundRow& row) {
    for (auto e = First(row.key); e != byKey_.end() && e->key == row.key; ++e) {
      if (e->row == &row) return !std::exchange(e->taken, true);
    }
    return false;
  }

 private:
  struct Entry {
    Long key;
    const BoundRow* row;
    bool taken;
  };
  std::vector<Entry>::iterator First(Long key) {
    return std::lower_bound(byKey_.begin(), byKey_.end(), key, [](const Entry& e, Long k) { return e.key < k; });
  }
  std::vector<Entry> byKey_;
};

Long KeyOfRow(const Recordset& rs, const ScheduleTable& t) {
  if (t.keyColumn.empty()) return 0;
  const Variant v = rs.Value(t.keyColumn);
  return v.IsNull() ? 0 : v.ToLong();
}

}  // namespace

Long LoadRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows) {
  RowsByKey byKey(rows);
  return ForEachStoredRow(db, table, decID, [&](Recordset& rs) {
    if (const BoundRow* row = byKey.Take(KeyOfRow(rs, table))) row->transfer(rs, TransferDirection::Read);
  });
}

namespace {

// Whether the save walk may rewrite or delete the stored row at `position`
// (0-based, in key order) with `key`.
using OwnsRow = std::function<bool(Long key, std::size_t position)>;

// The save walk: each stored row the schedule owns is rewritten by the bound
// row of its key, or deleted when there is none; rows it does not own are
// left as they are; bound rows without a stored row are added.
void SaveOwnedRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows,
                   const OwnsRow& owns) {
  RowsByKey pending(rows);
  Transaction tx(db);
  auto rs = OpenRows(db, table, decID, LockMode::Optimistic);
  for (std::size_t position = 0; !rs->IsEOF(); ++position) {
    const Long key = KeyOfRow(*rs, table);
    if (owns(key, position)) {
      if (const BoundRow* row = pending.Take(key)) {
        rs->Edit();
        row->transfer(*rs, TransferDirection::Write);
        rs->Update();
      } else {
        rs->Delete();
      }
    }
    rs->MoveNext();
  }
  // The rows that have no stored row, in the order of `rows`.
  for (const BoundRow& row : rows) {
    if (!pending.TakeRow(row)) continue;
    rs->AddNew();
    row.transfer(*rs, TransferDirection::Write);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

}  // namespace

void SaveRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows) {
  SaveOwnedRows(db, table, decID, rows, [](Long, std::size_t) { return true; });
}

void SaveSlots(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows,
               std::span<const Long> slotKeys) {
  std::set<Long> keys(slotKeys.begin(), slotKeys.end());
  for (const BoundRow& row : rows) keys.insert(row.key);
  SaveOwnedRows(db, table, decID, rows, [&keys](Long key, std::size_t) { return keys.contains(key); });
}

void SaveFirstRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows,
                   std::size_t mapped) {
  SaveOwnedRows(db, table, decID, rows, [mapped](Long, std::size_t position) { return position < mapped; });
}

Long ForEachStoredRow(Database& db, const ScheduleTable& table, Long decID,
                      const std::function<void(Recordset&)>& take) {
  auto rs = OpenRows(db, table, decID, LockMode::ReadOnly);
  const Long found = rs->RecordCount();
  for (; !rs->IsEOF(); rs->MoveNext()) take(*rs);
  rs->Close();
  return found;
}

void DeleteRows(Database& db, const ScheduleTable& table, Long decID) {
  db.Execute("DELETE FROM " + std::string(table.table) + WhereClause(table), Parameters(table, decID));
}

Long HighestKey(Database& db, const ScheduleTable& table, Long decID) {
  const Variant highest = db.Lookup(
      "SELECT MAX(" + std::string(table.keyColumn) + ") FROM " + std::string(table.table) + WhereClause(table),
      Parameters(table, decID));
  return highest.IsNull() ? 0 : highest.ToLong();
}

bool WriteRow(Database& db, const ScheduleTable& table, Long decID, const BoundRow& row) {
  std::vector<Variant> params = Parameters(table, decID);
  params.emplace_back(row.key);
  Transaction tx(db);
  auto rs = db.OpenRecordset("SELECT * FROM " + std::string(table.table) + WhereClause(table) + " AND " +
                                 std::string(table.keyColumn) + "=?",
                             params, LockMode::Optimistic);
  const bool added = rs->IsEOF();
  if (added) {
    rs->AddNew();
  } else {
    rs->Edit();
  }
  row.transfer(*rs, TransferDirection::Write);
  rs->Update();
  rs->Close();
  tx.Commit();
  return added;
}

}  // namespace rudoru21::store
