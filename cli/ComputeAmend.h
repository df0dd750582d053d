#pragma once
// The "amend" member of a description: an amended return of a stored return.
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::cli {

// Reads "amend" (true or false); true needs form "B" and taxpayer.number.
void ReadAmendSection(const nlohmann::json& doc, ComputeDescription& d);

// Before anything is written: an amendment needs the taxpayer's stored return
// of the year with a free amendment slot. Raises DescriptionRefused.
void RefuseAmendmentThatCannotStart(const ComputeDescription& d);

// After the stored return is loaded and moved to the described form. With
// "amend": the taxpayer goes into amended-return mode (the form it had is the
// form amended) and a new amendment takes a copy of the return as it was
// stored (a loss return with its fourth table). Without it, a taxpayer in
// amended-return mode gets the latest amendment shown, which the computation
// then follows. Raises EngineFailure.
void OpenAmendment(const ComputeDescription& d, Long storedFormType);

// The amendment the return is compared with.
struct AmendmentReport {
  Long number = 0;              // SyuseiNo
  bool startedNow = false;      // this run started it
  Currency previousDeclaredTax; // 申告納税額 of the return as it was
  Currency previousToPay;       // 納める税金
  Currency previousRefund;      // 還付される税金
  Currency declaredTax;         // the same three of the amended return
  Currency toPay;
  Currency refund;
  Currency declaredTaxIncrease; // 申告納税額増加額
  Currency thirdPeriodIncrease; // 第３期分増加額
};

// The amendment of a form B return in amended-return mode, if any.
std::optional<AmendmentReport> CollectAmendment(const ComputeDescription& d);
std::string AmendmentJson(const AmendmentReport& a);
void AppendAmendment(std::ostringstream& out, const AmendmentReport& a);

}  // namespace rudoru21::cli
