// The row label arrays of the return form tables, as the computation's
// interface hands them out; the labels and the row maps themselves are the
// form layout's.
#include <array>

#include "taxcalc/mZei.h"

namespace rudoru21::mZei {
namespace {

constexpr std::array<FormTable, 4> kTables = {FormTable::A, FormTable::B, FormTable::Third, FormTable::Amended};

struct FormTablesState {
  bool built = false;
  std::array<std::vector<std::string>, kTables.size()> labels;
};

FormTablesState& State() {
  static FormTablesState state;
  return state;
}

const FormTablesState& Built() {
  if (!State().built) BuildFormTables();
  return State();
}

}  // namespace

void BuildFormTables() {
  FormTablesState& s = State();
  for (std::size_t i = 0; i < kTables.size(); ++i) {
    const auto labels = layout::Labels(kTables[i]);
    s.labels[i].assign(labels.begin(), labels.end());
  }
  s.built = true;
}

const std::vector<std::string>& FormLabels(FormTable table) {
  const auto index = static_cast<std::size_t>(table) - 1;
  return Built().labels.at(index);
}

std::string FormLabel(FormTable table, Long iNo) { return std::string(layout::Label(table, iNo)); }

const FormRowMap& FormARowMap() { return layout::kFormAMap; }
const FormRowMap& FormBRowMap() { return layout::kFormBMap; }
const ThirdTableRowMap& ThirdRowMap() { return layout::kThirdTableMap; }
const AmendedRowMap& AmendedRowsMap() { return layout::kAmendedTableMap; }

}  // namespace rudoru21::mZei
