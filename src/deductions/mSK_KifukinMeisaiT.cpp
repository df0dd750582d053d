#include "deductions/mSK_KifukinMeisaiT.h"

#include <algorithm>
#include <span>

#include "core/ReturnState.h"
#include "declaration/DeclarationDb.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "store/Transaction.h"

namespace rudoru21::mSK_KifukinMeisaiT {
namespace {

constexpr const char* kTable = "SK_KifukinMeisaiTBL";
constexpr const char* kClass = "CSK_KifukinMeisaiT";

constexpr store::ScheduleTable GroupTable(std::span<const Long> types) { return {kTable, "GyoNumber", "Type", 0, types}; }

Long SlotNumberIsRow(Long slot) { return slot; }
Long NoType(Long) { return 0; }

bool HoldsDonation(const mSK_KifukinMeisaiTBL& r) {
  return r.Kingaku != 0 || !r.Name.empty() || !r.Address.empty() || !r.Date.IsZero() || r.Kubun != 0;
}

// A slot without a Type of its group takes the group's first Type.
void GiveGroupType(Group& group, std::span<const Long> types) {
  for (auto& slot : group.Slots()) {
    if (std::find(types.begin(), types.end(), slot.Type) == types.end()) slot.Type = types.front();
  }
}

void StoreEditedGroups(store::Database& db, Long decID) {
  store::Transaction tx(db);
  if (Data().tokuteiEdited) Data().tokutei.Store(db, decID, HoldsDonation);
  if (Data().seitoEdited) Data().seito.Store(db, decID, HoldsDonation);
  tx.Commit();
}

ReturnStateOf<State>& Holder() {
  static ReturnStateOf<State> state;
  return state;
}

}  // namespace

State::State()
    : tokutei(GroupTable(kTokuteiTypes), SlotNumberIsRow, NoType),
      seito(GroupTable(kSeitoTypes), SlotNumberIsRow, NoType) {}

State& Data() { return *Holder(); }

bool IsTypeOfGroup(Long group, Long type) {
  const auto in = [type](const auto& types) { return std::find(types.begin(), types.end(), type) != types.end(); };
  if (group == kTokuteiGroup) return in(kTokuteiTypes);
  if (group == kSeitoGroup) return in(kSeitoTypes);
  return false;
}

void ClearAll() {
  const Long decID = schedule::CurrentDecID();
  Data().tokutei.Clear(decID);
  Data().seito.Clear(decID);
  Data().tokuteiEdited = false;
  Data().seitoEdited = false;
}

Long Create() {
  ClearAll();
  const Long decID = schedule::CurrentDecID();
  return ResultOrFailure(std::string(kClass) + ".Create", Long{-1}, [&] {
    auto db = schedule::DataFile();
    Data().tokutei.Load(*db, decID);
    return Data().seito.Load(*db, decID);
  });
}

Long Save() {
  const Long decID = Data().tokutei.Slot(1).DecID;
  if (decID == 0 || (!Data().tokuteiEdited && !Data().seitoEdited)) return 0;
  return ResultOrFailure(std::string(kClass) + ".Save", Long{-1}, [&] {
    GiveGroupType(Data().tokutei, kTokuteiTypes);
    GiveGroupType(Data().seito, kSeitoTypes);
    if (mDeclarationT::HasSeparateWorkFile()) {
      auto work = mDeclarationT::OpenWorkDb();
      StoreEditedGroups(*work, decID);
      work->Close();
    }
    StoreEditedGroups(*schedule::DataFile(), decID);
    Data().tokuteiEdited = false;
    Data().seitoEdited = false;
    return Long{0};
  });
}

Long ReMove() { return deductions::RemoveReturnRows(kClass, kTable); }

}  // namespace rudoru21::mSK_KifukinMeisaiT
