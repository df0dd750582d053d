#pragma once
// A group of fixed slots in a detail table that several groups share, told
// apart by the rows' Type: the insurance premium details and the donation list
// each keep their groups in one table. A group reads the return's rows of its
// types by position (in GyoNumber order), gives each slot its own GyoNumber,
// and stores its slots through the keyed save walk, which leaves the rows of
// other groups alone.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Types.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "store/Database.h"
#include "store/RecordMapping.h"
#include "store/Recordset.h"
#include "store/ScheduleRows.h"

namespace rudoru21::deductions {

template <class Record, std::size_t N>
class DetailSlotGroup {
 public:
  static constexpr Long kSlots = static_cast<Long>(N);
  // A number that depends on the slot (1..N): its GyoNumber, its Type after clearing.
  using SlotNumber = Long (*)(Long slot);

  // `table` selects the group's rows (select column Type with the group's values).
  DetailSlotGroup(store::ScheduleTable table, SlotNumber gyoNumber, SlotNumber clearedType)
      : table_(table), gyoNumber_(gyoNumber), clearedType_(clearedType) {
    Clear(0);
  }

  static constexpr bool HasSlot(Long iNo) { return iNo >= 1 && iNo <= kSlots; }
  // Slot iNo (1..N); raises 9 outside that range.
  Record& Slot(Long iNo) {
    if (!HasSlot(iNo)) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
    return slots_[static_cast<std::size_t>(iNo - 1)];
  }
  std::array<Record, N>& Slots() { return slots_; }
  const std::array<Record, N>& Slots() const { return slots_; }

  // Every slot reset for the return: DecID, its GyoNumber and cleared Type,
  // everything else empty.
  void Clear(Long decID) {
    for (std::size_t i = 0; i < N; ++i) slots_[i] = ClearedSlot(decID, static_cast<Long>(i + 1));
  }

  // Clears the group and reads the return's rows of its types into slots 1,
  // 2, ... by position. Returns the number of stored rows.
  Long Load(store::Database& db, Long decID) {
    Clear(decID);
    std::size_t position = 0;
    return store::ForEachStoredRow(db, table_, decID, [&](store::Recordset& rs) { TakeRow(rs, position++, decID); });
  }

  // Reads the rows of an open recordset, from its first row, into slots 1,
  // 2, ... by position (the caller cleared the group).
  void LoadFrom(store::Recordset& rs, Long decID) {
    if (rs.IsBOF() && rs.IsEOF()) return;
    rs.MoveFirst();
    for (std::size_t position = 0; position < N && !rs.IsEOF(); ++position, rs.MoveNext()) TakeRow(rs, position, decID);
  }

  // Makes the group's stored rows of the return exactly the slots that
  // `isStored(record)` accepts, each under its slot's GyoNumber. Stored rows
  // beyond the N that a load reads are left as they are. Raises on a
  // failure, leaving the rows as they were.
  template <class IsStored>
  void Store(store::Database& db, Long decID, IsStored&& isStored) {
    std::vector<store::BoundRow> rows;
    for (Record& r : slots_) {
      r.DecID = decID;
      if (isStored(r)) rows.push_back(store::Bind(r.GyoNumber, r));
    }
    store::SaveFirstRows(db, table_, decID, rows, N);
  }

 private:
  Record ClearedSlot(Long decID, Long slot) const {
    Record r{};
    r.DecID = decID;
    r.GyoNumber = gyoNumber_(slot);
    r.Type = clearedType_(slot);
    return r;
  }

  void TakeRow(store::Recordset& rs, std::size_t position, Long decID) {
    if (position >= N) return;
    Record& r = slots_[position];
    store::ReadRecord(rs, r);
    r.DecID = decID;
    r.GyoNumber = gyoNumber_(static_cast<Long>(position + 1));
  }

  store::ScheduleTable table_;
  SlotNumber gyoNumber_;
  SlotNumber clearedType_;
  std::array<Record, N> slots_{};
};

// The ReMove of a table of slot groups: every row of the current return,
// whatever its group. 0, or -1 (recorded under `className`.ReMove).
inline Long RemoveReturnRows(const std::string& className, std::string_view table) {
  return ResultOrFailure(className + ".ReMove", Long{-1}, [table] {
    store::DeleteRows(*schedule::DataFile(), {table}, schedule::CurrentDecID());
    return Long{0};
  });
}

}  // namespace rudoru21::deductions
