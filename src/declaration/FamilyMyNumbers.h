#pragma once
// The personal numbers of the spouse, the dependants and the family
// employees. Their schedule rows
// keep only the key of each number in the personal-number store (MyNumberID);
// the number itself (MyNumber) lives in memory and, enciphered, in the store.
//
// The rules both schedules follow:
//   - after loading the rows, each number is read from the store; one that
//     cannot be read is marked unknown, and a save leaves its entry alone;
//   - a save stores each known number before the rows are written: under the
//     member's own key when a stored row of the return refers to it, else
//     under a new key (so that an entry is only ever rewritten through the row
//     that refers to it); a member with neither a number nor a key stores
//     nothing; a dependant slot without a name gives up its number and key;
//   - if the rows cannot be written, the new entries are removed and the keys
//     are as before; once they are written, the entries that the return's
//     rows referred to and no longer do are removed;
//   - removing the rows removes their entries afterwards.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "store/ScheduleRows.h"

namespace rudoru21::family_numbers {

// One family member's number as its schedule record keeps it.
struct Member {
  std::string* number;   // MyNumber: the plain number, memory only
  std::string* id;       // MyNumberID: the key into the store
  bool* known;           // false while the stored number could not be read
  bool named = true;     // false: a dependant slot without a name
};

template <class Record>
Member MemberOf(Record& r, bool named = true) {
  return {&r.MyNumber, &r.MyNumberID, &r.MyNumberKnown, named};
}

// The schedule operations of a schedule over `table` whose records are
// `members`, around the shape's own operation (`rows`), by the rules above.
//
// Create: `rows` loads the records (rows found, or -1); then each member's
// number is read. Returns what `rows` returned.
Long Create(std::span<const Member> members, const std::function<Long()>& rows);
// Save of the records of return `decID` (nothing when 0): `rows` writes them
// (0, or -1 having written nothing). 0, or -1 (logged under `member`) with
// the keys as before. The rows are those of `db` (the data file when null).
Long Save(std::string_view member, const store::ScheduleTable& table, Long decID, std::span<const Member> members,
          const std::function<Long()>& rows, store::Database* db = nullptr);
// ReMove of the current return's rows: `rows` deletes them (0, or -1); their
// entries are removed after. 0, or -1.
Long ReMove(std::string_view member, const store::ScheduleTable& table, const std::function<Long()>& rows);
// ClearMyNumber: removes the entries of the rows of return `decID` (every
// return for 0); with `clearIds` the rows' keys become empty. The loaded
// records (of return `loadedDecID`) drop their numbers, and with `clearIds`
// their keys, when they are among them. 0, or -1.
Integer ClearMyNumber(std::string_view member, const store::ScheduleTable& table, Long decID, bool clearIds,
                      Long loadedDecID, std::span<const Member> loaded);

}  // namespace rudoru21::family_numbers
