#pragma once
// Loading, saving and removing the rows a schedule keeps for one return. Every
// schedule table is keyed by DecID; a table may hold several schedules (told
// apart by a select column such as SType or CyohyoID) and a schedule may have
// several rows (told apart by a key column such as GyoNumber). The save walk
// makes the schedule's stored rows exactly its records: the row of each key is
// rewritten and a missing one added. A row list owns every stored row of its
// selection, so a row of no record is deleted. A schedule of fixed slots owns
// the rows of its slot keys (a later row repeating a key is deleted) and
// leaves a row of any other key as it is, so that rows the engine does not
// map, written by another program or version, never vanish.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "store/Database.h"
#include "store/RecordMapping.h"
#include "store/Recordset.h"

namespace rudoru21::store {

// Where a schedule keeps its rows. Names are constants of the code.
struct ScheduleTable {
  std::string_view table;
  // Rows are ordered and matched by this column; empty: one row per return.
  std::string_view keyColumn = {};
  // With selectValue: the column that picks this schedule's rows out of a
  // table shared with other schedules; empty: every row of the return.
  std::string_view selectColumn = {};
  Long selectValue = 0;
  // With selectColumn: the values of that column whose rows belong to this
  // schedule (any of them), in place of selectValue; empty: selectValue alone.
  std::span<const Long> selectValues = {};
};

// One record as the walk sees it: the key its row carries and the transfer
// of its columns.
struct BoundRow {
  Long key = 0;
  std::function<void(Recordset&, TransferDirection)> transfer;
};

template <class Record>
BoundRow Bind(Long key, Record& record) {
  return {key, [&record](Recordset& rs, TransferDirection d) { TransferRecord(rs, record, d); }};
}

// Reads the return's stored rows in key order; each goes to the bound row of
// its key (the first stored row of a key wins; a row whose key no bound row
// has is passed over, and SaveSlots keeps it). Returns the number of stored
// rows.
Long LoadRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows);

// Saves a row list: makes the stored rows of the return the bound rows, in
// one transaction level of `db` (nested in the caller's): the n-th stored row
// of a key is rewritten by the n-th bound row of it, a missing one added in
// the order of `rows`, and every other stored row deleted. Raises on any
// failure, leaving the stored rows as they were.
void SaveRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows);

// Saves fixed slots in the same way, except that only the stored rows of the
// slot keys (the keys of `rows` and of `slotKeys`) belong to the schedule:
// the first of a key is rewritten by its bound row, or deleted when the key
// has none, and a later one repeating the key is deleted. Stored rows of
// other keys are left as they are.
void SaveSlots(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows,
               std::span<const Long> slotKeys = {});

// Saves slots that were loaded by position (the first `mapped` stored rows in
// key order, whatever their keys): those rows are rewritten by the bound row
// of their key or deleted, and every later stored row is left as it is.
void SaveFirstRows(Database& db, const ScheduleTable& table, Long decID, std::span<const BoundRow> rows,
                   std::size_t mapped);

// Calls `take` for every stored row of the return, in key order. Returns the
// number of rows.
Long ForEachStoredRow(Database& db, const ScheduleTable& table, Long decID, const std::function<void(Recordset&)>& take);

// Deletes the return's rows of the schedule.
void DeleteRows(Database& db, const ScheduleTable& table, Long decID);

// For schedules written a row at a time: the highest key of the return's
// rows (0 when there is none), and the write of one row, which rewrites the
// row of its key or adds it when there is none (true then), in one
// transaction level of `db`.
Long HighestKey(Database& db, const ScheduleTable& table, Long decID);
bool WriteRow(Database& db, const ScheduleTable& table, Long decID, const BoundRow& row);

// A single-record schedule: the first stored row.
template <class Record>
Long LoadRecord(Database& db, const ScheduleTable& table, Long decID, Record& record) {
  const BoundRow row = Bind(0, record);
  return LoadRows(db, table, decID, std::span<const BoundRow>(&row, 1));
}
template <class Record>
void SaveRecord(Database& db, const ScheduleTable& table, Long decID, Record& record) {
  const BoundRow row = Bind(0, record);
  SaveSlots(db, table, decID, std::span<const BoundRow>(&row, 1));
}

// Records keyed by their GyoNumber (fixed slots, row lists).
template <class Record>
std::vector<BoundRow> BindByGyoNumber(std::span<Record> records) {
  std::vector<BoundRow> rows;
  rows.reserve(records.size());
  for (Record& r : records) rows.push_back(Bind(r.GyoNumber, r));
  return rows;
}

// A row-list schedule: one record per stored row, in key order.
template <class Record>
Long LoadList(Database& db, const ScheduleTable& table, Long decID, std::vector<Record>& records) {
  records.clear();
  return ForEachStoredRow(db, table, decID, [&records](Recordset& rs) {
    Record r{};
    ReadRecord(rs, r);
    records.push_back(std::move(r));
  });
}

}  // namespace rudoru21::store
