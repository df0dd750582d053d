#pragma once
// Whole-entry operations on the personal-number store for the classes whose
// rows refer into it (the taxpayer register, the spouse and dependant
// schedules): each opens the store for the one operation and releases it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21::my_number_entries {

// The plain number stored under `id` ("" for an empty or unknown id, or a
// number that cannot be deciphered); nullopt when the store cannot be read.
std::optional<std::string> Read(const std::string& id);
// Stores `number` enciphered under `id` (a new entry when `id` is empty). The
// entry's id, or nullopt when the store refused it (nothing stored then).
std::optional<std::string> Store(const std::string& id, const std::string& number);
// Removes the entries (empty ids are passed over); false when one of them
// could not be removed.
bool Remove(const std::vector<std::string>& ids);

// The non-empty MyNumberID values of the rows that `sql` (with bound
// `params`) selects in the process-wide data file, in the order it gives them.
// Raises when the query fails.
std::vector<std::string> IdsOfRows(std::string_view sql, const std::vector<Variant>& params);

// Removes the entries of the rows of `table` whose `keyColumn` equals `key`
// (every row for key 0); then, with `clearIds`, empties those rows'
// MyNumberID and MyNumber columns. False when an entry could not be removed
// (the rows are left as they are then); raises when a query fails. Names are
// constants of the code.
bool ClearOfRows(std::string_view table, std::string_view keyColumn, Long key, bool clearIds);

}  // namespace rudoru21::my_number_entries
