#include "deductions/mSK_HokenMeisaiT.h"

#include <algorithm>

#include "core/ReturnState.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "store/Transaction.h"

namespace rudoru21::mSK_HokenMeisaiT {
namespace {

constexpr const char* kTable = "SK_HokenMeisaiTBL";
constexpr const char* kClass = "CSK_HokenMeisaiT";
constexpr Long kIppanType = 1;
constexpr Long kRoderType = 2;
constexpr Long kJisinTypes[] = {kJisinType};
constexpr Long kCyokiTypes[] = {kCyokiType};
constexpr Long kIppanTypes[] = {kIppanType};
constexpr Long kRoderTypes[] = {kRoderType};

// HokenMeisai_: slots 1 to 5 are rows 1 to 5 with Types 1, 2, 5, 6, 7; slots
// 6 to 15 are rows 11 to 20 with Type 0.
constexpr Long kMeisaiFirstRows = 5;
constexpr Long kMeisaiRowGap = 5;
constexpr std::array<Long, kMeisaiFirstRows> kMeisaiFirstTypes = {1, 2, 5, 6, 7};

Long SlotNumberIsRow(Long slot) { return slot; }
Long MeisaiRowOfSlot(Long slot) { return slot <= kMeisaiFirstRows ? slot : slot + kMeisaiRowGap; }
Long MeisaiTypeOfSlot(Long slot) {
  return slot <= kMeisaiFirstRows ? kMeisaiFirstTypes[static_cast<std::size_t>(slot - 1)] : 0;
}
Long IppanType(Long) { return kIppanType; }
Long RoderType(Long) { return kRoderType; }
Long JisinType(Long) { return kJisinType; }
Long CyokiType(Long) { return kCyokiType; }

constexpr store::ScheduleTable Group(std::span<const Long> types) { return {kTable, "GyoNumber", "Type", 0, types}; }

bool EverySlot(const mSK_HokenMeisaiTBL&) { return true; }

ReturnStateOf<State>& Holder() {
  static ReturnStateOf<State> state;
  return state;
}

}  // namespace

State::State()
    : ippan(Group(kIppanTypes), SlotNumberIsRow, IppanType),
      roder(Group(kRoderTypes), SlotNumberIsRow, RoderType),
      meisai(Group(kMeisaiTypes), MeisaiRowOfSlot, MeisaiTypeOfSlot),
      jisin(Group(kJisinTypes), SlotNumberIsRow, JisinType),
      cyoki(Group(kCyokiTypes), SlotNumberIsRow, CyokiType) {}

State& Data() { return *Holder(); }

Long MeisaiSlotOfRow(Long rowNumber) {
  if (rowNumber >= 1 && rowNumber <= kMeisaiFirstRows) return rowNumber;
  const Long slot = rowNumber - kMeisaiRowGap;
  if (slot > kMeisaiFirstRows && MeisaiGroup::HasSlot(slot)) return slot;
  return 0;
}

bool IsMeisaiType(Long type) { return std::find(kMeisaiTypes.begin(), kMeisaiTypes.end(), type) != kMeisaiTypes.end(); }

void ClearSeimei() {
  const Long decID = schedule::CurrentDecID();
  Data().ippan.Clear(decID);
  Data().roder.Clear(decID);
  Data().meisai.Clear(decID);
}

void ClearSongai() {
  const Long decID = schedule::CurrentDecID();
  Data().jisin.Clear(decID);
  Data().cyoki.Clear(decID);
}

void ClearAll() {
  ClearSeimei();
  ClearSongai();
}

Long Create() {
  ClearAll();
  const Long decID = schedule::CurrentDecID();
  return ResultOrFailure(std::string(kClass) + ".Create", Long{-1}, [&] {
    auto db = schedule::DataFile();
    Data().meisai.Load(*db, decID);
    Data().jisin.Load(*db, decID);
    return Data().cyoki.Load(*db, decID);
  });
}

Long Save() {
  const Long decID = Data().ippan.Slot(1).DecID;
  if (decID == 0) return 0;
  return ResultOrFailure(std::string(kClass) + ".Save", Long{-1}, [&] {
    auto db = schedule::DataFile();
    store::Transaction tx(*db);
    Data().meisai.Store(*db, decID, EverySlot);
    Data().jisin.Store(*db, decID, EverySlot);
    Data().cyoki.Store(*db, decID, EverySlot);
    tx.Commit();
    return Long{0};
  });
}

Long ReMove() { return deductions::RemoveReturnRows(kClass, kTable); }

}  // namespace rudoru21::mSK_HokenMeisaiT
