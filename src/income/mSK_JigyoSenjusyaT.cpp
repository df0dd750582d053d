#include "income/mSK_JigyoSenjusyaT.h"

#include <span>

#include "core/ReturnState.h"
#include "declaration/FamilyMyNumbers.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"

namespace rudoru21::mSK_JigyoSenjusyaT {

State& Current() {
  static ReturnStateOf<State> state;
  return *state;
}

void Clear() {
  State& s = Current();
  const Long decID = schedule::CurrentDecID();
  for (std::size_t i = 0; i < s.slots.size(); ++i) {
    s.slots[i] = mSK_JigyoSenjusyaTBL{};
    s.slots[i].DecID = decID;
    s.slots[i].GyoNumber = static_cast<Long>(i + 1);
  }
  s.printList.clear();
  s.count = 0;
  s.total = Currency();
}

Long Load(const char* member, store::Database& db) {
  Clear();
  State& s = Current();
  std::vector<mSK_JigyoSenjusyaTBL> rows;
  const Long found = ResultOrFailure(std::string(kClassName) + "." + member, Long{-1},
                                     [&] { return store::LoadList(db, kTable, schedule::CurrentDecID(), rows); });
  if (found < 0) return found;
  std::vector<family_numbers::Member> members;
  for (mSK_JigyoSenjusyaTBL& r : rows) members.push_back(family_numbers::MemberOf(r));
  family_numbers::Create(members, [] { return Long{0}; });
  s.count = static_cast<Long>(rows.size());
  for (const mSK_JigyoSenjusyaTBL& r : rows) s.total += r.Kingaku;
  if (rows.size() > s.slots.size()) {
    s.slots[0].Name = kSeparateList;
  } else {
    for (std::size_t i = 0; i < rows.size(); ++i) s.slots[i] = rows[i];
  }
  s.printList = std::move(rows);
  return found;
}

}  // namespace rudoru21::mSK_JigyoSenjusyaT
