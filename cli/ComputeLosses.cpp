// The "losses" section: the losses carried from 2018, 2019 and 2020, and the
// fourth table of a loss return.
#include "ComputeLosses.h"

#include <algorithm>
#include <string_view>

#include "DescriptionReading.h"
#include "declaration/FormLayout.h"
#include "losses/CSK_SonsituT.h"
#include "losses/LossReturn.h"
#include "losses/LossTables2021.h"
#include "losses/mSK_SonsituT.h"

namespace rudoru21::cli {

using namespace reading;

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
namespace CG = mSK_SonsituT::CarriedGrid;

// The kinds of carried loss a description names: the lines of a year's block
// of the fourth table's carried_loss grid.
struct LossKind {
  std::string_view name;
  Long line;
};
constexpr LossKind kLossKinds[] = {
    {"blue", CG::kBlue},                            // 青色申告者の損失（山林以外）
    {"blue_forest", CG::kBlueForest},               // 青色申告者の損失（山林）
    {"variable", CG::kVariable},                    // 変動所得の損失
    {"business_casualty", CG::kBusinessCasualty},   // 被災事業用資産の損失（山林以外）
    {"forest_casualty", CG::kForestCasualty},       // 被災事業用資産の損失（山林）
    {"residence", CG::kResidence},                  // 居住用財産に係る通算後譲渡損失
    {"casualty", CG::kCasualty},                    // 雑損失
};

std::string KindNames() {
  std::string names;
  for (const LossKind& k : kLossKinds) names += (names.empty() ? "" : ", ") + std::string(k.name);
  return names;
}

Long CarriedRow(Long year, Long line) { return CG::RowOf(CG::BlockOf(loss2021::kReportYear - year), line); }

CarriedLossInput ReadCarriedLoss(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"year", "kind", "amount"});
  for (const char* member : {"year", "kind", "amount"}) {
    if (!v.contains(member)) throw InputError(path + "." + member, "is required");
  }
  CarriedLossInput loss;
  loss.year = static_cast<Long>(ReadWhole(v["year"], path + ".year", loss2021::kFirstYearCarried,
                                          loss2021::kReportYear - 1, "a year whose losses 2021 deducts"));
  const std::string kind = ReadText(v["kind"], path + ".kind");
  const auto found = std::find_if(std::begin(kLossKinds), std::end(kLossKinds),
                                  [&](const LossKind& k) { return k.name == kind; });
  if (found == std::end(kLossKinds)) throw InputError(path + ".kind", "must be one of " + KindNames() + " (got \"" + kind + "\")");
  loss.line = found->line;
  loss.amount = ReadAmount(v["amount"], path + ".amount", false);
  return loss;
}

std::string_view KindName(Long line) {
  for (const LossKind& k : kLossKinds) {
    if (k.line == line) return k.name;
  }
  return {};
}

}  // namespace

void ReadLossesSection(const json& doc, ComputeDescription& d) {
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    const RowInput& entry = d.rows[i];
    if (d.formB && !entry.ThirdTableTotal() && entry.row == layout::FormB::kLossCarriedForward) {
      throw InputError("rows[" + std::to_string(i) + "]" + (entry.id != 0 ? ".id" : ".row"),
                       "the loss carried forward is the losses deducted this year; give them in \"losses\"");
    }
  }
  if (!doc.contains("losses")) return;
  const json& list = doc["losses"];
  if (!list.is_array()) throw InputError("losses", "must be a list, not " + TypeName(list));
  if (!d.lossReturn && !list.empty()) {
    throw InputError("losses", "losses carried from earlier years are deducted on the fourth table: needs \"loss_return\": true");
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = "losses[" + std::to_string(i) + "]";
    CarriedLossInput loss = ReadCarriedLoss(list[i], path);
    for (const CarriedLossInput& earlier : d.losses) {
      if (earlier.year == loss.year && earlier.line == loss.line) {
        throw InputError(path, "the " + std::string(KindName(loss.line)) + " loss of " + std::to_string(loss.year) +
                                   " appears twice (one entry per year and kind)");
      }
    }
    d.losses.push_back(loss);
  }
}

void ApplyLosses(const ComputeDescription& d) {
  if (!d.lossReturn) {
    losses::ClearLossReturn();
    return;
  }
  CSK_SonsituT schedule;
  for (Long row = 0; row < CG::kLossRows; ++row) schedule.SetKurikosi_4(row, CG::kZennen, Variant(Currency()));
  for (const CarriedLossInput& loss : d.losses) {
    schedule.SetKurikosi_4(CarriedRow(loss.year, loss.line), CG::kZennen, Variant(loss.amount));
  }
  losses::ComputeLossReturn();
}

void ReportLosses(ReturnReport& report, const ComputeDescription& d) {
  if (!d.lossReturn) return;
  const losses::LossReturnFigures figures = losses::FiguresOfLossReturn();
  ScheduleReport fourth{"fourth_table", {{"income_after_offset", figures.incomeAfterOffset}}};
  Currency carriedTo2022 = figures.lossCarriedForward;
  CSK_SonsituT schedule;
  for (Long year = loss2021::kFirstYearCarried; year < loss2021::kReportYear; ++year) {
    for (const LossKind& kind : kLossKinds) {
      const Long row = CarriedRow(year, kind.line);
      const Currency amount = schedule.Kurikosi_4(row, CG::kZennen).ToCurrency();
      const Currency deducted = schedule.Kurikosi_4(row, CG::kHonnen).ToCurrency();
      const Currency carried = schedule.Kurikosi_4(row, CG::kYokunen).ToCurrency();
      if (amount == Currency() && deducted == Currency()) continue;
      const std::string name = std::to_string(year) + "_" + std::string(kind.name);
      fourth.figures.push_back({name, amount});
      fourth.figures.push_back({name + "_deducted", deducted});
      fourth.figures.push_back({name + "_carried_forward", carried});
      carriedTo2022 += carried;
    }
  }
  fourth.figures.push_back({"carried_loss_deducted", figures.carriedDeducted});
  fourth.figures.push_back({"income_after_carried_losses", figures.incomeAfterCarried});
  fourth.figures.push_back({"loss_of_the_year_carried_forward", figures.lossCarriedForward});
  fourth.figures.push_back({"carried_to_2022", carriedTo2022});
  report.schedules.push_back(std::move(fourth));
}

}  // namespace rudoru21::cli
