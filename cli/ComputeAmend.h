#pragma once
// The "amend" member of a description: an amended return of a stored return.
#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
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

// On form B in amended-return mode, the amendment the return is compared
// with joins the report as schedule "amendment": number, started_now (1 when
// this run started it, else 0), previous_declared_tax, previous_to_pay and
// previous_refund (the return as it was), declared_tax, to_pay and refund (as
// amended), declared_tax_increase (申告納税額増加額) and third_period_increase
// (第３期分増加額).
void ReportAmendment(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
