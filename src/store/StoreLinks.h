#pragma once
// What the data store asks of the layers above it (frame/Link.h).
#include <vector>

#include "core/Types.h"
#include "frame/Link.h"

namespace rudoru21::links {

// The return whose detail rows the print lists deliver.
struct PrintedReturn {
  Long declarationID = 0;
  // The income kinds the income breakdown list is limited to (a form A
  // return); empty: every kind.
  std::vector<Long> incomeKinds;
};
// Answered by the declaration from its current return record.
Link<PrintedReturn()>& CurrentPrintedReturn();

}  // namespace rudoru21::links
