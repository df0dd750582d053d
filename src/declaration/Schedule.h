#pragma once
// The common contract of the return's schedules. A schedule is a record type
// (with its column visitor, store/RecordMapping.h), the rules that compute it,
// and one of the three shapes below holding its process-wide state:
//
//   SingleRecord<R>    one row per return (DecID, CyohyoID first)
//   FixedSlots<R, N>   N slots per return, slot i stored with GyoNumber i
//   RowList<R>         a variable list of rows per return, keyed by GyoNumber
//
// Each shape gives the schedule operations with the engine's result values:
//   Create     the records cleared for the current return, then its stored
//              rows read; the number of rows found, or -1
//   Save       nothing when the records carry DecID 0; otherwise the stored
//              rows become exactly the records (rows rewritten, missing ones
//              added, extra ones deleted) inside the caller's transaction;
//              0, or -1 with nothing written
//   ReMove     the current return's rows deleted; 0, or -1
//   Clear      the records reset for the current return
//   CloneSet / CancelProc   edit snapshot and its undo (memory only)
// A failure is recorded in the event log (frame/ResumeNext.h) under the class
// and operation that met it. Every instance of a class sees the same records;
// ResetReturnState brings them back to their initial values.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ReturnState.h"
#include "core/RuntimeError.h"
#include "core/Types.h"
#include "frame/ResumeNext.h"
#include "store/ScheduleRows.h"

namespace rudoru21::schedule {

// The current return's DeclarationID.
Long CurrentDecID();
// The process-wide data file; raises 3420 when none is open.
std::shared_ptr<store::Database> DataFile();

// Result of Save when there is nothing to write.
inline constexpr Long kSaved = 0;
inline constexpr Long kFailed = -1;

namespace detail {

template <class Record>
Record ClearedRecord(Long decID) {
  Record r{};
  r.DecID = decID;
  return r;
}

// Runs one schedule operation of `className` with the shapes' failure rule.
template <class Body>
Long Operation(const std::string& className, const char* operation, Body&& body) {
  return ResultOrFailure(className + "." + operation, kFailed, std::forward<Body>(body));
}

}  // namespace detail

template <class Record>
class SingleRecord final : public ReturnStateMember {
 public:
  SingleRecord(std::string className, store::ScheduleTable table)
      : className_(std::move(className)), table_(table) {}

  Record& Current() { return current_; }
  const std::string& ClassName() const { return className_; }

  Long Create() {
    current_ = detail::ClearedRecord<Record>(CurrentDecID());
    return detail::Operation(className_, "Create",
                             [&] { return store::LoadRecord(*DataFile(), table_, current_.DecID, current_); });
  }
  Long Save() {
    if (current_.DecID == 0) return kSaved;
    return detail::Operation(className_, "Save", [&] {
      store::SaveRecord(*DataFile(), table_, current_.DecID, current_);
      return kSaved;
    });
  }
  Long ReMove() {
    return detail::Operation(className_, "ReMove", [&] {
      store::DeleteRows(*DataFile(), table_, CurrentDecID());
      return kSaved;
    });
  }
  void Clear() { current_ = detail::ClearedRecord<Record>(CurrentDecID()); }
  void CloneSet() { snapshot_ = current_; }
  void CancelProc() { current_ = snapshot_; }

  void ResetState() override {
    current_ = Record{};
    snapshot_ = Record{};
  }

 private:
  std::string className_;
  store::ScheduleTable table_;
  Record current_{};
  Record snapshot_{};
};

template <class Record, std::size_t N>
class FixedSlots final : public ReturnStateMember {
 public:
  static constexpr Long kSlots = static_cast<Long>(N);

  FixedSlots(std::string className, store::ScheduleTable table) : className_(std::move(className)), table_(table) {
    ResetState();
  }

  // Slot iNo (1..N); raises 9 outside that range.
  Record& Slot(Long iNo) {
    if (!HasSlot(iNo)) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
    return slots_[static_cast<std::size_t>(iNo - 1)];
  }
  static constexpr bool HasSlot(Long iNo) { return iNo >= 1 && iNo <= kSlots; }
  std::array<Record, N>& Slots() { return slots_; }
  const std::string& ClassName() const { return className_; }

  Long Create() {
    Clear();
    return detail::Operation(className_, "Create", [&] {
      const auto rows = store::BindByGyoNumber(std::span<Record>(slots_));
      return store::LoadRows(*DataFile(), table_, slots_[0].DecID, rows);
    });
  }
  Long Save() {
    if (slots_[0].DecID == 0) return kSaved;
    return detail::Operation(className_, "Save", [&] {
      const auto rows = store::BindByGyoNumber(std::span<Record>(slots_));
      store::SaveSlots(*DataFile(), table_, slots_[0].DecID, rows);
      return kSaved;
    });
  }
  Long ReMove() {
    return detail::Operation(className_, "ReMove", [&] {
      store::DeleteRows(*DataFile(), table_, CurrentDecID());
      return kSaved;
    });
  }
  // Every slot reset: DecID the current return's, GyoNumber its slot number.
  void Clear() { ClearFor(CurrentDecID()); }
  void CloneSet() { snapshot_ = slots_; }
  void CancelProc() { slots_ = snapshot_; }

  void ResetState() override {
    ClearFor(0);
    snapshot_ = slots_;
  }

 private:
  void ClearFor(Long decID) {
    for (std::size_t i = 0; i < N; ++i) {
      slots_[i] = detail::ClearedRecord<Record>(decID);
      slots_[i].GyoNumber = static_cast<Long>(i + 1);
    }
  }

  std::string className_;
  store::ScheduleTable table_;
  std::array<Record, N> slots_{};
  std::array<Record, N> snapshot_{};
};

template <class Record>
class RowList final : public ReturnStateMember {
 public:
  RowList(std::string className, store::ScheduleTable table) : className_(std::move(className)), table_(table) {}

  std::vector<Record>& Rows() { return rows_; }
  // The return the rows belong to (set by Create and Clear).
  Long DecID() const { return decID_; }
  const std::string& ClassName() const { return className_; }

  Long Create() {
    Clear();
    return detail::Operation(className_, "Create",
                             [&] { return store::LoadList(*DataFile(), table_, decID_, rows_); });
  }
  // Stores the rows under the return they were loaded for; each row's
  // GyoNumber is its key.
  Long Save() {
    if (decID_ == 0) return kSaved;
    return detail::Operation(className_, "Save", [&] {
      for (Record& r : rows_) r.DecID = decID_;
      store::SaveRows(*DataFile(), table_, decID_, store::BindByGyoNumber(std::span<Record>(rows_)));
      return kSaved;
    });
  }
  Long ReMove() {
    return detail::Operation(className_, "ReMove", [&] {
      store::DeleteRows(*DataFile(), table_, CurrentDecID());
      return kSaved;
    });
  }
  void Clear() {
    rows_.clear();
    decID_ = CurrentDecID();
  }
  void CloneSet() { snapshot_ = rows_; }
  void CancelProc() { rows_ = snapshot_; }

  void ResetState() override {
    rows_.clear();
    snapshot_.clear();
    decID_ = 0;
  }

 private:
  std::string className_;
  store::ScheduleTable table_;
  std::vector<Record> rows_;
  std::vector<Record> snapshot_;
  Long decID_ = 0;
};

}  // namespace rudoru21::schedule
