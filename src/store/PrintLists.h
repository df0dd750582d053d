#pragma once
// The fixed lists a front end prints from (CDB::DBGetDataForPrt): each name
// stands for one statement over a detail table, limited to one return and,
// where a table holds several lists, to one kind. The statements are built
// from this table only; the return and the income kinds are bound values.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21::store {

struct PrintList {
  std::string_view name;     // compared exactly, case and all
  std::string_view table;
  std::string_view filter;   // appended to "WHERE DecID = ?"; empty: none
  std::string_view orderBy;
  // The income breakdown: limited to the return's income kinds when it has any.
  bool byIncomeKind = false;
};

// Every list, in the order a front end offers them.
std::span<const PrintList> PrintLists();
// The list of that exact name; nullptr for any other name.
const PrintList* FindPrintList(std::string_view name);

struct PrintStatement {
  std::string sql;
  std::vector<Variant> params;
};
// The statement of `list` for the return `decID`, limited to `incomeKinds`
// where the list is by income kind and the vector is not empty.
PrintStatement BuildPrintStatement(const PrintList& list, Long decID, std::span<const Long> incomeKinds);

}  // namespace rudoru21::store
