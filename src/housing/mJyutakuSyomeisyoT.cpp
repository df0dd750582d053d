#include "housing/mJyutakuSyomeisyoT.h"

#include "core/ReturnState.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "store/ScheduleRows.h"

namespace rudoru21::mJyutakuSyomeisyoT {
namespace {

constexpr std::string_view kTable = "JyutakuSyomeisyoTBL";

// Every line of a return, in line order.
constexpr store::ScheduleTable kLines{kTable, "GyoNumber"};

// One line of a return.
store::ScheduleTable LineOf(Long gyoNumber) { return {kTable, {}, "GyoNumber", gyoNumber}; }

template <class Body>
Long Operation(const char* operation, Body&& body) {
  return ResultOrFailure(std::string("CJyutakuSyomeisyoT.") + operation, schedule::kFailed, std::forward<Body>(body));
}

void DeleteLine(Long gyoNumber) {
  const Long decID = schedule::CurrentDecID();
  store::DeleteRows(*schedule::DataFile(), gyoNumber == 0 ? store::ScheduleTable{kTable} : LineOf(gyoNumber), decID);
}

}  // namespace

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

void ClearLine() {
  Data().line = mJyutakuSyomeisyoTBL{};
  Data().line.DecID = schedule::CurrentDecID();
}

void ListClear() {
  Data().list = {};
  Data().syoriGyoNumber = 0;
}

Long Create() {
  ClearLine();
  return Operation("Create", [] {
    State& s = Data();
    return store::LoadRecord(*schedule::DataFile(), LineOf(s.syoriGyoNumber), s.line.DecID, s.line);
  });
}

Long Save() {
  State& s = Data();
  if (s.line.DecID == 0 || s.syoriGyoNumber == 0) return schedule::kSaved;
  return Operation("Save", [&] {
    s.line.GyoNumber = s.syoriGyoNumber;
    store::SaveRecord(*schedule::DataFile(), LineOf(s.syoriGyoNumber), s.line.DecID, s.line);
    return schedule::kSaved;
  });
}

Long ReMove() {
  return Operation("ReMove", [] {
    DeleteLine(0);
    return schedule::kSaved;
  });
}

Long ListCreate() {
  ListClear();
  State& s = Data();
  s.list[0].DecID = schedule::CurrentDecID();
  return Operation("ListCreate", [&] {
    std::size_t filled = 0;
    return store::ForEachStoredRow(*schedule::DataFile(), kLines, s.list[0].DecID, [&](store::Recordset& rs) {
      mJyutakuSyomeisyoTBL stored;
      store::ReadRecord(rs, stored);
      if (stored.GyoNumber == 0 || filled == s.list.size()) return;
      s.list[filled++] = stored;
    });
  });
}

Long ListReMove() {
  State& s = Data();
  const Long gyoNumber = s.syoriGyoNumber;
  const Long result = Operation("ListReMove", [&] {
    DeleteLine(gyoNumber);
    return schedule::kSaved;
  });
  if (result != schedule::kSaved) return result;
  if (gyoNumber == 0) {
    ListClear();
    return result;
  }
  ClearLine();
  return ListCreate() < 0 ? schedule::kFailed : result;
}

}  // namespace rudoru21::mJyutakuSyomeisyoT
