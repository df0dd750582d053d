#pragma once
// The "losses" section of a description and the fourth table of a loss return.
#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"

namespace rudoru21::cli {

// Reads "losses" (after the other members): a list of {"year", "kind",
// "amount"}, one entry per year and kind, on a loss return only. Refuses an
// entry on the loss carried forward line, which the losses decide.
void ReadLossesSection(const nlohmann::json& doc, ComputeDescription& d);

// After CalculateAB: on a loss return the carried losses are entered and the
// fourth table computed (the net loss, the carried losses deducted, the first
// table's total income and loss carried forward); any other return gets an
// empty loss schedule.
void ApplyLosses(const ComputeDescription& d);

// On a loss return, the fourth table's figures join the report as schedule
// "fourth_table": income_after_offset (損失額又は所得金額の合計), for each
// carried loss <year>_<kind> (the part not yet deducted), <year>_<kind>_deducted
// and <year>_<kind>_carried_forward, carried_loss_deducted (本年分で差し引く
// 繰越損失額), income_after_carried_losses (the first table's total income),
// loss_of_the_year_carried_forward (a blue return's net loss of 2021) and
// carried_to_2022.
void ReportLosses(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
