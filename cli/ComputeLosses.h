#pragma once
// The "losses" section of a description and the fourth table of a loss return.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "core/Currency.h"
#include "core/Types.h"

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

struct CarriedLossLine {
  Long year = 0;
  std::string kind;
  Currency amount;     // not yet deducted up to 2020
  Currency deducted;   // deducted in 2021
  Currency carried;    // carried on to 2022
};

// The fourth table as the report shows it.
struct FourthTableReport {
  Currency incomeAfterOffset;   // 損失額又は所得金額の合計
  std::vector<CarriedLossLine> carriedLosses;
  Currency carriedDeducted;     // 本年分で差し引く繰越損失額
  Currency incomeAfterCarried;  // the first table's total income
  Currency lossCarriedForward;  // the net loss of 2021 carried to 2022 (blue return)
  Currency carriedTo2022;       // everything carried to 2022
};

// The fourth table of the current return, when it is a loss return.
std::optional<FourthTableReport> CollectFourthTable(const ComputeDescription& d);
std::string FourthTableJson(const FourthTableReport& t);
void AppendFourthTable(std::ostringstream& out, const FourthTableReport& t);

}  // namespace rudoru21::cli
