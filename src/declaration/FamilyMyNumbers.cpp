#include "declaration/FamilyMyNumbers.h"

#include <algorithm>
#include <optional>

#include "core/RuntimeError.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "frame/mSYS.h"
#include "store/CDB.h"
#include "taxpayers/CMyNumberT.h"
#include "taxpayers/MyNumberEntries.h"
#include "taxpayers/mMyNumberT.h"

namespace rudoru21::family_numbers {
namespace {

constexpr Long kDone = schedule::kSaved;
constexpr Long kFailed = schedule::kFailed;

bool HasKey(const std::string& id) { return !id.empty(); }

bool AnyKey(std::span<const Member> members) {
  return std::any_of(members.begin(), members.end(), [](const Member& m) { return HasKey(*m.id); });
}

bool StoreIsOpen() {
  const DatabaseHandle& sub = mMyNumberT::SubDatabase();
  return sub && sub->IsOpen();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The keys the return's stored rows hold ("" for none), in key order.
std::vector<std::string> StoredIds(store::Database& db, const store::ScheduleTable& table, Long decID) {
  std::vector<std::string> ids;
  store::ForEachStoredRow(db, table, decID, [&](store::Recordset& rs) {
    std::string id;
    store::TransferField(rs, "MyNumberID", id, store::TransferDirection::Read);
    ids.push_back(id);
  });
  return ids;
}

struct Before {
  std::string number;
  std::string id;
  bool known = true;
};

std::vector<Before> Remember(std::span<const Member> members) {
  std::vector<Before> before;
  for (const Member& m : members) before.push_back({*m.number, *m.id, *m.known});
  return before;
}

void Restore(std::span<const Member> members, const std::vector<Before>& before) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    *members[i].number = before[i].number;
    *members[i].id = before[i].id;
    *members[i].known = before[i].known;
  }
}

// A number to store, or a stored key that no member with a name keeps: the
// save has work in the store.
bool TouchesStore(std::span<const Member> members, const std::vector<std::string>& storedIds) {
  const auto stores = [](const Member& m) { return m.named && *m.known && (HasKey(*m.id) || !m.number->empty()); };
  if (std::any_of(members.begin(), members.end(), stores)) return true;
  return std::any_of(storedIds.begin(), storedIds.end(), [&](const std::string& id) {
    return HasKey(id) && std::none_of(members.begin(), members.end(),
                                      [&](const Member& m) { return m.named && *m.id == id; });
  });
}

// Stores each known number; the keys of entries made new go to `made`.
// Raises when the store refuses a number.
void StoreNumbers(std::span<const Member> members, const std::vector<std::string>& storedIds,
                  std::vector<std::string>& made) {
  for (const Member& m : members) {
    if (!m.named) {
      m.number->clear();
      m.id->clear();
      *m.known = true;
      continue;
    }
    if (!*m.known || (m.number->empty() && m.id->empty())) continue;
    const std::string under = HasKey(*m.id) && Contains(storedIds, *m.id) ? *m.id : std::string();
    const std::optional<std::string> id = my_number_entries::Store(under, *m.number);
    if (!id) throw RuntimeError(err::kDbCannotOpen, "a personal number cannot be kept in the personal-number store");
    if (under.empty()) made.push_back(*id);
    *m.id = *id;
  }
}

// The stored keys that no member refers to any more.
std::vector<std::string> Released(const std::vector<std::string>& storedIds, std::span<const Member> members) {
  std::vector<std::string> released;
  for (const std::string& id : storedIds) {
    const bool referred = std::any_of(members.begin(), members.end(), [&](const Member& m) { return *m.id == id; });
    if (HasKey(id) && !referred && !Contains(released, id)) released.push_back(id);
  }
  return released;
}

// Nothing refers to an entry that cannot be removed here, so the store's
// clean-up (AdjMyNum) sweeps it later.
void RemoveUnreferred(std::string_view member, const std::vector<std::string>& ids) {
  if (my_number_entries::Remove(ids)) return;
  SysEvLogWrite(EvLogKind::kWarning,
                std::string(member) + ": 参照されなくなったマイナンバーを保管先から削除できませんでした");
}

}  // namespace

Long Create(std::span<const Member> members, const std::function<Long()>& rows) {
  const Long found = rows();
  if (found < 0) return found;
  // One open of the store for every member; none when no member has a key,
  // and no second attempt (nor a second message) when it cannot be opened.
  std::optional<CMyNumberT> session;
  bool readable = true;
  if (AnyKey(members)) {
    session.emplace();
    readable = StoreIsOpen();
  }
  for (const Member& m : members) {
    const std::optional<std::string> number =
        readable || !HasKey(*m.id) ? my_number_entries::Read(*m.id) : std::nullopt;
    *m.number = number.value_or("");
    *m.known = number.has_value();
  }
  return found;
}

Long Save(std::string_view member, const store::ScheduleTable& table, Long decID, std::span<const Member> members,
          const std::function<Long()>& rows, store::Database* db) {
  if (decID == 0) return kDone;
  const std::vector<Before> before = Remember(members);
  std::vector<std::string> storedIds;
  std::vector<std::string> made;
  std::optional<CMyNumberT> session;
  const bool numbersKept = ResumeNext(member, [&] {
    storedIds = StoredIds(db != nullptr ? *db : *ProcessDataBase(), table, decID);
    if (TouchesStore(members, storedIds)) session.emplace();
    StoreNumbers(members, storedIds, made);
  });
  if (!numbersKept || rows() != kDone) {
    RemoveUnreferred(member, made);
    Restore(members, before);
    return kFailed;
  }
  RemoveUnreferred(member, Released(storedIds, members));
  return kDone;
}

Long ReMove(std::string_view member, const store::ScheduleTable& table, const std::function<Long()>& rows) {
  std::vector<std::string> storedIds;
  if (!ResumeNext(member, [&] { storedIds = StoredIds(*ProcessDataBase(), table, schedule::CurrentDecID()); })) return kFailed;
  if (rows() != kDone) return kFailed;
  RemoveUnreferred(member, storedIds);
  return kDone;
}

Integer ClearMyNumber(std::string_view member, const store::ScheduleTable& table, Long decID, bool clearIds,
                      Long loadedDecID, std::span<const Member> loaded) {
  return ResultOrFailure(member, Integer{-1}, [&]() -> Integer {
    if (!my_number_entries::ClearOfRows(table.table, "DecID", decID, clearIds)) return -1;
    if (decID != 0 && decID != loadedDecID) return 0;
    // The loaded numbers are gone as well: a later save must not bring them
    // back.
    for (const Member& m : loaded) {
      m.number->clear();
      *m.known = true;
      if (clearIds) m.id->clear();
    }
    return 0;
  });
}

}  // namespace rudoru21::family_numbers
