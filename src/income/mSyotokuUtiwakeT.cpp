#include "income/mSyotokuUtiwakeT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSyotokuUtiwakeT {
namespace {

struct TotalKey {
  Long kind;
  Long subKind;
};
constexpr std::array<TotalKey, kTotals> kTotalKeys{{{1, 0},
                                                    {2, 0},
                                                    {3, 0},
                                                    {4, 0},
                                                    {5, 0},
                                                    {6, 0},
                                                    {7, 1},
                                                    {8, 0},
                                                    {9, 0},
                                                    {10, 0},
                                                    {11, 0},
                                                    {21, 0},
                                                    {5, 1},
                                                    {18, 0},
                                                    {22, 0}}};

State MakeState(Long decId) {
  State state;
  for (std::size_t i = 0; i < kTotalKeys.size(); ++i) {
    mSyotokuUtiwakeTBL& total = state.totals[i];
    total.DecID = decId;
    total.Syurui = kTotalKeys[i].kind;
    total.Syubetu = kTotalKeys[i].subKind;
  }
  return state;
}

}  // namespace

State& Data() {
  static ReturnStateOf<State> state(MakeState(0));
  return *state;
}

void ResetTotals(Long decId) { Data() = MakeState(decId); }

const mSyotokuUtiwakeTBL* FirstTotalOfKind(Long kind) {
  for (const mSyotokuUtiwakeTBL& total : Data().totals) {
    if (total.Syurui == kind) return &total;
  }
  return nullptr;
}

}  // namespace rudoru21::mSyotokuUtiwakeT
